// The gameplay panel in the built gameplay scene: category pages, the catalogue toggle, the
// Battle, Reset and Exit sequences, the campaign's category locks, the coin-reward hand and
// Reset rebuilding a campaign level.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "core/game_data.h"
#include "sandbox/lock_badge.h"
#include "sandbox/maps.h"
#include "platform/ui/scroll_list.h"
#include "platform/ui/text.h"
#include "sandbox/text_name_obj.h"
#include "gameplay_fixture.h"

namespace sandbox_test {
namespace {

using game::PanelGameplay;

// Each test loads the gameplay scene, drives the panel either by clicking named buttons or by
// calling its methods directly, and then compares object visibility, selection flags, rosters and
// locks with what the action must leave behind. `LoadGameplay` comes before any use of `panel`,
// `controller`, `manager` or `stage`. Stored values such as the unlocked level are set before
// loading when the test is about what loading itself applies. The helpers below read pages and
// pop-ups from the panel's own lists, and put one fighter on each side for the battle tests.
class PanelTest : public GameplayTest {
 protected:
  // An empty reference counts as not shown, so a false result does not prove that the object
  // exists. Only the object's own switch is read: a hidden parent makes no difference.
  static bool Shown(const platform::Ref<platform::Object>& object) {
    return object.Get() != nullptr && object->ActiveSelf();
  }
  // The indices of the shown markers and pages; both must agree for a page to count.
  std::vector<std::size_t> ShownPages() const {
    std::vector<std::size_t> shown;
    // `content` sets the range, so `select` needs at least as many entries.
    for (std::size_t i = 0; i < panel->content.size(); ++i) {
      // A mismatch fails the test but the scan goes on, and the returned list follows `content`
      // alone.
      EXPECT_EQ(Shown(panel->select[i]), Shown(panel->content[i])) << "page " << i;
      if (Shown(panel->content[i])) shown.push_back(i);
    }
    return shown;
  }
  // The text on the panel's latest pop-up, or "" when none is up.
  std::string PopupText() const {
    // The newest pop-up is the last entry. An entry can outlive its object, so an empty last
    // reference also reads as no pop-up.
    if (panel->listLevelObject.empty() || !panel->listLevelObject.back()) return {};
    auto* name = panel->listLevelObject.back()->GetInChildren<game::TextNameObj>(true);
    return name && name->txtName ? name->txtName->GetText() : std::string();
  }
  // One placed fighter per side, by tapping the halves with the ragdoll selected.
  void PlaceOnBothSides() {
    // The ragdoll is selected anew before each tap, so the second placement does not depend on
    // whether the first one kept the selection.
    Select(&game::SelectionBlock::isRagdoll_Xam);
    Tap(kLeft);
    Select(&game::SelectionBlock::isRagdoll_Xam);
    Tap(kRight);
    // A failed ASSERT here returns from this helper only; the calling test is marked as failed but
    // carries on.
    ASSERT_EQ(controller->value_Left, 1);
    ASSERT_EQ(controller->value_Right, 1);
  }

