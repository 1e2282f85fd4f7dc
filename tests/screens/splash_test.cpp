// The splash screen on the fake clock: the app-open objects switch on once, 3 s after the
// start step; the home scene loads 4 s after it, never earlier, with the app-open ad offered
// just before; the spinner turns at `speed` degrees per second of game time, clockwise for
// a positive speed.
#include <gtest/gtest.h>

#include "ads/aoa_manager.h"
#include "core/game_data.h"
#include "core/root_manager.h"
#include "platform/scene/transform.h"
#include "platform/sdk/ads_sdk.h"
#include "platform/ui/image.h"
#include "screens/panel_loading_main.h"
#include "screens/picture_preloader.h"
#include "screens/screens_art.h"
#include "screens/screen_scenes.h"
#include "screens_fixture.h"

namespace {

using game::AOAManager;
using game::PanelLoadingMain;

class SplashTest : public screens_test::ScreensTest {
 protected:
  // Loads the splash scene and runs its first frame (wakes and the start step).
  void OpenSplash() {
    rt().LoadSceneNow(game::kSplashScene);
    Tick();
    startedAt = rt().GetClock().time;
    appOpen = AOAManager::Instance();
    ASSERT_NE(appOpen, nullptr);
    // The first splash of the run lists its ready line; a later one's copy of the manager
    // removes itself, and the kept one still lists the first splash's (gone) objects.
    ASSERT_EQ(appOpen->obj.size(), 1u);
    ready = appOpen->obj[0].Get();
  }
  [[nodiscard]] double SinceStart() const { return rt().GetClock().time - startedAt; }
  // App-open ads asked of the ad stand-in so far (its journal).
  [[nodiscard]] static int AppOpenLoads() { return platform::AdsSdk::Current()->Count("app-open load"); }

  double startedAt = 0.0;
  AOAManager* appOpen = nullptr;
  platform::Object* ready = nullptr;
};

TEST_F(SplashTest, ItHoldsThePersistentManagers) {
  OpenSplash();
  ASSERT_NE(game::RootManager::Instance(), nullptr);
  EXPECT_TRUE(game::RootManager::Instance()->Owner().IsPersistent());
  EXPECT_TRUE(appOpen->Owner().IsPersistent());
  EXPECT_NE(rt().FindByName("AdsManager"), nullptr);
  EXPECT_NE(rt().FindByName("HandleAnalytics"), nullptr);
}

// The home screen's pictures are drawn aside while the splash plays; the home screen built
// when the splash hands over shows the map thumbnails.
TEST_F(SplashTest, TheHomePicturesAreDrawnWhileTheSplashPlays) {
  OpenSplash();
  platform::Object* preloader = rt().FindByName("PicturePreloader");
  ASSERT_NE(preloader, nullptr);
  EXPECT_NE(preloader->Get<game::PicturePreloader>(), nullptr);
  while (rt().SceneName() == game::kSplashScene && SinceStart() < 5.0) Tick();
  ASSERT_EQ(rt().SceneName(), game::kHomeScene);
  platform::Object* firstMap = rt().FindByName("BtnMap0");
  ASSERT_NE(firstMap, nullptr);
  ASSERT_NE(firstMap->Get<platform::Image>(), nullptr);
  EXPECT_EQ(firstMap->Get<platform::Image>()->sprite, game::screens_art::MapThumbnail(0));
}

TEST_F(SplashTest, TheTimelineOfALaunch) {
  OpenSplash();
  ASSERT_NE(ready, nullptr);
  bool switchedOnBefore = false;
  // Up to the frame before 3 s: nothing.
  while (SinceStart() + kTick < 3.0 - 1e-9) {
    Tick();
    switchedOnBefore |= ready->ActiveSelf();
  }
  EXPECT_FALSE(switchedOnBefore);
  Tick();  // reaches 3 s
  EXPECT_DOUBLE_EQ(SinceStart(), 3.0);
  EXPECT_TRUE(ready->ActiveSelf());
  // Switched off again, it stays off: GameActive ran once.
  ready->SetActive(false);
  while (SinceStart() + kTick < 4.0 - 1e-9) {
    Tick();
    ASSERT_EQ(rt().SceneName(), game::kSplashScene) << "left the splash at " << SinceStart() << " s";
    ASSERT_FALSE(ready->ActiveSelf()) << "GameActive ran again at " << SinceStart() << " s";
  }
  // No fill: the app-open manager's own first request has failed; none is ready at 4 s.
  const int loadsBefore = AppOpenLoads();
  EXPECT_EQ(loadsBefore, 1);
  Tick();  // reaches 4 s: the ad is offered (none ready: one asked for), then the home scene loads
  EXPECT_DOUBLE_EQ(SinceStart(), 4.0);
  EXPECT_EQ(rt().SceneName(), game::kHomeScene);
  ASSERT_EQ(AOAManager::Instance(), appOpen) << "kept across the load";
  EXPECT_EQ(AppOpenLoads(), loadsBefore + 1);
}

// Whether an app-open ad is wanted or not, the home scene loads at 4 s.
TEST_F(SplashTest, TheAdSwitchesDecideTheRequestNotTheLoad) {
  struct Case {
    int removeAds;
    int requests;
  };
  for (const Case c : {Case{0, 1}, Case{1, 0}}) {
    game::GameData::SetRemoveAds(c.removeAds);
    OpenSplash();
    Tick(2);  // the app-open manager's own first request (once the SDK reports) goes out
    const int before = AppOpenLoads();
    while (rt().SceneName() == game::kSplashScene && SinceStart() < 5.0) Tick();
    EXPECT_DOUBLE_EQ(SinceStart(), 4.0) << "RemoveAds " << c.removeAds;
    EXPECT_EQ(AppOpenLoads() - before, c.requests) << "RemoveAds " << c.removeAds;
  }
}

// The spinner's turn per frame for a speed and a frame time: -(frame time x speed) degrees.
TEST_F(SplashTest, TheSpinnerTurnsAtItsSpeedPerSecondOfGameTime) {
  struct Case {
    std::int32_t speed;
    float frame;
    float turn;  // degrees, counter-clockwise positive
  };
  const Case cases[] = {
      {360, 1.0f / 64, -5.625f},  // clockwise
      {0, 1.0f / 64, 0.0f},       // held still
      {-200, 1.0f / 64, 3.125f},  // counter-clockwise
      {360, 0.125f, -45.0f},      // a long frame turns proportionally further
  };
  OpenSplash();
  auto* timeline = rt().FindFirst<PanelLoadingMain>();
  ASSERT_NE(timeline, nullptr);
  platform::Transform& spinner = timeline->load->GetTransform();
  for (const Case& c : cases) {
    timeline->speed = c.speed;
    for (int frame = 0; frame < 3; ++frame) {
      const float before = spinner.LocalEuler().z;
      rt().Frame(c.frame);
      EXPECT_NEAR(screens_test::TurnBetween(before, spinner.LocalEuler().z), c.turn, 1e-3f)
          << "speed " << c.speed << ", frame " << c.frame;
    }
  }
}

}  // namespace
