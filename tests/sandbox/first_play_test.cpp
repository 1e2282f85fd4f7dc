// A new player's first gameplay, headless, from a fresh data folder: every press goes where
// the shown hint's arrow points, through the input service, until the first win panel; and
// the new-item badges of the catalogue as the game builds it, shown on the first gameplay
// and hidden from the second on.
#include <gtest/gtest.h>

#include <string>

#include "core/game_data.h"
#include "gameplay_fixture.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_list.h"
#include "sandbox/tutorial_hints.h"

namespace {

using game::GameController;
using game::TutorialHint;
using platform::Object;
using platform::Ref;
using platform::Vec2;

constexpr int kBattleFrameCap = 120 * 60;  // two simulated minutes

class FirstPlayTest : public sandbox_test::GameplayTest {
 protected:
  // The gameplay scene as it opens on a fresh data folder: sandbox mode, nothing stored.
  void LoadFresh() {
    game::RootManager* root = game::RootManager::Instance();
    if (!root) root = game::CreateRootManager(rt())->Get<game::RootManager>();
    root->isCampaigns = false;
    rt().LoadSceneNow(game::kGameplayScene);
    Step();
    manager = game::GameManager::Instance();
    controller = game::GameController::Instance();
    panel = rt().FindFirst<game::PanelGameplay>();
  }

  // The hint shown now and its field name, or nullptr.
  Object* ShownHint(std::string* name) {
    const std::pair<const char*, Ref<Object> GameController::*> hints[] = {
        {"hint1", &GameController::hint1},   {"hint2", &GameController::hint2},   {"hint3", &GameController::hint3},
        {"hint4a", &GameController::hint4a}, {"hint4b", &GameController::hint4b}, {"hint4c", &GameController::hint4c},
        {"hint5a", &GameController::hint5a}, {"hint5b", &GameController::hint5b}, {"hint5c", &GameController::hint5c},
        {"hint6", &GameController::hint6}};
    for (const auto& [field, member] : hints) {
      Object* hint = (controller->*member).Get();
      if (hint && hint->ActiveInHierarchy()) {
        *name = field;
        return hint;
      }
    }
    return nullptr;
  }

  // Where the hint's arrow points, screen pixels: beyond its tip by most of the tip's
  // length, the way a player's eye follows it (the window test reads the same).
  static Vec2 PointedAt(const Object& hint) {
    const Object* tip = hint.FindChild("Arrow")->FindChild("Tip");
    Vec2 c[4];
    tip->Get<platform::RectTransform>()->ScreenCorners(c);
    Vec2 lo = c[0], hi = c[0];
    for (const Vec2& p : c) {
      lo = glm::min(lo, p);
      hi = glm::max(hi, p);
    }
    const Vec2 middle = (lo + hi) * 0.5f;
    const float beyond = 0.7f * (hi.y - lo.y);
    switch (hint.Get<TutorialHint>()->CurrentFacing()) {
      case TutorialHint::Facing::Down: return {middle.x, lo.y - beyond};
      case TutorialHint::Facing::Up: return {middle.x, hi.y + beyond};
      case TutorialHint::Facing::Left: return {lo.x - beyond, middle.y};
      case TutorialHint::Facing::Right: return {hi.x + beyond, middle.y};
    }
    return middle;
  }

