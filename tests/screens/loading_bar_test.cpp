// The two loading bars: the frame that carries the progress past the load time shows a fill
// of exactly 1 and asks for exactly one load of the bar's scene; the rate drawn each frame
// stays within 0.5..2 per second; a frame time of 0 moves nothing; the home bar's spinner
// turns clockwise at 500 degrees per second whatever the bar does.
#include <gtest/gtest.h>

#include <string>

#include "platform/scene/transform.h"
#include "platform/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "sandbox/gameplay_scene.h"
#include "screens/loading_bar.h"
#include "screens/loading_home.h"
#include "screens/loading_mana.h"
#include "screens/loading_panels.h"
#include "screens/screen_scenes.h"
#include "screens_fixture.h"

namespace {

using game::LoadingHome;
using game::LoadingMana;

class LoadingBarTest : public screens_test::ScreensTest {
 protected:
  LoadingBarTest() {
    // Each target scene counts its loads and holds nothing.
    rt().RegisterScene(game::kGameplayScene, [this](platform::Runtime& r) {
      ++gameplayLoads;
      r.CreateObject("Arena");
    });
    rt().RegisterScene(game::kHomeScene, [this](platform::Runtime& r) {
      ++homeLoads;
      r.CreateObject("Home");
    });
    rt().RegisterScene("bars", [](platform::Runtime&) {});
    rt().LoadSceneNow("bars");
    canvas = rt().CreateObject("Canvas");
    canvas->Add<platform::Canvas>();
  }

  // The home scene's bar, shown; `timeLoad` units long. A kept bar outlives the load it
  // asks for, so a test can look at it afterwards.
  LoadingMana& ShowGameBar(float timeLoad, bool keep = false) {
    platform::Object* panel = game::CreateGameLoadingPanel(rt(), keep ? nullptr : canvas, timeLoad);
    if (keep) panel->MarkPersistent();
    panel->SetActive(true);
    return *panel->Get<LoadingMana>();
  }
  LoadingHome& ShowHomeBar(float timeLoad, bool keep = false) {
    platform::Object* panel = game::CreateHomeLoadingPanel(rt(), keep ? nullptr : canvas, timeLoad);
    if (keep) panel->MarkPersistent();
    panel->SetActive(true);
    return *panel->Get<LoadingHome>();
  }

