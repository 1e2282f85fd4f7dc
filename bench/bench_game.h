// The game as the benchmarks start it: a headless runtime with the engine services and
// every registered scene and template, and a long plain floor at y = 0.
#pragma once

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <system_error>

#include "app/game_setup.h"
#include "core/game_data.h"
#include "core/root_manager.h"
#include "core/layers.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/physics/box_collider.h"
#include "platform/render/camera.h"
#include "platform/scene/object.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "sandbox/game_controller.h"
#include "sandbox/gameplay_scene.h"
#include "bench_support.h"
#include "platform/scene/runtime.h"

namespace bench_support {

// One benchmark program's own data folder under the system's temporary folder: made when the
// program starts, removed with all it holds when it ends.
class BenchDataDir {
 public:
  explicit BenchDataDir(const std::string& name) : path_(std::filesystem::temp_directory_path() / name) {
    std::filesystem::create_directories(path_);
  }
  ~BenchDataDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  BenchDataDir(const BenchDataDir&) = delete;
  BenchDataDir& operator=(const BenchDataDir&) = delete;
  [[nodiscard]] const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

inline std::unique_ptr<platform::Runtime> MakeGameOnAFloor(const std::filesystem::path& dataDir) {
  auto runtime = std::make_unique<platform::Runtime>();
  runtime->SetDataDir(dataDir.string());
  platform::InstallEngineServices(*runtime, platform::EngineOptions{});
  game::RegisterGame(*runtime);
  platform::Object* floor = runtime->CreateObject("Ground");
  floor->SetTag(game::kTagGround);
  floor->SetLayer(game::kLayerGround);
  floor->GetTransform().SetPosition2D({0.0f, -0.5f});
  floor->Add<platform::BoxCollider>(platform::Vec2(400.0f, 1.0f));
  return runtime;
}

// The gameplay scene driven through the input service, a frame per press and release.
class TapPlayer {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;  // seconds of every frame it runs

  explicit TapPlayer(platform::Runtime& runtime) : rt_(runtime) {}

  void Frame() {
    clock_.Time([&] { rt_.Frame(kFrame); });
    simulated_ += kFrame;
  }
  void Press(platform::Vec2 screen) {
    platform::Input& input = *rt_.GetService<platform::Input>();
    input.PressMouse(0, screen);
    Frame();
    input.ReleaseMouse(0, screen);
    Frame();
  }
  void Click(const char* button) {
    platform::Object* found = rt_.FindByName(button);
    if (!found) return;
    platform::Vec2 corners[4];
    found->Get<platform::RectTransform>()->ScreenCorners(corners);
    Press((corners[0] + corners[2]) * 0.5f);
  }
  // A button that may sit scrolled out of its page: its own click, as a press over it gives.
  void Press(const char* button) {
    platform::Object* found = rt_.FindByName(button);
    if (!found) return;
    if (auto* b = found->Get<platform::Button>()) b->Click();
    Frame();
  }
  void Tap(platform::Vec2 world) {
    const platform::Vec3 screen = platform::Camera::Main(rt_)->WorldToScreen({world.x, world.y, 0});
    Press({screen.x, screen.y});
  }
  // `count` mirrored pairs of taps, `height` above the floor: at -x and +x for
  // x = front, front + spacing, ...
  void TapBothHalves(int count, float front, float spacing, float height) {
    for (int n = 0; n < count; ++n) {
      const float offset = front + spacing * static_cast<float>(n);
      Tap({-offset, height});
      Tap({offset, height});
    }
  }
  // Each button pressed in turn and placed once on either half, one step further out each.
  void PlaceEachOnBothHalves(std::initializer_list<const char*> buttons, float front, float spacing, float height) {
    float offset = front;
    for (const char* button : buttons) {
      Press(button);
      TapBothHalves(1, offset, spacing, height);
      offset += spacing;
    }
  }

  [[nodiscard]] float Simulated() const { return simulated_; }
  [[nodiscard]] const bench_support::FrameClock& Clock() const { return clock_; }

