// Item selection and battle start: select and deselect, one marker and one flag, every row
// selects its own flag at its own price, the premium lock, the category reset, and the
// Battle button's count test and broadcast order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sandbox_scene.h"

namespace {

using game::ItemId;
using game::RowOf;
using game::Side;
using sandbox_test::SandboxTest;

// Pressing the selected item again takes back its flag and marker only. The price stays in
// coinCurrent, so that value alone does not tell whether something is selected.
TEST_F(SandboxTest, PressSelectsThenSecondPressDeselectsButKeepsPopupAndPrice) {
  platform::Object* knife = Button("BtnKnife");
  manager->Stab_Knife(knife);
  EXPECT_TRUE(manager->isKnife);
  EXPECT_EQ(SetFlags(), 1);
  // An ASSERT, because the next line reads the first entry of the marker list.
  ASSERT_EQ(LiveMarkers(), 1);
  platform::Object* marker = manager->listLevelObject[0].Get();
  EXPECT_EQ(marker->Parent(), knife);
  EXPECT_FLOAT_EQ(marker->GetTransform().LocalScale().x, 0.9f);
  EXPECT_FLOAT_EQ(marker->GetTransform().LocalScale().z, 0.9f);
  EXPECT_EQ(manager->coinCurrent, PriceOf(ItemId::Stab_Knife));
  EXPECT_EQ(LivePopups(), 1);

  manager->Stab_Knife(knife);
  // Lets a frame pass so that destroyed objects have left the scene before markers, children and
  // pop-ups are counted.
  Step();
  EXPECT_EQ(SetFlags(), 0);
  EXPECT_EQ(LiveMarkers(), 0);
  EXPECT_EQ(knife->ChildCount(), 0u);
  EXPECT_EQ(LivePopups(), 1) << "a deselecting press still shows the name";
  EXPECT_EQ(manager->coinCurrent, PriceOf(ItemId::Stab_Knife));
}

// Choosing another item moves the selection in a single press: the knife's flag, marker and pop-up
// give way to the horse's, with no deselecting press needed.
TEST_F(SandboxTest, PressingAThenBLeavesOneFlagAndOneMarkerOnB) {
  platform::Object* knife = Button("BtnKnife");
  platform::Object* horse = Button("BtnHorse");
  manager->Stab_Knife(knife);
  manager->Pet_Horse(horse);
  Step();
  EXPECT_FALSE(manager->isKnife);
  EXPECT_TRUE(manager->isHorse);
  EXPECT_EQ(SetFlags(), 1);
  ASSERT_EQ(LiveMarkers(), 1);
  EXPECT_EQ(manager->listLevelObject[0]->Parent(), horse);
  EXPECT_EQ(knife->ChildCount(), 0u);
  EXPECT_EQ(LivePopups(), 1) << "one pop-up at a time";
  EXPECT_EQ(manager->coinCurrent, PriceOf(ItemId::Pet_Horse));
}

TEST_F(SandboxTest, EveryRowSelectsOnlyItsFlagAtTheRowsPrice) {
  // Premium items unlocked, so every row runs the full procedure.
  for (const auto& lock : game::ItemLocks()) controller->*lock.lock = false;
  // One button serves all rows, so whether a press selects or deselects has to depend on the
  // item's own flag and not on the button it came from.
  platform::Object* button = Button("Btn");
  for (const auto& row : game::ItemRows()) {
    ASSERT_TRUE(manager->PressItem(row.handler, button)) << row.handler;
    EXPECT_TRUE(manager->*row.flag) << row.handler;
    // A count of 1 also shows that the flag set by the row before has been cleared.
    EXPECT_EQ(SetFlags(), 1) << row.handler;
    EXPECT_EQ(manager->coinCurrent, manager->dataText.text.*row.coin) << row.handler;
  }
  // The crossed words: each button takes the other item's text pair on purpose.
  const auto& text = manager->dataText.text;
  // These prices are written out by hand because the loop above takes its expected price from the
  // row itself and would agree with any pairing. Pressing Armor_WW, for example, must give
  // a_suit_coin.
  const std::pair<ItemId, std::int32_t> crossed[] = {{ItemId::Armor_WW, text.a_suit_coin},
                                                     {ItemId::Armor_Suit, text.a_ww_coin},
                                                     {ItemId::Stab_PowerPan, text.Mace_coin},
                                                     {ItemId::Stab_Mace, text.chainMace_coin}};
  for (const auto& [item, price] : crossed) {
    manager->PressItem(item, button);
    EXPECT_EQ(manager->coinCurrent, price) << RowOf(item).handler;
  }
  // A handler name without a row is answered with false, unlike each name in the table above.
  EXPECT_FALSE(manager->PressItem("Rang_Nothing", button));
}

// A locked press has to leave the current selection alone, so each pass first selects the axe and
// then checks that its flag, marker and price are still in place.
TEST_F(SandboxTest, LockedPremiumItemOpensTheRewardPopupAndChangesNoSelection) {
  for (const auto& lock : game::ItemLocks()) {
    SCOPED_TRACE(std::string(RowOf(lock.item).handler));
    platform::Object* axe = Button("BtnAxe");
    manager->ResetData();
    manager->Stab_Axe(axe);
    // The pass before left this panel open, which would hide a press that fails to open it.
    controller->panelReward->SetActive(false);
    ASSERT_TRUE(controller->*lock.lock) << "locked at the gameplay start";
    controller->*lock.press = false;
    const int popupsBefore = LivePopups();

    manager->PressItem(lock.item, Button("BtnPremium"));
    Step();
    EXPECT_TRUE(controller->panelReward->ActiveSelf());
    EXPECT_TRUE(controller->*lock.press);
    EXPECT_TRUE(manager->isAxe);
    EXPECT_FALSE(manager->*RowOf(lock.item).flag);
    EXPECT_EQ(SetFlags(), 1);
    EXPECT_EQ(LiveMarkers(), 1);
    EXPECT_EQ(manager->listLevelObject[0]->Parent(), axe);
    EXPECT_EQ(manager->coinCurrent, PriceOf(ItemId::Stab_Axe));
    EXPECT_EQ(LivePopups(), popupsBefore) << "no name pop-up";

    // Unlocked, it selects like any other item.
    controller->*lock.lock = false;
    // The same press with the lock now off goes through normal selection and moves both flag and
    // price from the axe to the premium item.
    manager->PressItem(lock.item, Button("BtnPremium"));
    EXPECT_TRUE(manager->*RowOf(lock.item).flag);
    EXPECT_EQ(manager->coinCurrent, PriceOf(lock.item));
  }
}

// The dragon's lock flag is set but its press does not consult it: the item is selected at once
// and the reward panel stays closed.
TEST_F(SandboxTest, DragonIsFreeAlthoughItsLockIsSet) {
  ASSERT_TRUE(controller->isRewardDragon);
  manager->Pet_Dragon(Button("BtnDragon"));
  EXPECT_TRUE(manager->isDragon);
  EXPECT_FALSE(controller->panelReward->ActiveSelf());
}

TEST_F(SandboxTest, ResetDataClearsSelectionAndMarkersButKeepsPriceAndLevelFlag) {
  manager->isRagdoll_Level = true;
  manager->MC_Canon(Button("BtnCanon"));
  manager->ResetData();
  Step();
  // isRagdoll_Level is still true here, so it is not among the flags that SetFlags counts as a
  // selection.
  EXPECT_EQ(SetFlags(), 0);
  EXPECT_EQ(LiveMarkers(), 0);
  EXPECT_TRUE(manager->listLevelObject.empty());
  EXPECT_TRUE(manager->isRagdoll_Level);
  EXPECT_EQ(manager->coinCurrent, PriceOf(ItemId::MC_Canon));
}

TEST_F(SandboxTest, BattleButtonRefusesWhileASideHasNoUnit) {
  struct Counts {
    int left;
    int right;
  };
  // Below zero happens when reports outnumber placements; it never passes.
  for (const Counts counts : {Counts{0, 0}, Counts{1, 0}, Counts{0, 1}, Counts{-1, 1}, Counts{1, -1}, Counts{-2, -1}}) {
    SCOPED_TRACE(std::to_string(counts.left) + " vs " + std::to_string(counts.right));
    // The counts are written directly, without placing units, because the button's test reads
    // these two numbers.
    controller->value_Left = counts.left;
    controller->value_Right = counts.right;
    int started = 0;
    manager->m_StartAction_L.Add([&] { ++started; });
    manager->m_StartAction_R.Add([&] { ++started; });
    manager->Bone_Xam(Button("BtnBone"));

    // Each side has to be above zero by itself. A test on the product would let -2 and -1 through,
    // since they multiply to 2.
    manager->Btn_Battle();
    Step();
    EXPECT_FALSE(manager->isBattle);
    EXPECT_TRUE(controller->btn_Battle->Owner().ActiveSelf());
    EXPECT_TRUE(manager->isBone_Xam);
    EXPECT_EQ(LiveMarkers(), 1);
    EXPECT_EQ(started, 0);
    // The subscribers hold a reference to this pass's `started`, so they must be gone before the
    // variable is.
    manager->m_StartAction_L.Clear();
    manager->m_StartAction_R.Clear();
    // Without this the next pass would find Bone_Xam still selected, and its press would deselect
    // it.
    manager->ResetData();
  }
}

TEST_F(SandboxTest, BattleStartsLeftSubscribersBeforeRightOnesOverTheSnapshot) {
  PlaceUnits(1, 1);
  manager->Rang_Bow(Button("BtnBow"));
  std::vector<std::string> calls;
  // The first Left subscriber clears its side's broadcast, as a fighter does: the rest of
  // that fire still runs.
  manager->m_StartAction_L.Add([&] {
    // The flag is read inside the callback, which shows that isBattle is already true when the
    // first fighter hears the start.
    calls.push_back(manager->isBattle ? "L1 in battle" : "L1 too early");
    manager->m_StartAction_L.Clear();
  });
  manager->m_StartAction_L.Add([&] { calls.push_back("L2"); });
  manager->m_StartAction_R.Add([&] { calls.push_back("R1"); });
  // Added after R1 but expected before it: the sides fire one after the other, Left first,
  // whatever the order of subscribing across them.
  manager->m_StartAction_L.Add([&] { calls.push_back("L3"); });

  manager->Btn_Battle();
  // L2 and L3 are heard although L1 has cleared the broadcast, because the fire runs over the list
  // as it stood when it began.
  EXPECT_EQ(calls, (std::vector<std::string>{"L1 in battle", "L2", "L3", "R1"}));
  EXPECT_TRUE(manager->isBattle);
  EXPECT_FALSE(controller->btn_Battle->Owner().ActiveSelf());
  EXPECT_EQ(SetFlags(), 0);
  Step();
  EXPECT_EQ(LiveMarkers(), 0);
  EXPECT_EQ(manager->m_StartAction_L.Count(), 0u) << "a later fire finds the Left broadcast empty";
}

// A unit may be destroyed between subscribing and the start of the battle. Its subscription must
// then be passed over without stopping the ones behind it.
TEST_F(SandboxTest, BattleStartSkipsSubscribersWhoseComponentIsGone) {
  PlaceUnits(1, 1);
  sandbox_test::TestUnit* gone = PlaceUnit(Side::Right);
  struct Listener : platform::Component {
    int heard = 0;
    void Hear() { ++heard; }
  };
  auto* listener = gone->Owner().Add<Listener>();
  manager->m_StartAction_R.Add(listener, &Listener::Hear);
  // Right falls from 2 to 1, so both sides still have a unit and the button accepts the start.
  // After the Step `listener` points to a destroyed component and must not be used.
  rt().Destroy(&gone->Owner());
  Step();
  int others = 0;
  // Added behind the dead subscription, so it is heard only if the fire carries on past that
  // entry.
  manager->m_StartAction_R.Add([&] { ++others; });
  manager->Btn_Battle();
  EXPECT_TRUE(manager->isBattle);
  EXPECT_EQ(others, 1);
}

}  // namespace
