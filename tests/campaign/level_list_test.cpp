// The level list on the home screen's campaign tab, pressed as the player does: the locks by
// the stored unlocked level, level 1 chosen (marker and stored level) each time the list
// shows, a press on an open level moving both, a press on a locked one doing nothing.
#include <gtest/gtest.h>

#include <string>

#include "campaign/item_level.h"
#include "core/game_data.h"
#include "core/root_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "screens/panel_home.h"
#include "screens/screen_scenes.h"
#include "screens/screens_fixture.h"

namespace {

using game::GameData;

class LevelListTest : public screens_test::ScreensTest {
 protected:
  LevelListTest() {
    game::CreateRootManager(rt());
    Tick();
  }
  void OpenHome() {
    rt().LoadSceneNow(game::kHomeScene);
    Tick();
    home = game::PanelHome::Instance();
    ASSERT_NE(home, nullptr);
  }
  void Click(const platform::Object& element) { ClickElement(element); }
  platform::Object& LevelButton(int number) { return *Named("BtnLevel" + std::to_string(number)); }
  // The open levels' numbers, as "1 2 3".
  std::string OpenLevels() {
    std::string open;
    for (int number = 1; number <= 20; ++number) {
      platform::Object& button = LevelButton(number);
      const bool locked = button.FindChild("Lock")->ActiveSelf();
      EXPECT_EQ(button.Get<platform::Button>()->Interactable(), !locked) << number;
      if (!locked) open += (open.empty() ? "" : " ") + std::to_string(number);
    }
    return open;
  }
  // The level whose button carries the one marker, or 0.
  int MarkedLevel() {
    if (home->listLevelObject.size() != 1) return 0;
    platform::Object* marker = home->listLevelObject[0].Get();
    if (!marker || !marker->Parent()) return 0;
    const game::ItemLevel* level = marker->Parent()->Get<game::ItemLevel>();
    return level ? level->Index + 1 : 0;
  }

  game::PanelHome* home = nullptr;
};

TEST_F(LevelListTest, TwentyLevelsInTwoRowsOfTen) {
  OpenHome();
  Click(Shown("BtnCampaign"));
  const auto centre = [&](int number) {
    platform::Vec2 corners[4];
    LevelButton(number).Get<platform::RectTransform>()->ScreenCorners(corners);
    return (corners[0] + corners[2]) * 0.5f;
  };
  for (int number = 1; number <= 20; ++number) {
    EXPECT_EQ(LevelButton(number).Get<game::ItemLevel>()->Index, number - 1);
    EXPECT_EQ(LevelButton(number).Parent()->Parent(), Named("LevelList"));
  }
  for (int row : {0, 10}) {
    for (int column = 2; column <= 10; ++column) {
      EXPECT_GT(centre(row + column).x, centre(row + column - 1).x);
      EXPECT_FLOAT_EQ(centre(row + column).y, centre(row + 1).y);
    }
  }
  EXPECT_GT(centre(1).y, centre(11).y) << "level 1 on the upper row";
}

TEST_F(LevelListTest, TheLocksFollowTheUnlockedLevelAndLevelOneIsChosen) {
  struct Case {
    int unlock;
    const char* open;
  };
  for (const Case c : {Case{0, "1"}, Case{4, "1 2 3 4 5"}}) {
    SCOPED_TRACE(c.unlock);
    GameData::SetLevelUnlock(c.unlock);
    GameData::SetLevelCurrent(3);
    OpenHome();
    Click(Shown("BtnCampaign"));
    EXPECT_EQ(OpenLevels(), c.open);
    EXPECT_EQ(MarkedLevel(), 1);
    EXPECT_EQ(GameData::LevelCurrent(), 0);
  }
}

// With levels 1 to 5 open: level 4 takes the marker and is stored; level 7 ignores the
// press, and so does the Campaign tab pressed again; Sandbox and Campaign bring level 1 back.
TEST_F(LevelListTest, PressingAnOpenLevelChoosesItAndALockedOneDoesNothing) {
  GameData::SetLevelUnlock(4);
  OpenHome();
  Click(Shown("BtnCampaign"));
  Click(LevelButton(4));
  EXPECT_EQ(MarkedLevel(), 4);
  EXPECT_EQ(GameData::LevelCurrent(), 3);
  Click(LevelButton(7));
  EXPECT_EQ(MarkedLevel(), 4);
  EXPECT_EQ(GameData::LevelCurrent(), 3);
  Click(Shown("BtnCampaign"));
  EXPECT_EQ(MarkedLevel(), 4) << "the tab pressed again while the list shows changes nothing";
  EXPECT_EQ(GameData::LevelCurrent(), 3);
  Click(Shown("BtnSandbox"));
  Click(Shown("BtnCampaign"));
  EXPECT_EQ(MarkedLevel(), 1);
  EXPECT_EQ(GameData::LevelCurrent(), 0);
}

// The marker covers the button it stands on, a little past its edges.
TEST_F(LevelListTest, TheMarkerTakesTheButtonsSize) {
  OpenHome();
  Click(Shown("BtnCampaign"));
  ASSERT_EQ(MarkedLevel(), 1);
  const platform::Vec2 button = LevelButton(1).Get<platform::RectTransform>()->Size();
  const platform::Vec2 marker = home->listLevelObject[0]->Get<platform::RectTransform>()->Size();
  EXPECT_FLOAT_EQ(marker.x, button.x + 2 * game::kLevelMarkerReach);
  EXPECT_FLOAT_EQ(marker.y, button.y + 2 * game::kLevelMarkerReach);
}

// A level button shown outside the home scene still stores its level, with no marker.
TEST_F(LevelListTest, WithoutTheHomeScreenALevelIsStoredWithoutAMarker) {
  ASSERT_EQ(game::PanelHome::Instance(), nullptr);
  GameData::SetLevelCurrent(5);
  platform::Object* button = rt().CreateObject("LoneLevel");
  button->SetActive(false);
  auto* level = button->Add<game::ItemLevel>();
  level->Index = 0;
  button->SetActive(true);
  EXPECT_EQ(GameData::LevelCurrent(), 0);
  level->Index = 2;
  level->SelectItem(button);
  EXPECT_EQ(GameData::LevelCurrent(), 2);
  EXPECT_EQ(Named(game::kLevelMarkerTemplate), nullptr);
}

}  // namespace