  void ClickAt(Vec2 at) {
    input().MoveMouse(at);
    input().PressMouse(0, at);
    Step();
    input().ReleaseMouse(0, at);
    Step();
  }
};

TEST_F(FirstPlayTest, ANewPlayerFollowsEveryHintsArrowToTheFirstWin) {
  ASSERT_EQ(game::GameData::Tutorial(), 0);
  LoadFresh();
  // Each hint in turn, pressed where its arrow points; what the press reached is told by
  // the next hint showing.
  const char* chain[] = {"hint1", "hint2", "hint3", "hint4a", "hint4b", "hint4c", "hint5a", "hint5b", "hint5c", "hint6"};
  for (const char* expected : chain) {
    SCOPED_TRACE(expected);
    StepSeconds(0.3f);  // the hint settles; a page it points into scrolls its button into view
    std::string shown;
    Object* hint = ShownHint(&shown);
    ASSERT_NE(hint, nullptr) << "no hint shows";
    ASSERT_EQ(shown, expected);
    ClickAt(PointedAt(*hint));
  }
  std::string none;
  EXPECT_EQ(ShownHint(&none), nullptr) << none;
  ASSERT_TRUE(manager->isBattle);
  EXPECT_EQ(controller->Count(game::Side::Left), 1);
  EXPECT_EQ(controller->Count(game::Side::Right), 1);
  // The sword and the pistol went onto the rosters with the fighters.
  EXPECT_EQ(LiveOnRoster(game::Side::Left) + LiveOnRoster(game::Side::Right), 4);

  ASSERT_TRUE(StepUntil([this] { return WinShown(); }, kBattleFrameCap)) << "no side won within two minutes";
  Step();
  EXPECT_EQ(game::GameData::Tutorial(), 1);
  for (const auto& button : controller->btnChose) EXPECT_TRUE(button->Interactable());
  EXPECT_TRUE(controller->btnReset->Interactable());
}

TEST_F(FirstPlayTest, ThePageAHintPointsIntoScrollsItsButtonBackIntoView) {
  LoadFresh();
  // Straight to the melee step, with the melee page scrolled to its far end first.
  controller->Ac_Hint1();
  controller->Ac_Hint2();
  controller->Ac_Hint3();
  Click(ButtonNamed("TabMelee"));
  auto* scroll = panel->content[game::PanelGameplay::kPageStabbing]->Get<platform::ScrollList>();
  ASSERT_NE(scroll, nullptr);
  ASSERT_GT(scroll->MaxOffset().x, 0.0f);
  scroll->SetOffset(scroll->MaxOffset());
  Step();
  const auto& sword = *controller->btnItemItemStabb[GameController::kChainSword]->Owner().Get<platform::RectTransform>();
  EXPECT_FALSE(scroll->Shows(sword));
  StepSeconds(TutorialHint::kRevealDelay + 0.1f);
  EXPECT_TRUE(scroll->Shows(sword));
  Vec2 c[4];
  sword.ScreenCorners(c);
  const Vec2 at = PointedAt(*controller->hint4b);
  EXPECT_TRUE(sword.ContainsScreenPoint(at)) << at.x << ", " << at.y;
}

// The badges of the catalogue as built, read by their page's buttons.
int BadgesShown(const GameController& books) {
  int shown = 0;
  for (const auto& badge : books.textNew) shown += badge && badge->ActiveSelf() ? 1 : 0;
  return shown;
}

TEST_F(FirstPlayTest, NewItemBadgesShowOnTheFirstGameplayOnlyAndStandOnTheirButtons) {
  ASSERT_EQ(game::GameData::TextNew(), 0);
  game::GameData::SetTutorial(1);  // every tab usable
  LoadFresh();
  ASSERT_FALSE(controller->textNew.empty());
  EXPECT_EQ(BadgesShown(*controller), static_cast<int>(controller->textNew.size()));
  EXPECT_EQ(game::GameData::TextNew(), 1);
  for (const auto& badge : controller->textNew) {
    // Each on an item button, inside its rectangle (the page clips what sticks out), and
    // a press on it reaches the button.
    const Object* button = badge->Parent();
    ASSERT_NE(button, nullptr);
    EXPECT_NE(button->Get<platform::Button>(), nullptr) << button->Name();
    Vec2 c[4];
    badge->Get<platform::RectTransform>()->ScreenCorners(c);
    for (const Vec2& corner : c) EXPECT_TRUE(button->Get<platform::RectTransform>()->ContainsScreenPoint(corner));
    for (const auto* graphic : badge->GetAllInChildren<platform::Graphic>(true)) EXPECT_FALSE(graphic->raycastTarget);
  }
  // Seen on the page the player opens.
  Click(ButtonNamed("TabMelee"));
  EXPECT_TRUE(controller->textNew.front()->ActiveInHierarchy());

  LoadFresh();  // the second gameplay
  ASSERT_FALSE(controller->textNew.empty());
  EXPECT_EQ(BadgesShown(*controller), 0);
}

}  // namespace
