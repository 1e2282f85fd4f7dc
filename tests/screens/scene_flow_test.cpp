// The whole way round, headless, with pointer clicks where a player's land: the splash
// hands over to the home screen at 4 s, map 2 and Play lead into the arena on that map, and
// the settings pop-up's Exit brings the home screen back, fresh.
#include <gtest/gtest.h>

#include "core/game_data.h"
#include "core/root_manager.h"
#include "platform/input/input.h"
#include "platform/ui/rect_transform.h"
#include "sandbox/gameplay_scene.h"
#include "sandbox/spawn_manager.h"
#include "screens/loading_panels.h"
#include "screens/panel_home.h"
#include "screens/screen_scenes.h"
#include "screens_fixture.h"

namespace {

class SceneFlowTest : public screens_test::ScreensTest {
 protected:
  SceneFlowTest() { game::GameData::SetTutorial(1); }

  // A press and a release over a shown element, a frame apart.
  void Click(const std::string& name) { ClickElement(Shown(name)); }
  // Runs frames until `scene` is loaded; returns the game seconds that took.
  double RunUntilScene(const char* scene, double limit) {
    const double from = rt().GetClock().time;
    while (rt().SceneName() != scene && rt().GetClock().time - from < limit) Tick();
    return rt().GetClock().time - from;
  }
};

TEST_F(SceneFlowTest, SplashHomePlayArenaExitHome) {
  rt().LoadSceneNow(game::kSplashScene);
  EXPECT_NEAR(RunUntilScene(game::kHomeScene, 10.0), 4.0 + kTick, 1e-9) << "home at 4 s after the start step";
  Tick();
  ASSERT_NE(game::PanelHome::Instance(), nullptr);

  Click("BtnMap2");
  EXPECT_EQ(game::GameData::MapIndex(), 2);
  Click("BtnPlay");
  EXPECT_EQ(rt().FindByName("PanelHome"), nullptr) << "the home panel hides";
  EXPECT_NE(rt().FindByName(game::kGameLoadingPanelName), nullptr) << "the loading panel shows";
  EXPECT_LE(RunUntilScene(game::kGameplayScene, 10.0), 2 * game::kGameLoadTime + kTick);
  ASSERT_EQ(rt().SceneName(), game::kGameplayScene);
  Tick();
  ASSERT_NE(game::RootManager::Instance(), nullptr);
  EXPECT_FALSE(game::RootManager::Instance()->isCampaigns);
  EXPECT_EQ(game::GameData::MapIndex(), 2) << "the arena reads the chosen map";
  EXPECT_NE(game::SpawnManager::Instance(), nullptr);

  Click("BtnSetting");
  Click("BtnExit");
  EXPECT_NE(rt().FindByName(game::kHomeLoadingPanelName), nullptr) << "the home-loading panel shows";
  EXPECT_LE(RunUntilScene(game::kHomeScene, 10.0), 2 * game::kHomeLoadTime + kTick);
  ASSERT_EQ(rt().SceneName(), game::kHomeScene);
  Tick();
  EXPECT_EQ(game::GameData::MapIndex(), 0) << "home again starts on the first map";
  EXPECT_FALSE(game::RootManager::Instance()->isCampaigns);
  EXPECT_EQ(rt().FindAll<game::RootManager>().size(), 1u);
}

}  // namespace
