// Campaign: the frame in which level 10's line-up (31 items and 15 fighters, 46 placements)
// is built, in the gameplay scene in campaign mode, headless at 60 frames a second: the stage
// loader places level 10's own template (its scenery, builder and 15 spawn points), and
// frames run until the Right roster fills; the wall time of that frame is
// campaign-build-frame-ms (best of a few runs), printed last. Goal: under 16.7 ms, one frame
// at 60 a second.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "bench_game.h"
#include "platform/random.h"
#include "platform/scene/runtime.h"
#include "sandbox/game_controller.h"

namespace {

constexpr int kLevel10 = 9;
constexpr int kRuns = 5;
constexpr int kMaxFrames = 120;

struct Result {
  double buildFrameMs = 0;
  std::size_t placed = 0;
};

Result RunBuild(const std::filesystem::path& dataDir) {
  platform::Random::Seed(1);
  auto runtime = bench_support::MakeGameplay(dataDir, kLevel10);  // the level template stands
  game::GameController* books = game::GameController::Instance();

  Result result;
  for (int frame = 0; frame < kMaxFrames && books->listObject_Right.empty(); ++frame) {
    const auto start = std::chrono::steady_clock::now();
    runtime->Frame(1.0f / 60.0f);
    result.buildFrameMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }
  result.placed = books->listObject_Right.size();
  return result;
}

}  // namespace

int main() {
  const bench_support::BenchDataDir folder("limbclash-bench-campaign");
  const std::filesystem::path& dataDir = folder.Path();
  double best = 1e30;
  std::size_t placed = 0;
  for (int i = 0; i < kRuns; ++i) {
    const Result r = RunBuild(dataDir);
    best = std::min(best, r.buildFrameMs);
    placed = r.placed;
  }
  std::printf("campaign-build-placements: %zu\n", placed);
  std::printf("campaign-build-frame-ms: %.2f\n", best);
  return 0;
}
