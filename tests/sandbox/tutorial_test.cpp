// The first-play tutorial, the reward locks and the interstitial capping of the gameplay
// scene: the chain step by step with its hints and buttons, the tap gates, the win panel
// ending it, the capping routine's timing and preload, the locks at each start.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "ads/ads_manager.h"
#include "gameplay_fixture.h"
#include "platform/sdk/ads_sdk.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "sandbox/tutorial_hints.h"

namespace {

using game::GameController;
using game::Side;
using platform::Button;
using platform::Object;
using platform::Ref;
using platform::Vec2;

const Vec2 kLeftTap{-6.0f, 3.0f};   // world units, over the Left half
const Vec2 kRightTap{6.0f, 3.0f};   // over the Right half

class TutorialTest : public sandbox_test::GameplayTest {
 protected:
  // A first play: the tutorial due, sandbox mode, the catalogue arrays holding at least the
  // buttons the chain names (stand-in buttons where the panel has not built them), then the
  // chain armed again over them as the controller's start does.
  void LoadFirstPlay() {
    LoadGameplay(/*campaign=*/false, /*tutorialDone=*/false);
    FillArray(controller->btnChose, 3, "Chose");
    FillArray(controller->btnItemItemStabb, 3, "Stabb");
    FillArray(controller->btnItemItemRanger, 6, "Ranger");
    if (!controller->btnXoaL) controller->btnXoaL = StandInButton("XoaL");
    if (!controller->btnXoaR) controller->btnXoaR = StandInButton("XoaR");
    for (Button* button : ChainButtons()) button->SetInteractable(true);
    controller->CheckTutorials();
  }

  Button* StandInButton(const std::string& name) {
    Object* canvas = &rt().FindFirst<platform::Canvas>()->Owner();
    Object* o = platform::CreateUiObject(rt(), "StandIn" + name, canvas);
    return o->Add<Button>();
  }
  void FillArray(std::vector<Ref<Button>>& array, std::size_t size, const std::string& name) {
    while (array.size() < size) array.emplace_back(StandInButton(name + std::to_string(array.size())));
  }

  // Every button the tutorial switches, by a short name: chose0.., char0.., stab0..,
  // rang0.., battle, xoaL, xoaR, reset.
  std::vector<std::pair<std::string, Button*>> NamedButtons() {
    std::vector<std::pair<std::string, Button*>> named;
    auto add = [&named](const std::string& prefix, const std::vector<Ref<Button>>& array) {
      for (std::size_t i = 0; i < array.size(); ++i) named.emplace_back(prefix + std::to_string(i), array[i].Get());
    };
    add("chose", controller->btnChose);
    add("char", controller->btnItemCharacter);
    add("stab", controller->btnItemItemStabb);
    add("rang", controller->btnItemItemRanger);
    named.emplace_back("battle", controller->btnBattle.Get());
    named.emplace_back("xoaL", controller->btnXoaL.Get());
    named.emplace_back("xoaR", controller->btnXoaR.Get());
    named.emplace_back("reset", controller->btnReset.Get());
    return named;
  }
  std::vector<Button*> ChainButtons() {
    std::vector<Button*> buttons;
    for (const auto& [name, button] : NamedButtons()) buttons.push_back(button);
    return buttons;
  }
  std::set<std::string> EnabledButtons() {
    std::set<std::string> enabled;
    for (const auto& [name, button] : NamedButtons()) {
      if (button && button->Interactable()) enabled.insert(name);
    }
    return enabled;
  }

  // The hints shown now, by field name.
  std::set<std::string> ShownHints() {
    const std::pair<const char*, Ref<Object> GameController::*> hints[] = {
        {"hint1", &GameController::hint1},   {"hint2", &GameController::hint2},   {"hint3", &GameController::hint3},
        {"hint4a", &GameController::hint4a}, {"hint4b", &GameController::hint4b}, {"hint4c", &GameController::hint4c},
        {"hint5a", &GameController::hint5a}, {"hint5b", &GameController::hint5b}, {"hint5c", &GameController::hint5c},
        {"hint6", &GameController::hint6}};
    std::set<std::string> shown;
    for (const auto& [name, field] : hints) {
      const Object* hint = (controller->*field).Get();
      if (hint && hint->ActiveSelf()) shown.insert(name);
    }
    return shown;
  }