  // The points mirror each other across x = 0, so each tap lands in its own side's half.
  static constexpr platform::Vec2 kLeft{-6.0f, 4.0f};
  static constexpr platform::Vec2 kRight{6.0f, 4.0f};
};

// Pages and titles do not map one to one: `Item_Bom2` and `Item_Pet` both open page 5 under
// different titles, while `Item_Bom` and `Item_Bom2` share a title on different pages.
TEST_F(PanelTest, EachCategoryButtonOpensItsPageUnderItsTitleAndClearsTheSelection) {
  LoadGameplay();
  struct Case {
    void (*open)(PanelGameplay&);
    std::size_t page;
    // A pointer to a member, so each row names a field of the text catalogue and the expected
    // words are read from the panel at run time.
    std::string game::TextManager::*title;
  };
  const Case cases[] = {
      {[](PanelGameplay& p) { p.Item_People(); }, 0, &game::TextManager::character},
      {[](PanelGameplay& p) { p.Item_Stabbing(); }, 1, &game::TextManager::stabbing},
      {[](PanelGameplay& p) { p.Item_Ranger(); }, 2, &game::TextManager::ranged},
      {[](PanelGameplay& p) { p.Item_Colther(); }, 3, &game::TextManager::equipment},
      {[](PanelGameplay& p) { p.Item_Bom(); }, 4, &game::TextManager::machine},
      {[](PanelGameplay& p) { p.Item_Bom2(); }, 5, &game::TextManager::machine},
      {[](PanelGameplay& p) { p.Item_Pet(); }, 5, &game::TextManager::pet},
  };
  // The rows go up to page index 5, which needs six pages.
  ASSERT_GE(panel->content.size(), 6u);
  for (const Case& c : cases) {
    // Sets a flag first, so that finding it clear afterwards is the work of opening the page.
    Select(&game::SelectionBlock::isBow);
    c.open(*panel);
    Step();
    EXPECT_EQ(ShownPages(), std::vector<std::size_t>{c.page});
    EXPECT_FALSE(manager->isBow) << "page " << c.page;
    const std::string& title = panel->dataText.text.*c.title;
    // `PopupText` returns "" when no pop-up is up, so an empty title would match a missing pop-up
    // in the next check.
    EXPECT_FALSE(title.empty());
    EXPECT_EQ(PopupText(), title) << "page " << c.page;
  }
  panel->HideAllPages();
  EXPECT_TRUE(ShownPages().empty());
}

TEST_F(PanelTest, TabClickOpensThePageAndTheSceneStartsOnThePeoplePage) {
  LoadGameplay();
  EXPECT_EQ(ShownPages(), std::vector<std::size_t>{PanelGameplay::kPagePeople});
  // Goes through the tab itself, which also covers the link from the click to the page; the test
  // above calls the panel's methods directly.
  Click(ButtonNamed("TabMelee"));
  EXPECT_EQ(ShownPages(), std::vector<std::size_t>{PanelGameplay::kPageStabbing});
  // The melee page's first button is now shown and selects its item.
  Click(ButtonNamed("Stab_Woon"));
  EXPECT_TRUE(manager->isWoon);
}

// A locked premium item pressed while the scene has no reward pop-up to open: the press
// stops (nothing selected, no name shown), it is logged, and the button's padlock, shown
// while the item is locked, flashes for a moment.
TEST_F(PanelTest, ALockedPremiumItemWithoutItsRewardPopupFlashesItsPadlock) {
  LoadGameplay();
  controller->panelReward = nullptr;  // a scene built without its reward pop-up
  // The whole test rests on the item starting out locked.
  ASSERT_TRUE(controller->isReward_LightBlue);
  Click(ButtonNamed("TabMelee"));
  platform::Object& premium = ButtonNamed("Stab_LightBlue");
  auto* badge = premium.Get<game::LockBadge>();
  ASSERT_NE(badge, nullptr);
  ASSERT_NE(badge->padlock.Get(), nullptr);
  EXPECT_TRUE(badge->padlock->IsActiveAndEnabled()) << "a locked item shows its padlock";
  EXPECT_FALSE(badge->IsFlashing());
  // Counted rather than expected to be zero, because opening a category raises a title pop-up of
  // its own.
  const std::size_t popupsBefore = panel->listLevelObject.size();
  // The page scrolled so the button is in view, as a player's drag would.
  auto* scroll = premium.Parent()->Parent()->Get<platform::ScrollList>();
  ASSERT_NE(scroll, nullptr);
  scroll->Reveal(*premium.Get<platform::RectTransform>());
  Step();

  Click(premium);
  EXPECT_FALSE(manager->isLightBlue);
  // The press is recorded even though it selects nothing.
  EXPECT_TRUE(controller->press_LightBlue);
  EXPECT_EQ(panel->listLevelObject.size(), popupsBefore) << "no name pop-up for a locked item";
  EXPECT_TRUE(badge->IsFlashing());
  // The extra 0.1 s keeps the check clear of the exact frame in which the flash ends.
  StepSeconds(game::LockBadge::kFlashSeconds + 0.1f);
  EXPECT_FALSE(badge->IsFlashing());
  EXPECT_TRUE(badge->padlock->IsActiveAndEnabled());

  // Unlocked, the padlock goes and the button selects its item.
  controller->isReward_LightBlue = false;
  // The lock flag was written directly, with no call to the badge, so a frame runs before the
  // padlock is checked.
  Step();
  EXPECT_FALSE(badge->padlock->IsActiveAndEnabled());
  Click(premium);
  EXPECT_TRUE(manager->isLightBlue);
  EXPECT_FALSE(badge->IsFlashing());
}

TEST_F(PanelTest, TheToggleClosesAndOpensTheCatalogueAndBattleOnlyFlipsTheToggle) {
  LoadGameplay();
  ASSERT_TRUE(Shown(panel->panelItem));
  // `btnOnItem` is the button shown while the catalogue is open, and `btnOffItem` the one shown
  // while it is closed.
  EXPECT_TRUE(Shown(panel->btnOnItem));
  EXPECT_FALSE(Shown(panel->btnOffItem));

  Click(ButtonNamed("BtnOnItem"));
  EXPECT_FALSE(Shown(panel->panelItem));
  EXPECT_FALSE(Shown(panel->btnOnItem));
  EXPECT_TRUE(Shown(panel->btnOffItem));

  Click(ButtonNamed("BtnOffItem"));
  EXPECT_TRUE(Shown(panel->panelItem));
  EXPECT_TRUE(Shown(panel->btnOnItem));
  EXPECT_FALSE(Shown(panel->btnOffItem));

  // Here the toggle and the catalogue part ways: the toggle shows its closed state while the
  // catalogue stays open, so one cannot be read from the other.
  panel->Battle();
  EXPECT_TRUE(Shown(panel->panelItem));
  EXPECT_FALSE(Shown(panel->btnOnItem));
  EXPECT_TRUE(Shown(panel->btnOffItem));
}

TEST_F(PanelTest, BattleButtonStartsTheBattleAndSwitchesTheToggle) {
  LoadGameplay();
  PlaceOnBothSides();
  Click(ButtonNamed("BtnBattle"));
  EXPECT_TRUE(manager->isBattle);
  EXPECT_FALSE(controller->btn_Battle->Owner().ActiveSelf());
  EXPECT_TRUE(Shown(panel->btnOffItem));
  EXPECT_FALSE(Shown(panel->btnOnItem));
}

TEST_F(PanelTest, ResetDuringABattleClearsBothSidesHidesThePanelsAndOpensNoWinPanel) {
  LoadGameplay();
  // Held as a reference, which reads as empty once the floor is destroyed, so the last check can
  // tell whether the floor survived.
  platform::Ref<platform::Object> floor(rt().FindByName(std::string(game::kMapFloorName)));
  ASSERT_TRUE(floor.Get());
  PlaceOnBothSides();
  Click(ButtonNamed("BtnBattle"));
  panel->BtnOnItem();  // the catalogue closed too
  // Shown by hand so that Reset has something to hide; without this the later checks would pass
  // even if it did nothing.
  panel->hand->SetActive(true);
  panel->panelGreen->SetActive(true);
  panel->panelRed->SetActive(true);

  Click(ButtonNamed("BtnReset"));
  // A win panel that opened in these frames, as the sides emptied, would be caught below.
  Step(3);
  EXPECT_FALSE(manager->isBattle);
  EXPECT_TRUE(controller->btn_Battle->Owner().ActiveSelf());
  EXPECT_FALSE(Shown(panel->hand));
  EXPECT_FALSE(Shown(panel->panelGreen));
  EXPECT_FALSE(Shown(panel->panelRed));
  EXPECT_TRUE(Shown(panel->panelItem));
  EXPECT_TRUE(Shown(panel->btnOnItem));
  EXPECT_FALSE(Shown(panel->btnOffItem));
  EXPECT_EQ(LiveOnRoster(game::Side::Left), 0);
  EXPECT_EQ(LiveOnRoster(game::Side::Right), 0);
  // The counter may end below zero, so only an upper bound is checked; the rosters above must be
  // exactly empty.
  EXPECT_LE(controller->value_Left, 0);
  EXPECT_LE(controller->value_Right, 0);
  EXPECT_TRUE(floor.Get());  // the sandbox map stays
}

TEST_F(PanelTest, ExitClearsBothSidesAndLeavesTheWinPanelsAsTheyAre) {
  LoadGameplay();
  PlaceOnBothSides();
  Click(ButtonNamed("BtnBattle"));
  panel->BtnOnItem();
  panel->hand->SetActive(true);
  // Exit must leave this panel showing, whereas Reset hides it.
  panel->panelGreen->SetActive(true);

  panel->Btn_Exit();
  Step(3);
  EXPECT_FALSE(manager->isBattle);
  EXPECT_TRUE(controller->btn_Battle->Owner().ActiveSelf());
  EXPECT_FALSE(Shown(panel->hand));
  EXPECT_TRUE(Shown(panel->panelGreen));
  EXPECT_TRUE(Shown(panel->panelItem));
  EXPECT_TRUE(Shown(panel->btnOnItem));
  EXPECT_EQ(LiveOnRoster(game::Side::Left), 0);
  EXPECT_EQ(LiveOnRoster(game::Side::Right), 0);
}

TEST_F(PanelTest, RemoveButtonsClearOneSideEach) {
  LoadGameplay();
  PlaceOnBothSides();
  Click(ButtonNamed("BtnXoaL"));
  Step();
  EXPECT_EQ(LiveOnRoster(game::Side::Left), 0);
  // The other side's fighter must survive the first button.
  EXPECT_EQ(LiveOnRoster(game::Side::Right), 1);
  Click(ButtonNamed("BtnXoaR"));
  Step();
  EXPECT_EQ(LiveOnRoster(game::Side::Right), 0);
}

// The rows take the first and last level of each band: nothing opens up to 2, `btnRag` opens at 3,
// `btnEquid` at 6, `btnBom` at 9, and `btnMan` and `btnPet` together at 14. At level 8, for
// example, the first two are usable, and level 9 adds the third.
TEST_F(PanelTest, CampaignLocksFollowTheUnlockedLevelAtEveryBoundary) {
  LoadGameplay(/*campaign=*/true);
  // Usable after InitCampaign, in the order btnRag, btnEquid, btnBom, btnMan, btnPet.
  struct Case {
    int level;
    std::array<bool, 5> usable;
  };
  const Case cases[] = {
      {0, {false, false, false, false, false}}, {2, {false, false, false, false, false}},
      {3, {true, false, false, false, false}},  {5, {true, false, false, false, false}},
      {6, {true, true, false, false, false}},   {8, {true, true, false, false, false}},
      {9, {true, true, true, false, false}},    {13, {true, true, true, false, false}},
      {14, {true, true, true, true, true}},     {40, {true, true, true, true, true}},
  };
  // Pointers to the panel's own references, in the same order as `usable`, so index i means the
  // same category in both.
  const std::array<std::pair<platform::Ref<platform::Button>*, platform::Ref<platform::Object>*>, 5> locks = {{
      {&panel->btnRag, &panel->lockRag},
      {&panel->btnEquid, &panel->lockEquid},
      {&panel->btnBom, &panel->lockBom},
      {&panel->btnMan, &panel->lockMan},
      {&panel->btnPet, &panel->lockPet},
  }};
  for (const Case& c : cases) {
    game::GameData::SetLevelUnlock(c.level);
    // Reapplies the locks in the loaded scene. The levels rise from row to row, so categories are
    // seen to open but not to close again.
    panel->InitCampaign();
    for (std::size_t i = 0; i < locks.size(); ++i) {
      ASSERT_TRUE(locks[i].first->Get() && locks[i].second->Get());
      EXPECT_EQ((*locks[i].first)->Interactable(), c.usable[i]) << "level " << c.level << " button " << i;
      EXPECT_EQ(Shown(*locks[i].second), !c.usable[i]) << "level " << c.level << " marker " << i;
    }
  }
}

TEST_F(PanelTest, SandboxLocksNothingAndKeepsTheRightRemoveButtonAndNoCoins) {
  // The level at which campaign mode locks all five categories, so usable buttons here come from
  // sandbox mode and not from progress.
  game::GameData::SetLevelUnlock(0);
  LoadGameplay();
  panel->InitCampaign();
  for (auto* button : {&panel->btnRag, &panel->btnEquid, &panel->btnBom, &panel->btnMan, &panel->btnPet}) {
    EXPECT_TRUE((*button)->Interactable());
  }
  EXPECT_FALSE(Shown(panel->lockRag));
  EXPECT_TRUE(Shown(panel->btnXoaR));
  EXPECT_FALSE(Shown(panel->objCoin));
  EXPECT_FALSE(Shown(panel->handCoin));
}

TEST_F(PanelTest, CampaignEnableHidesTheRightRemoveButtonAndShowsTheCoins) {
  // Stored before loading, because this test never calls `InitCampaign` and checks what loading
  // alone applies.
  game::GameData::SetLevelUnlock(0);
  LoadGameplay(/*campaign=*/true);
  EXPECT_FALSE(Shown(panel->btnXoaR));
  EXPECT_TRUE(Shown(panel->objCoin));
  EXPECT_TRUE(Shown(panel->handCoin));
  EXPECT_FALSE(panel->btnRag->Interactable());
}

TEST_F(PanelTest, NextLevelRaisingTheUnlockFromFiveToSixOpensEquipment) {
  game::GameData::SetLevelUnlock(5);
  LoadGameplay(/*campaign=*/true);
  EXPECT_FALSE(panel->btnEquid->Interactable());
  game::GameData::SetLevelUnlock(6);
  // Storing the new level is followed by this call, which brings the locks up to date. Level 6
  // opens equipment but is still short of the 9 that `btnBom` needs.
  panel->NextLevel();
  EXPECT_TRUE(panel->btnEquid->Interactable());
  EXPECT_FALSE(Shown(panel->lockEquid));
  EXPECT_FALSE(panel->btnBom->Interactable());
}

TEST_F(PanelTest, CoinHandComesBackEightSecondsAfterTheLastPress) {
  LoadGameplay(/*campaign=*/true);
  platform::Object* reward = rt().CreateObject("PanelRewardCoin");
  reward->SetActive(false);
  // The pop-up starts hidden, so the press can be seen to open it.
  panel->panelCoinReward = reward;

  panel->Coin_Reward();
  EXPECT_FALSE(Shown(panel->handCoin));
  EXPECT_TRUE(reward->ActiveSelf());
  StepSeconds(5.0f);
  panel->Coin_Reward();  // the second press restarts the wait
  // Stops 0.2 s short of the eight seconds. Had the first press's wait still been running, the
  // hand would have come back 3 s into this step.
  StepSeconds(7.8f);
  EXPECT_FALSE(Shown(panel->handCoin));  // 12.8 s after the first press, 7.8 s after the second
  StepSeconds(0.4f);
  EXPECT_TRUE(Shown(panel->handCoin));
}

TEST_F(PanelTest, ResetInCampaignRebuildsTheLevel) {
  rt().RegisterTemplate("TestLevel", [](platform::Runtime& r, const platform::Spawn&) {
    return r.CreateObject("TestLevel");
  });
  game::GameData::SetLevelCurrent(0);
  LoadGameplay(/*campaign=*/true);
  // The level list is filled only after the scene has loaded, so the first copy is spawned by hand
  // on the next line.
  stage->dataLevel.entitys = {game::TemplateRef("TestLevel")};
  stage->SpawnEntities(0);
  Step();
  // The rebuilt level has the same name, so a reference to this very object is what tells the old
  // one from the new.
  platform::Ref<platform::Object> before(rt().FindByName("TestLevel"));
  ASSERT_TRUE(before.Get());

  Click(ButtonNamed("BtnReset"));
  Step();
  EXPECT_FALSE(before.Get());  // the old level is gone
  // The rebuild waits for the loader's reset delay; the margin steps just past it.
  StepSeconds(game::SpawnManager::kResetDelay + 0.1f);
  platform::Object* after = rt().FindByName("TestLevel");
  ASSERT_NE(after, nullptr);
  EXPECT_EQ(after->Parent(), &stage->Owner());
}

TEST_F(PanelTest, EndingTheTutorialInCampaignKeepsTheLockedCategoriesShut) {
  game::GameData::SetTutorial(0);
  // Level 4 lies in the band where only `btnRag` is open, so ending the tutorial must not make the
  // other four usable.
  game::GameData::SetLevelUnlock(4);
  LoadGameplay(/*campaign=*/true);
  controller->CompleteHint();
  EXPECT_EQ(game::GameData::Tutorial(), 1);
  EXPECT_TRUE(panel->btnRag->Interactable());
  for (auto* button : {&panel->btnEquid, &panel->btnBom, &panel->btnMan, &panel->btnPet}) {
    EXPECT_FALSE((*button)->Interactable());
  }
  EXPECT_TRUE(Shown(panel->lockEquid));
}

TEST_F(PanelTest, APageScrollsFromADragThatStartsBetweenTwoButtons) {
  LoadGameplay();
  Click(ButtonNamed("TabEquipment"));
  platform::Object& first = ButtonNamed("Armor_Miliki");
  platform::Object& second = ButtonNamed("Armor_Iron");
  auto* scroll = first.Parent()->Parent()->Get<platform::ScrollList>();
  ASSERT_NE(scroll, nullptr);
  ASSERT_EQ(scroll->Offset().x, 0.0f);
  // Corners 0 and 2 are used as opposite ones: the larger x of the first button is its right edge
  // and the smaller x of the second its left edge. With edges at 300 and 320, the press lands at
  // 310, on neither button.
  platform::Vec2 a[4], b[4];
  first.Get<platform::RectTransform>()->ScreenCorners(a);
  second.Get<platform::RectTransform>()->ScreenCorners(b);
  // The middle of the gap between the two buttons, dragged to the left.
  const platform::Vec2 gap{(std::max(a[0].x, a[2].x) + std::min(b[0].x, b[2].x)) * 0.5f, (a[0].y + a[2].y) * 0.5f};
  input().PressMouse(0, gap);
  Step();
  // Four moves of 60 pixels with a frame after each, 240 in all, which is also where the mouse is
  // released, so the release adds no jump.
  for (int i = 1; i <= 4; ++i) {
    input().MoveMouse(gap - platform::Vec2(60.0f * static_cast<float>(i), 0.0f));
    Step();
  }
  input().ReleaseMouse(0, gap - platform::Vec2(240.0f, 0.0f));
  Step();
  // Dragging to the left raises the offset from the zero asserted above.
  EXPECT_GT(scroll->Offset().x, 0.0f) << "the row moved along";
  EXPECT_FALSE(manager->isArmor_Military) << "a drag selects nothing";
  EXPECT_FALSE(manager->isArmor_Iron);
}

}  // namespace
}  // namespace sandbox_test