  int gameplayLoads = 0;
  int homeLoads = 0;
  platform::Object* canvas = nullptr;
};

// Frame by frame until the load: the fill is currentTime / timeLoad below 1, the rate within
// its bounds; the last frame shows exactly 1 with the overshoot kept in currentTime, and the
// gameplay scene loads once.
TEST_F(LoadingBarTest, TheOvershootingFrameShowsOneAndLoadsOnce) {
  LoadingMana& bar = ShowGameBar(0.5f, /*keep=*/true);
  platform::Image* fill = bar.imgFill.Get();
  fill->SetFillAmount(0.7f);  // whatever the scene left, the first frame overwrites it
  int frames = 0;
  while (gameplayLoads == 0 && frames < 200) {
    const float before = bar.currentTime;
    Tick();
    ++frames;
    if (gameplayLoads > 0) {
      EXPECT_EQ(fill->FillAmount(), 1.0f) << "exactly 1 in the frame that overshot";
      EXPECT_GE(bar.currentTime, bar.timeLoad);
      EXPECT_LE(bar.currentTime, bar.timeLoad + kTick * game::kLoadRateMax + 1e-6f);
      break;
    }
    const float grown = bar.currentTime - before;
    ASSERT_GE(bar.speed, game::kLoadRateMin);
    ASSERT_LE(bar.speed, game::kLoadRateMax);
    ASSERT_NEAR(grown, kTick * bar.speed, 1e-6f);
    ASSERT_LT(fill->FillAmount(), 1.0f);
    ASSERT_FLOAT_EQ(fill->FillAmount(), bar.currentTime / bar.timeLoad);
  }
  EXPECT_EQ(gameplayLoads, 1);
  EXPECT_EQ(homeLoads, 0);
  // 0.5 units at 0.5..2 per second: 0.25..1 s, that is 16..64 frames of 1/64 s.
  EXPECT_GE(frames, 16);
  EXPECT_LE(frames, 64);
}

// The step on its own, frame by frame past the end: fill exactly 1, the overshoot kept, the
// load wanted in every frame that finds the bar full, and the progress no longer moving.
TEST_F(LoadingBarTest, TheFullBarKeepsItsOvershootAndStaysFull) {
  platform::Image* fill = canvas->Add<platform::Image>();
  float currentTime = 0.0f, speed = 0.0f;
  const float timeLoad = 0.01f;  // smaller than the first step
  Tick();
  EXPECT_TRUE(game::StepLoadingBar(fill, timeLoad, currentTime, speed));
  EXPECT_EQ(fill->FillAmount(), 1.0f);
  EXPECT_GT(currentTime, timeLoad) << "the overshoot is kept";
  const float reached = currentTime;
  Tick();
  EXPECT_TRUE(game::StepLoadingBar(fill, timeLoad, currentTime, speed));
  EXPECT_EQ(currentTime, reached);
  EXPECT_EQ(fill->FillAmount(), 1.0f);
}

// A load time shorter than the first step fills the bar and loads in the first frame.
TEST_F(LoadingBarTest, AShortLoadTimeLoadsInTheFirstFrame) {
  ShowHomeBar(0.001f);
  Tick();
  EXPECT_EQ(homeLoads, 1);
  EXPECT_EQ(gameplayLoads, 0);
}

// While the clock stands still the rate is still drawn but nothing moves and nothing loads.
TEST_F(LoadingBarTest, NoFrameTimeNoProgress) {
  LoadingMana& bar = ShowGameBar(1.0f);
  Tick(4);
  const float reached = bar.currentTime;
  const float fill = bar.imgFill->FillAmount();
  ASSERT_GT(reached, 0.0f);
  platform::Time::SetTimeScale(0.0f);
  for (int i = 0; i < 100; ++i) {
    const float before = bar.speed;
    Tick();
    EXPECT_NE(bar.speed, before) << "a rate is drawn every frame";
  }
  platform::Time::SetTimeScale(1.0f);
  EXPECT_EQ(bar.currentTime, reached);
  EXPECT_EQ(bar.imgFill->FillAmount(), fill);
  EXPECT_EQ(gameplayLoads, 0);
}

// The rate over many frames: every draw within 0.5..2, and both ends of the range reached
// closely enough that it is not a narrower range.
TEST_F(LoadingBarTest, TheRateStaysWithinHalfToTwoPerSecond) {
  LoadingMana& bar = ShowGameBar(1000.0f);
  float lowest = 10.0f, highest = 0.0f;
  for (int i = 0; i < 2000; ++i) {
    Tick();
    ASSERT_GE(bar.speed, 0.5f);
    ASSERT_LE(bar.speed, 2.0f);
    lowest = std::min(lowest, bar.speed);
    highest = std::max(highest, bar.speed);
  }
  EXPECT_LT(lowest, 0.52f);
  EXPECT_GT(highest, 1.98f);
  EXPECT_EQ(gameplayLoads, 0);
}

// The home bar's spinner: -500 degrees per second, in short and long frames alike, while the
// bar fills and once it is full.
TEST_F(LoadingBarTest, TheHomeSpinnerTurnsClockwiseAtFiveHundredDegreesPerSecond) {
  LoadingHome& bar = ShowHomeBar(1000.0f, /*keep=*/true);
  platform::Transform& spinner = bar.load->GetTransform();
  for (const float frame : {1.0f / 64, 0.125f, 1.0f / 64}) {
    const float before = spinner.LocalEuler().z;
    rt().Frame(frame);
    EXPECT_NEAR(screens_test::TurnBetween(before, spinner.LocalEuler().z), -500.0f * frame, 1e-3f) << frame;
  }
  // Full: it still turns (the load is then asked for, which ends the scene).
  bar.currentTime = bar.timeLoad;
  bar.imgFill->SetFillAmount(1.0f);
  const float before = spinner.LocalEuler().z;
  Tick();
  EXPECT_NEAR(screens_test::TurnBetween(before, spinner.LocalEuler().z), -500.0f * kTick, 1e-3f);
  EXPECT_EQ(homeLoads, 1);
}

}  // namespace