  Object& ButtonObject(const std::vector<Ref<Button>>& array, std::size_t index) { return array.at(index)->Owner(); }
};

// ---- The chain, as a new player walks it

struct ChainStep {
  const char* what;               // the player's act
  std::function<void()> act;
  std::set<std::string> hints;    // shown after it
  std::set<std::string> enabled;  // buttons usable after it
};

TEST_F(TutorialTest, ANewPlayerIsWalkedThroughOneBattleWithOnlyTheNextButtonUsable) {
  LoadFirstPlay();
  Object& settings = ButtonNamed("BtnSetting");
  std::set<std::string> all;
  for (const auto& [name, button] : NamedButtons()) all.insert(name);
  GameController& books = *controller;

  const std::vector<ChainStep> chain = {
      {"the game starts", [] {}, {"hint1"}, {"chose0", "char0"}},
      {"the first fighter's button", [&] { Click(books.btnItemCharacter[0]->Owner()); }, {"hint2"}, {}},
      {"a tap on the green half", [&] { Tap(kLeftTap); }, {"hint3"}, {}},
      {"a tap on the red half", [&] { Tap(kRightTap); }, {"hint4a"}, {"chose1"}},
      {"the melee category", [&] { books.Ac_Hint4a(); }, {"hint4b"}, {"chose1", "stab2"}},
      {"the sword's button",
       [&] { manager->PressItem(game::ItemId::Stab_Sword, &books.btnItemItemStabb[2]->Owner()); }, {"hint4c"},
       {"chose1"}},
      {"a tap with the sword", [&] { Tap(kRightTap); }, {"hint5a"}, {"chose2"}},
      {"the ranged category", [&] { books.Ac_Hint5a(); }, {"hint5b"}, {"rang5"}},
      {"the pistol's button",
       [&] { manager->PressItem(game::ItemId::Rang_Pistol, &books.btnItemItemRanger[5]->Owner()); }, {"hint5c"}, {}},
      {"a tap with the pistol", [&] { Tap(kLeftTap); }, {"hint6"}, {"battle"}},
      {"Battle", [&] { Click(books.btnBattle->Owner()); }, {}, {"battle"}},
      {"the green win panel shows", [&] { books.panelGreenWin->SetActive(true); }, {}, all},
  };

  for (const ChainStep& step : chain) {
    SCOPED_TRACE(step.what);
    step.act();
    Step();
    EXPECT_EQ(ShownHints(), step.hints);
    EXPECT_EQ(EnabledButtons(), step.enabled);
    EXPECT_TRUE(settings.ActiveInHierarchy() && settings.Get<Button>()->Interactable());
  }
  EXPECT_EQ(game::GameData::Tutorial(), 1);
  // One fighter each side, the sword and the pistol on the rosters, the battle running.
  EXPECT_EQ(controller->Count(Side::Left), 1);
  EXPECT_EQ(controller->Count(Side::Right), 1);
  EXPECT_EQ(LiveOnRoster(Side::Left) + LiveOnRoster(Side::Right), 4);
  EXPECT_TRUE(manager->isBattle);
}

// ---- The tap gates

TEST_F(TutorialTest, ThreeLeftTapsPlaceOneFighterAndTheFirstShowsTheNextHint) {
  LoadFirstPlay();
  Click(controller->btnItemCharacter[0]->Owner());
  Tap(kLeftTap);
  EXPECT_EQ(ShownHints(), std::set<std::string>{"hint3"});
  Tap(kLeftTap + Vec2(1.0f, 0.0f));
  Tap(kLeftTap + Vec2(2.0f, 0.0f));
  EXPECT_EQ(controller->Count(Side::Left), 1);
  EXPECT_EQ(LiveOnRoster(Side::Left), 1);
  EXPECT_EQ(controller->spawnLeftHint, 1);
  EXPECT_EQ(ShownHints(), std::set<std::string>{"hint3"});
}

TEST_F(TutorialTest, ARightTapBeforeTheGreenFighterPlacesNothingAndShowsNoHint) {
  LoadFirstPlay();
  Click(controller->btnItemCharacter[0]->Owner());
  Tap(kRightTap);
  EXPECT_EQ(controller->Count(Side::Right), 0);
  EXPECT_EQ(LiveOnRoster(Side::Right), 0);
  EXPECT_EQ(controller->spawnRightHint, 0);
  EXPECT_EQ(ShownHints(), std::set<std::string>{"hint2"});
  EXPECT_EQ(EnabledButtons(), std::set<std::string>{});
}

TEST_F(TutorialTest, TheTutorialsOneSwordIsUsedUpByATapOnEitherSide) {
  LoadFirstPlay();
  Select(&game::SelectionBlock::isSword);
  Tap(kRightTap);
  Tap(kLeftTap);
  EXPECT_EQ(LiveOnRoster(Side::Right), 1);
  EXPECT_EQ(LiveOnRoster(Side::Left), 0);
  EXPECT_EQ(controller->spawnLeftWeponHint, 1);
}

// A returning player, and campaign play with the tutorial still due: no hint, nothing
// locked, three taps place three fighters.
struct NoTutorialCase {
  const char* name;
  bool campaign;
  int tutorial;
};

class NoTutorialTest : public sandbox_test::GameplayTest, public testing::WithParamInterface<NoTutorialCase> {};

TEST_P(NoTutorialTest, NoHintNoLockedButtonAndEveryTapPlaces) {
  LoadGameplay(GetParam().campaign, /*tutorialDone=*/GetParam().tutorial == 1);
  game::GameData::SetCoin(1000);
  for (const Ref<Button>& button : controller->btnItemCharacter) EXPECT_TRUE(button->Interactable());
  EXPECT_TRUE(controller->btnBattle->Interactable());
  EXPECT_TRUE(controller->btnReset->Interactable());
  Select(&game::SelectionBlock::isRagdoll_Xam);
  for (int i = 0; i < 3; ++i) Tap(kLeftTap + Vec2(static_cast<float>(i), 0.0f));
  Tap(kRightTap);
  EXPECT_EQ(controller->Count(Side::Left), 3);
  EXPECT_EQ(controller->Count(Side::Right), 1);
  for (const Ref<Object>* hint : {&controller->hint1, &controller->hint2, &controller->hint3, &controller->hint6}) {
    EXPECT_FALSE((*hint)->ActiveSelf());
  }
  // The first win, in either mode, leaves the tutorial done.
  controller->CompleteHint();
  EXPECT_EQ(game::GameData::Tutorial(), 1);
}

INSTANTIATE_TEST_SUITE_P(Modes, NoTutorialTest,
                         testing::Values(NoTutorialCase{"ReturningSandbox", false, 1},
                                         NoTutorialCase{"CampaignWithTutorialDue", true, 0}),
                         [](const testing::TestParamInfo<NoTutorialCase>& info) { return info.param.name; });

TEST_F(TutorialTest, ASceneWithoutTheChainsCategoriesPlaysWithoutTheTutorial) {
  LoadGameplay(/*campaign=*/false, /*tutorialDone=*/false);
  controller->btnChose.clear();  // no category buttons in this scene
  // The full scene armed the chain at its load; a scene without the categories never would
  // have shown its first hint.
  for (Ref<Object>* hint : {&controller->hint1, &controller->hint2, &controller->hint3, &controller->hint4a,
                            &controller->hint4b, &controller->hint4c, &controller->hint5a, &controller->hint5b,
                            &controller->hint5c, &controller->hint6}) {
    if (Object* shown = hint->Get()) shown->SetActive(false);
  }
  for (Button* button : ChainButtons()) {
    if (button) button->SetInteractable(true);
  }
  controller->CheckTutorials();
  EXPECT_FALSE(controller->TutorialRuns());
  for (const auto& [name, button] : NamedButtons()) {
    EXPECT_TRUE(!button || button->Interactable()) << name;
  }
  Click(controller->btnItemCharacter[0]->Owner());
  Tap(kRightTap);
  Tap(kLeftTap);
  Tap(kLeftTap + Vec2(1.0f, 0.0f));
  EXPECT_EQ(controller->Count(Side::Left), 2);
  EXPECT_EQ(controller->Count(Side::Right), 1);
  EXPECT_TRUE(ShownHints().empty());
}

TEST_F(TutorialTest, LeavingMidwayStartsTheChainAgainAtTheFirstHint) {
  LoadFirstPlay();
  Click(controller->btnItemCharacter[0]->Owner());
  Tap(kLeftTap);
  LoadFirstPlay();
  EXPECT_EQ(ShownHints(), (std::set<std::string>{"hint1"}));
  EXPECT_EQ(EnabledButtons(), (std::set<std::string>{"chose0", "char0"}));
  EXPECT_EQ(controller->spawnLeftHint, 0);
}

// ---- The hints' look

TEST_F(TutorialTest, TheFirstHintStandsClearOfTheCatalogueUnderItsButtonAndLetsPressesThrough) {
  LoadFirstPlay();
  Step(2);
  // Bounds of an element on screen, whatever the corner order: lo = lower left, hi = upper right (y up).
  const auto bounds = [](const Object& element) {
    platform::Vec2 c[4];
    element.Get<platform::RectTransform>()->ScreenCorners(c);
    platform::Vec2 lo = c[0], hi = c[0];
    for (const platform::Vec2& p : c) {
      lo = glm::min(lo, p);
      hi = glm::max(hi, p);
    }
    return std::pair{lo, hi};
  };
  Object& hint = *controller->hint1;
  const auto [bubbleLo, bubbleHi] = bounds(*hint.FindChild("Bubble"));
  const auto [tipLo, tipHi] = bounds(*hint.FindChild("Arrow")->FindChild("Tip"));
  const auto [buttonLo, buttonHi] = bounds(controller->btnItemCharacter[0]->Owner());
  const auto [panelLo, panelHi] = bounds(*panel->panelItem);
  // The bubble under the catalogue, so it covers none of its buttons; the arrow's tip under
  // the button's middle, pointing up at it.
  EXPECT_LE(bubbleHi.y, panelLo.y);
  const float middle = (buttonLo.x + buttonHi.x) / 2;
  EXPECT_NEAR((tipLo.x + tipHi.x) / 2, middle, 1.0f);
  EXPECT_LE(tipHi.y, buttonLo.y);
  EXPECT_GE(tipHi.y, buttonLo.y - 40.0f);
  EXPECT_EQ(hint.Get<game::TutorialHint>()->CurrentFacing(), game::TutorialHint::Facing::Up);
  // Nothing of the hint catches the pointer: a press there reaches whatever lies below it.
  for (const platform::Graphic* graphic : hint.GetAllInChildren<platform::Graphic>(true)) {
    EXPECT_FALSE(graphic->raycastTarget) << graphic->Owner().Name();
  }
}

// ---- Interstitial capping

// Interstitial loads the ad stand-in was asked for since `from` (the journal's count).
int InterstitialLoadsSince(int from) { return platform::AdsSdk::Current()->Count("interstitial load") - from; }

TEST_F(TutorialTest, CappingBlocksInterstitialsForAbout78SecondsThenPreloadsOne) {
  rt().CreateObject("AdsManager")->Add<game::AdsManager>();
  LoadGameplay();
  StepSeconds(2.0f);  // the ad service's own first load and its one retry (no fill) are done
  const int startLoads = InterstitialLoadsSince(0);
  game::RootManager* root = game::RootManager::Instance();
  EXPECT_TRUE(root->isCapInter);
  controller->CappingInter();
  EXPECT_FALSE(root->isCapInter);
  StepSeconds(77.5f);
  EXPECT_FALSE(root->isCapInter);
  EXPECT_EQ(InterstitialLoadsSince(startLoads), 0);
  StepSeconds(1.0f);
  EXPECT_TRUE(root->isCapInter);
  EXPECT_EQ(InterstitialLoadsSince(startLoads), 1);
  StepSeconds(5.0f);  // the routine has ended: no further request
  EXPECT_EQ(InterstitialLoadsSince(startLoads), 1);
}

TEST_F(TutorialTest, ASecondCappingTenSecondsLaterDoesNotDelayTheFirstsEnd) {
  rt().CreateObject("AdsManager")->Add<game::AdsManager>();
  LoadGameplay();
  StepSeconds(2.0f);  // the ad service's own first load and its one retry (no fill) are done
  const int startLoads = InterstitialLoadsSince(0);
  game::RootManager* root = game::RootManager::Instance();
  controller->CappingInter();
  StepSeconds(10.0f);
  controller->CappingInter();
  StepSeconds(68.5f);  // 78.5 s after the first
  EXPECT_TRUE(root->isCapInter);
  EXPECT_EQ(InterstitialLoadsSince(startLoads), 1);
  StepSeconds(10.0f);
  EXPECT_EQ(InterstitialLoadsSince(startLoads), 2);
}

// ---- Reward locks

TEST_F(TutorialTest, RewardLocksAreSetAgainAtEachGameplayStartButNotByReset) {
  LoadGameplay();
  controller->isRewardTesla = controller->isReward_LightRed = false;
  controller->press_Tesla = controller->press_Dragon = true;
  panel->Btn_Reset();
  StepSeconds(1.0f);
  EXPECT_FALSE(controller->isRewardTesla);
  EXPECT_FALSE(controller->isReward_LightRed);
  LoadGameplay();
  for (bool GameController::*lock : {&GameController::isReward_LightRed, &GameController::isReward_LightBlue,
                                     &GameController::isRewardTesla, &GameController::isRewardStar,
                                     &GameController::isRewardDragon}) {
    EXPECT_TRUE(controller->*lock);
  }
  for (bool GameController::*press : {&GameController::press_LightRed, &GameController::press_LightBlue,
                                      &GameController::press_Tesla, &GameController::press_Star,
                                      &GameController::press_Dragon}) {
    EXPECT_FALSE(controller->*press);
  }
}

}  // namespace