 private:
  platform::Runtime& rt_;
  bench_support::FrameClock clock_;
  float simulated_ = 0;
};

// The gameplay scene for a returning player (every fighter button free), loaded and through
// its first frame, ready for taps: campaign level `campaignLevel` (0 is level 1), reached in
// order, or with -1 sandbox mode on map1.
inline std::unique_ptr<platform::Runtime> MakeGameplay(const std::filesystem::path& dataDir, int campaignLevel) {
  auto runtime = std::make_unique<platform::Runtime>();
  runtime->SetDataDir(dataDir.string());
  platform::InstallEngineServices(*runtime, platform::EngineOptions{});
  game::RegisterGame(*runtime);
  game::CreateRootManager(*runtime)->Get<game::RootManager>()->isCampaigns = campaignLevel >= 0;
  game::GameData::SetMapIndex(0);
  game::GameData::SetTutorial(1);
  if (campaignLevel >= 0) {
    game::GameData::SetLevelCurrent(campaignLevel);
    game::GameData::SetLevelUnlock(campaignLevel);
  }
  runtime->LoadSceneNow(game::kGameplayScene);
  runtime->Frame(1.0f / 60.0f);
  return runtime;
}

// The gameplay scene in sandbox mode on map1, as MakeGameplay makes it.
inline std::unique_ptr<platform::Runtime> MakeSandboxGameplay(const std::filesystem::path& dataDir) {
  return MakeGameplay(dataDir, -1);
}

// What a tapped battle gave: timed from the first click to the win panel (or the limit).
struct TappedBattle {
  float simulated = 0;  // seconds from the first click
  double wall = 0;
  double worstFrame = 0;
  bool decided = false;
  int placedLeft = 0, placedRight = 0;
};

// Lets what was tapped land, notes the sides' counts, clicks Battle and plays until a win
// panel shows or `limitSeconds` of battle have passed.
inline TappedBattle PlayTappedBattle(TapPlayer& player, float limitSeconds) {
  game::GameController* books = game::GameController::Instance();
  for (int f = 0; f < 30; ++f) player.Frame();  // they land
  TappedBattle result;
  result.placedLeft = books->value_Left;
  result.placedRight = books->value_Right;
  player.Click("BtnBattle");
  const float battleStart = player.Simulated();
  const auto won = [&] { return books->panelGreenWin->ActiveSelf() || books->panelRedWin->ActiveSelf(); };
  while (!won() && player.Simulated() - battleStart < limitSeconds) player.Frame();
  result.decided = won();
  result.simulated = player.Simulated();
  result.wall = player.Clock().TotalSeconds();
  result.worstFrame = player.Clock().WorstFrameSeconds();
  return result;
}

// Plays `battle` `runs` times (the machine is shared: best of) and prints its figures as
// `<name>-...`, the realtime factor and the worst frame last.
inline void ReportBestOf(const std::string& name, int runs, const std::function<TappedBattle()>& battle) {
  TappedBattle best;
  double bestRealtime = 0, bestWorst = 1e30;
  for (int i = 0; i < runs; ++i) {
    const TappedBattle r = battle();
    const double realtime = r.simulated / r.wall;
    if (realtime > bestRealtime) {
      bestRealtime = realtime;
      best = r;
    }
    bestWorst = std::min(bestWorst, r.worstFrame);
  }
  const char* n = name.c_str();
  std::printf("%s-placed: %d against %d\n", n, best.placedLeft, best.placedRight);
  std::printf("%s-simulated-seconds: %.1f\n", n, best.simulated);
  std::printf("%s-decided: %s\n", n, best.decided ? "yes (win panel)" : "no (time limit)");
  std::printf("%s-realtime-x: %.1f\n", n, bestRealtime);
  std::printf("%s-worst-frame-ms: %.2f\n", n, bestWorst * 1000.0);
}

}  // namespace bench_support
