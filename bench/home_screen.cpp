// The way from the splash to the home screen as a player meets it: the splash scene runs its
// course frame by frame (60 a second, in real time) until its timeline loads the home scene,
// then the home screen runs a second. Every frame is timed on the wall clock; the figures
// are the frame that builds the home screen and the slowest frame of each screen (the goal
// is 50 ms at most for each, so the spinner never stops and home shows on time).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include "bench_support.h"
#include "app/game_setup.h"
#include "platform/engine.h"
#include "platform/scene/runtime.h"
#include "screens/screen_scenes.h"

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr int kMaxSplashFrames = 60 * 10;  // the splash hands over at 4 s; give up at 10
constexpr int kHomeFrames = 60;

}  // namespace

int main() {
  const std::filesystem::path dataDir = std::filesystem::temp_directory_path() / "limbclash_bench_home";
  std::filesystem::remove_all(dataDir);
  std::filesystem::create_directories(dataDir);

  platform::Runtime runtime;
  runtime.SetDataDir(dataDir.string());
  runtime.SetScreenSize(1920, 1080);
  platform::EngineOptions engine;
  engine.openSoundDevice = false;
  platform::InstallEngineServices(runtime, engine);
  game::RegisterGame(runtime);

  auto millisecondsOf = [](auto&& step) {
    const auto start = std::chrono::steady_clock::now();
    step();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  };
  const double splashBuildMs = millisecondsOf([&] { runtime.LoadSceneNow(game::kSplashScene); });

  double splashWorstMs = 0;
  double openingMs = 0;  // the frame whose end builds the home screen
  int frame = 0;
  while (frame < kMaxSplashFrames && runtime.SceneName() == game::kSplashScene) {
    const double ms = millisecondsOf([&] { runtime.Frame(kFrameSeconds); });
    ++frame;
    // Paced like the window's 60 frames a second, so work the splash hands to another
    // thread has the time the player would give it.
    std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(std::max(0.0, kFrameSeconds * 1000.0 - ms)));
    if (runtime.SceneName() == game::kHomeScene) {
      openingMs = ms;
    } else {
      splashWorstMs = std::max(splashWorstMs, ms);
    }
  }
  if (runtime.SceneName() != game::kHomeScene) {
    std::printf("the splash never loaded the home screen\n");
    return 1;
  }
  const double homeShownSeconds = static_cast<double>(frame) * kFrameSeconds;
  bench_support::FrameClock home;
  for (int i = 0; i < kHomeFrames; ++i) home.Time([&] { runtime.Frame(kFrameSeconds); });

  std::filesystem::remove_all(dataDir);
  std::printf("splash-build-ms: %.1f\n", splashBuildMs);
  std::printf("home-shown-s: %.2f\n", homeShownSeconds);
  std::printf("splash-worst-frame-ms: %.1f\n", splashWorstMs);
  std::printf("home-worst-frame-ms: %.1f\n", home.WorstFrameSeconds() * 1000.0);
  std::printf("home-first-frame-ms: %.1f\n", openingMs);
  return 0;
}
