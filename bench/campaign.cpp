// Campaign: the frame in which level 10's line-up (31 items and 15 fighters, 46 placements)
// is built, in the gameplay scene on map1, headless at 60 frames a second. A level root with
// its builder and 15 spawn points on the Right half is added, and frames run until the
// Right roster fills; the wall time of that frame is campaign-build-frame-ms (best of a few
// runs), printed last. Goal: under 16.7 ms, one frame at 60 a second.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_game.h"
#include "campaign/campain_manager.h"
#include "platform/random.h"
#include "platform/scene/runtime.h"
#include "sandbox/game_controller.h"
#include "sandbox/templates.h"

namespace {

constexpr int kLevel10 = 9;
constexpr int kPoints = 15;
constexpr float kFirstPoint = 3.0f;  // world x of point 0
constexpr float kSpacing = 1.5f;
constexpr float kHeight = 2.0f;
constexpr int kRuns = 5;
constexpr int kMaxFrames = 120;

struct Result {
  double buildFrameMs = 0;
  std::size_t placed = 0;
};

Result RunBuild(const std::filesystem::path& dataDir) {
  platform::Random::Seed(1);
  auto runtime = bench_support::MakeSandboxGameplay(dataDir);
  game::GameController* books = game::GameController::Instance();
  platform::Object* root = runtime->CreateObject("level10");
  auto* builder = root->Add<game::CampainManager>();
  builder->level = static_cast<game::CampaignLevel>(kLevel10);
  builder->effect_Spawn = game::TemplateRef(game::kSpawnEffectTemplate);
  std::vector<platform::Ref<platform::Object>> points;
  for (int i = 0; i < kPoints; ++i) {
    platform::Object* point = runtime->CreateObject("Point" + std::to_string(i), root);
    point->GetTransform().SetPosition({kFirstPoint + kSpacing * static_cast<float>(i), kHeight, 0.0f});
    points.emplace_back(point);
  }
  builder->SetPointSpawn(std::move(points));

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
  const std::filesystem::path dataDir = std::filesystem::temp_directory_path() / "limbclash-bench-campaign";
  std::filesystem::create_directories(dataDir);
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
