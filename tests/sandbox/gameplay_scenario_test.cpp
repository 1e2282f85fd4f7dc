// The gameplay scene played headless the way a player plays it: fighter buttons and taps
// through the input service on both halves, Battle, and the battle runs until one side's
// win panel shows; Reset in the middle of a battle clears the arena without a winner.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fighter/character_controller.h"
#include "gameplay_fixture.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"

namespace {

using sandbox_test::GameplayTest;

constexpr int kBattleFrameCap = 120 * 60;  // two simulated minutes at 60 frames a second

class GameplayScenarioTest : public GameplayTest {
 protected:
  // Three fighters a side: each side's taps follow a press on a fighter button.
  void PlaceThreeASide() {
    const char* buttons[] = {"Ragdoll_Xam", "Android_Xam", "Bone_Xam"};
    for (int i = 0; i < 3; ++i) {
      Click(ButtonNamed(buttons[i]));
      const float x = 6.0f + 2.5f * static_cast<float>(i);
      Tap({-x, 3.0f});
      Tap({x, 3.0f});
      Click(ButtonNamed(buttons[i]));  // pressed again: nothing selected
    }
  }
};

class EveryMapScenarioTest : public GameplayScenarioTest, public ::testing::WithParamInterface<int> {};

TEST_P(EveryMapScenarioTest, ThreeASideTappedThenBattleEndsWithTheWinnersPanel) {
  game::GameData::SetMapIndex(GetParam());
  LoadGameplay();
  PlaceThreeASide();
  ASSERT_EQ(controller->value_Left, 3);
  ASSERT_EQ(controller->value_Right, 3);
  EXPECT_EQ(controller->txtNumberObj_Left->GetText(), "3");
  EXPECT_EQ(rt().FindAll<game::CharacterController>().size(), 6u);
  StepSeconds(1.0f);  // they land

  Click(ButtonNamed("BtnBattle"));
  ASSERT_TRUE(manager->isBattle);
  EXPECT_FALSE(controller->btn_Battle->Owner().ActiveSelf());
  const bool won = StepUntil(
      [this] { return WinShown(); },
      kBattleFrameCap);
  ASSERT_TRUE(won) << "no side won within two minutes; counts " << controller->value_Left << " : "
                   << controller->value_Right;
  const bool greenWon = controller->panelGreenWin->ActiveSelf();
  EXPECT_NE(greenWon, controller->panelRedWin->ActiveSelf());
  EXPECT_EQ(controller->value_Left > 0, greenWon);
  EXPECT_EQ(controller->value_Right > 0, !greenWon);
  EXPECT_EQ(greenWon ? controller->value_Right : controller->value_Left, 0);
  EXPECT_TRUE(controller->hand->ActiveSelf());  // sandbox: the hand points at Reset
}

// map1 .. map6 by their stored index.
INSTANTIATE_TEST_SUITE_P(Maps, EveryMapScenarioTest, ::testing::Range(0, 6));

TEST_F(GameplayScenarioTest, ResetDuringTheBattleClearsBothSidesWithoutAWinner) {
  LoadGameplay();
  PlaceThreeASide();
  StepSeconds(0.5f);
  Click(ButtonNamed("BtnBattle"));
  ASSERT_TRUE(manager->isBattle);
  StepSeconds(1.0f);

  Click(ButtonNamed("BtnReset"));
  EXPECT_FALSE(manager->isBattle);
  EXPECT_TRUE(controller->btn_Battle->Owner().ActiveSelf());
  EXPECT_EQ(controller->value_Left, 0);
  EXPECT_EQ(controller->value_Right, 0);
  EXPECT_TRUE(rt().FindAll<game::CharacterController>().empty());
  EXPECT_FALSE(controller->panelGreenWin->ActiveSelf());
  EXPECT_FALSE(controller->panelRedWin->ActiveSelf());
  EXPECT_NE(rt().FindWithTag(game::kTagGround), nullptr);  // the map stays

  // Placement starts again.
  PlaceThreeASide();
  EXPECT_EQ(controller->value_Left, 3);
  EXPECT_EQ(controller->value_Right, 3);
}

TEST_F(GameplayScenarioTest, SettingsButtonOpensThePopUp) {
  LoadGameplay();
  platform::Object* popup = panel->panelSetting.Get();
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->ActiveSelf());
  Click(ButtonNamed("BtnSetting"));
  EXPECT_TRUE(popup->ActiveSelf());
}

// After a win the player picks an item for the next round: its name pop-up draws over the
// win panel, not under it.
TEST_F(GameplayScenarioTest, AnItemsNameDrawsOverTheWinPanel) {
  LoadGameplay();
  PlaceThreeASide();
  StepSeconds(1.0f);
  Click(ButtonNamed("BtnBattle"));
  ASSERT_TRUE(StepUntil(
      [this] { return WinShown(); },
      kBattleFrameCap));
  platform::Object* winPanel =
      controller->panelGreenWin->ActiveSelf() ? controller->panelGreenWin.Get() : controller->panelRedWin.Get();

  Click(ButtonNamed("Android_Xam"));
  ASSERT_FALSE(panel->listLevelObject.empty());
  platform::Object* popup = panel->listLevelObject.back().Get();
  ASSERT_NE(popup, nullptr);
  // The interface draws a canvas's graphics in this order, later ones over earlier ones.
  const platform::Canvas* canvas = winPanel->GetInParent<platform::Canvas>();
  ASSERT_NE(canvas, nullptr);
  ASSERT_EQ(popup->GetInParent<platform::Canvas>(), canvas);
  const std::vector<platform::Graphic*> order = canvas->Owner().GetAllInChildren<platform::Graphic>();
  auto lastOf = [&](const platform::Object& root) {
    int last = -1;
    for (std::size_t i = 0; i < order.size(); ++i) {
      for (const platform::Object* o = &order[i]->Owner(); o; o = o->Parent()) {
        if (o == &root) last = static_cast<int>(i);
      }
    }
    return last;
  };
  auto firstOf = [&](const platform::Object& root) {
    for (std::size_t i = 0; i < order.size(); ++i) {
      for (const platform::Object* o = &order[i]->Owner(); o; o = o->Parent()) {
        if (o == &root) return static_cast<int>(i);
      }
    }
    return -1;
  };
  ASSERT_GE(firstOf(*popup), 0);
  EXPECT_GT(firstOf(*popup), lastOf(*winPanel));
}

}  // namespace
