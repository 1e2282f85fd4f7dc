// Side rosters and the win check: counts and labels, objects in the roster only, the win
// panels by counts and battle state, removing a side with dead and doubled entries, one
// report per unit, and the side's broadcasts emptied.
#include <gtest/gtest.h>

#include <string>

#include "core/root_manager.h"
#include "sandbox_scene.h"

namespace {

using game::Side;
using sandbox_test::SandboxTest;
using sandbox_test::TestUnit;

// A unit goes through the count, the label and the roster, while an object added by AddObject_Left
// reaches the roster alone. After one unit and one sword the Left side therefore has a count of 1
// but two roster entries, so the list's size must not be used as the number of units.
TEST_F(SandboxTest, UnitsCountAndLabelWhileObjectsOnlyJoinTheRoster) {
  PlaceUnit(Side::Left);
  EXPECT_EQ(controller->value_Left, 1);
  EXPECT_EQ(controller->txtNumberObj_Left->GetText(), "1");
  platform::Object* sword = rt().CreateObject("Sword");
  controller->AddObject_Left(sword, 1);
  EXPECT_EQ(controller->value_Left, 1);
  EXPECT_EQ(controller->txtNumberObj_Left->GetText(), "1");
  ASSERT_EQ(controller->listObject_Left.size(), 2u);
  // New entries go to the end of the roster, so the sword sits behind the unit placed before it.
  EXPECT_EQ(controller->listObject_Left[1].Get(), sword);
  EXPECT_TRUE(controller->listObject_Right.empty());
  EXPECT_EQ(controller->value_Right, 0);
}

// All cases run in one scene, so each pass first closes the panels, zeroes the counts and sets the
// battle state that the previous pass changed.
TEST_F(SandboxTest, WinCheckByBattleStateAndCounts) {
  struct Case {
    const char* story;
    bool battle;
    int left, right;  // units placed
    Side dies;        // the side that loses one unit
    bool green, red;  // panels open afterwards
  };
  const Case cases[] = {
      {"last Right unit dies in battle", true, 2, 1, Side::Right, true, false},
      {"last Left unit dies in battle", true, 1, 2, Side::Left, false, true},
      {"a unit dies while others stay", true, 2, 2, Side::Left, false, false},
      {"outside a battle nothing opens", false, 1, 1, Side::Right, false, false},
      {"both sides at 0 open nothing", true, 1, 0, Side::Left, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.story);
    controller->panelGreenWin->SetActive(false);
    controller->panelRedWin->SetActive(false);
    // Only the counts are zeroed. Units from earlier passes are not removed here, which works
    // because the win check goes by the counts and not by the rosters.
    controller->value_Left = controller->value_Right = 0;
    manager->isBattle = c.battle;
    PlaceUnits(c.left, c.right);
    // A null object lowers the count without naming a unit. In the first case 2 : 1 becomes 2 : 0
    // and green opens; in the last, 1 : 0 becomes 0 : 0, and a side at zero is not enough when the
    // other side has no unit left either.
    controller->RemoveUnit(c.dies, nullptr, 1);
    EXPECT_EQ(controller->panelGreenWin->ActiveSelf(), c.green);
    EXPECT_EQ(controller->panelRedWin->ActiveSelf(), c.red);
  }
}

TEST_F(SandboxTest, HandShowsWhenASideIsEmptyInSandboxModeOnly) {
  auto* root = rt().CreateObject("RootManager")->Add<game::RootManager>();
  for (const bool campaign : {false, true}) {
    SCOPED_TRACE(campaign ? "campaign" : "sandbox");
    root->isCampaigns = campaign;
    // Closed again for the second pass, since the sandbox pass has just left the hand showing.
    controller->hand->SetActive(false);
    controller->value_Left = controller->value_Right = 0;
    manager->isBattle = true;
    PlaceUnits(1, 1);
    // Takes 1 : 1 to 1 : 0 in battle in both passes, so the mode alone decides whether the hand
    // appears.
    controller->RemoveUnit(Side::Right, nullptr, 1);
    EXPECT_EQ(controller->hand->ActiveSelf(), !campaign);
  }
}

TEST_F(SandboxTest, LastUnitsOfBothSidesDyingOpenOnlyTheFirstPanel) {
  manager->isBattle = true;
  PlaceUnits(1, 1);
  controller->minus_Right(nullptr, 1);
  EXPECT_TRUE(controller->panelGreenWin->ActiveSelf());
  // A side whose last unit is reported gone shows its own `empty` text in place of a number.
  EXPECT_EQ(controller->txtNumberObj_Right->GetText(), controller->textsRight.empty);
  // This brings the counts from 1 : 0 to 0 : 0, where the check finds no side with units left, so
  // red stays closed and the green panel is not taken back.
  controller->minus_Left(nullptr, 1);
  EXPECT_TRUE(controller->panelGreenWin->ActiveSelf()) << "the first panel stays";
  EXPECT_FALSE(controller->panelRedWin->ActiveSelf());
}

TEST_F(SandboxTest, WinCheckAtTheStartOfABattleWithNoCountsOpensNothing) {
  manager->isBattle = true;
  // Runs the check at 0 : 0 with the battle already on, a state in which neither side may be taken
  // for the winner.
  controller->NotifiReset();
  EXPECT_FALSE(controller->panelGreenWin->ActiveSelf());
  EXPECT_FALSE(controller->panelRedWin->ActiveSelf());
}

TEST_F(SandboxTest, ResetClearsTheBattleFirstSoRemovingBothSidesOpensNoPanel) {
  manager->isBattle = true;
  PlaceUnits(2, 3);
  // The units report while they are destroyed in the coming frame. Were the battle still on, one
  // side would reach 0 while the other still had units, and a win panel would open in the middle
  // of a reset.
  manager->isBattle = false;  // reset clears the battle before it removes the sides
  controller->RemoveObject_Left();
  controller->RemoveObject_Right();
  // Read before Step, because the units' own reports are still to come; a count brought down by
  // reports shows the `empty` text instead of `cleared`.
  EXPECT_EQ(controller->txtNumberObj_Left->GetText(), controller->textsLeft.cleared);
  Step();
  EXPECT_EQ(controller->value_Left, 0);
  EXPECT_EQ(controller->value_Right, 0);
  EXPECT_TRUE(controller->listObject_Left.empty());
  EXPECT_FALSE(controller->panelGreenWin->ActiveSelf());
  EXPECT_FALSE(controller->panelRedWin->ActiveSelf());
}

TEST_F(SandboxTest, RemovingOneSideInBattleLetsTheOtherWinOnceItsCountReachesZero) {
  manager->isBattle = true;
  PlaceUnits(2, 1);
  controller->RemoveObject_Left();
  EXPECT_EQ(controller->value_Left, 2) << "the count falls when the units are destroyed";
  // The two destroyed Left units report in this frame and take the count from 2 to 0. Right still
  // has 1, so the check opens the red panel.
  Step();
  EXPECT_EQ(controller->value_Left, 0);
  EXPECT_TRUE(controller->panelRedWin->ActiveSelf());
}

TEST_F(SandboxTest, RemovingASidePassesOverDeadEntriesAndDestroysDoubledOnesOnce) {
  TestUnit* dead = PlaceUnit(Side::Left);
  TestUnit* alive = PlaceUnit(Side::Left);
  platform::Object* item = rt().CreateObject("Shield");
  controller->AddObject_Left(item, 1);
  // Destroyed directly and not through the controller: the unit's report lowers the count from 2
  // to 1, but its roster entry remains and no longer points to a live object.
  rt().Destroy(&dead->Owner());
  Step();
  EXPECT_EQ(controller->value_Left, 1);
  ASSERT_EQ(controller->listObject_Left.size(), 3u) << "entries stay until the side is removed";

  // A unit on both rosters (it changed sides) goes once, and reports once.
  controller->RemoveUnit(Side::Left, &alive->Owner(), 1);
  // The count moves from 0 : 0 to 0 : 1, while the Left roster keeps its old entry for the unit,
  // so both removals below come across the same object.
  controller->AddUnit(Side::Right, &alive->Owner(), 1);
  // The report made on destruction has to lower the Right count from 1 to 0, so the unit's side is
  // changed along with the rosters.
  alive->side = Side::Right;
  controller->RemoveObject_Left();
  controller->RemoveObject_Right();
  controller->RemoveObject_Left();  // a second removal of an emptied roster changes nothing
  Step();
  // The shield never counted as a unit, yet it is destroyed with the roster it was on.
  EXPECT_EQ(rt().FindByName("Shield"), nullptr);
  EXPECT_EQ(rt().FindByName("UnitL"), nullptr);
  EXPECT_EQ(controller->value_Left, 0);
  EXPECT_EQ(controller->value_Right, 0) << "destroyed from both rosters, it reported once";
  EXPECT_TRUE(controller->listObject_Left.empty());
  EXPECT_TRUE(controller->listObject_Right.empty());
}

TEST_F(SandboxTest, OneUnitLowersItsCountOnceUntilCountedAgain) {
  PlaceUnits(0, 3);
  TestUnit* unit = PlaceUnit(Side::Left);
  platform::Object* body = &unit->Owner();
  controller->minus_Left(body, 1);
  // The same body reports again without having been counted in between, so the count stays at 0
  // and does not fall to -1.
  controller->minus_Left(body, 1);
  EXPECT_EQ(controller->value_Left, 0);
  // Over to the Right and back: each side counts it once more.
  controller->Addpeople_Right(body, 1);
  // Right has gone from 3 to 4 by counting the body, and this report takes it back to 3. The
  // earlier Left report does not block it, because being counted again makes the body's next
  // report valid.
  controller->minus_Right(body, 1);
  controller->Addpeople_Left(body, 1);
  EXPECT_EQ(controller->value_Right, 3);
  EXPECT_EQ(controller->value_Left, 1);
  controller->minus_Left(body, 1);
  EXPECT_EQ(controller->value_Left, 0);
  // Reports without an object are not told apart.
  controller->minus_Left(nullptr, 1);
  controller->minus_Left(nullptr, 1);
  // The count is not held at zero: two unnamed reports take it from 0 to -2, and the label treats
  // that like an empty side.
  EXPECT_EQ(controller->value_Left, -2);
  EXPECT_EQ(controller->txtNumberObj_Left->GetText(), controller->textsLeft.empty);
  // Left is at -2 and Right at 3, so a count that is merely different from zero does not make a
  // side present.
  EXPECT_FALSE(controller->HaveObj());
}

// Pointers to members let one loop cover a whole side. A broadcast added to the manager for a side
// has to be added to its list here too, or its clearing goes unchecked.
TEST_F(SandboxTest, RemovingASideEmptiesOnlyThatSidesEightBroadcasts) {
  using game::GameManager;
  platform::Signal GameManager::*const left[] = {
      &GameManager::m_StartAction_L, &GameManager::m_FindStab_L,  &GameManager::m_FindGun_L,
      &GameManager::m_FindPet_L,     &GameManager::m_FindArmor_L, &GameManager::m_FindShile_L,
      &GameManager::m_FindXmen_L,    &GameManager::m_FindBomb_L};
  platform::Signal GameManager::*const right[] = {
      &GameManager::m_StartAction_R, &GameManager::m_FindStab_R,  &GameManager::m_FindGun_R,
      &GameManager::m_FindPet_R,     &GameManager::m_FindArmor_R, &GameManager::m_FindShile_R,
      &GameManager::m_FindXmen_R,    &GameManager::m_FindBomb_R};
  for (auto broadcast : left) (manager->*broadcast).Add([] {});
  // Each broadcast gets one subscriber that does nothing, so a later count of 0 means cleared and
  // a count of 1 means left alone.
  for (auto broadcast : right) (manager->*broadcast).Add([] {});
  controller->RemoveObject_Left();
  for (auto broadcast : left) EXPECT_EQ((manager->*broadcast).Count(), 0u);
  for (auto broadcast : right) EXPECT_EQ((manager->*broadcast).Count(), 1u);
}

TEST_F(SandboxTest, StartLocksThePremiumItemsAndForgetsPresses) {
  controller->isRewardTesla = false;
  // Tesla's lock and press are first set to the opposite of what Start should leave, so the loop
  // below can pass for Tesla only if Start writes both.
  controller->press_Tesla = true;
  controller->Start();
  for (const auto& lock : game::ItemLocks()) {
    EXPECT_TRUE(controller->*lock.lock) << lock.lockName;
    EXPECT_FALSE(controller->*lock.press) << lock.pressName;
  }
  EXPECT_TRUE(controller->isRewardDragon);
  controller->press_Star = controller->press_Dragon = true;
  // Star and dragon are both marked as pressed, but only the star's mark is cleared.
  controller->ResetPress_ItemVideo();
  EXPECT_FALSE(controller->press_Star);
  EXPECT_TRUE(controller->press_Dragon) << "the dragon's press is not the pop-up's to forget";
}

}  // namespace
