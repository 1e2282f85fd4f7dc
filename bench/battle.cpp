// Battle: 15 against 15 bare-handed fighters of all four kinds, headless at 60 frames a
// second, from the Battle button to the death of one side's last fighter (or a time limit).
// Headlines, last: battle-realtime-x (simulated seconds per wall second) and
// battle-worst-frame-ms (the slowest single frame, wall milliseconds).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "core/game_setup.h"
#include "core/layers.h"
#include "fighter/character_controller.h"
#include "fighter/templates.h"
#include "platform/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/random.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"
#include "sandbox/game_controller.h"
#include "sandbox/game_manager.h"

namespace {

constexpr int kPerSide = 15;
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kLimitSeconds = 240.0f;  // a battle that drags on is cut here
constexpr float kSpacing = 3.0f;         // world units between fighters of a side
constexpr float kFrontGap = 8.0f;        // world units between the two front fighters
constexpr int kRuns = 3;                 // best of, the machine is shared

const game::FighterKind kKinds[] = {game::FighterKind::Ragdoll, game::FighterKind::Android, game::FighterKind::Bambo,
                                    game::FighterKind::Bone};

struct Result {
  float simulated = 0;     // seconds of battle
  double wall = 0;         // seconds
  double worstFrame = 0;   // seconds
  int deadLeft = 0, deadRight = 0;
  bool decided = false;    // one side lost its last fighter
};

Result RunBattle(const std::filesystem::path& dataDir) {
  platform::Random::Seed(1);
  auto runtime = std::make_unique<platform::Runtime>();
  runtime->SetDataDir(dataDir.string());
  platform::InstallEngineServices(*runtime, platform::EngineOptions{});
  game::RegisterGame(*runtime);
  platform::Object* floor = runtime->CreateObject("Ground");
  floor->SetTag(game::kTagGround);
  floor->SetLayer(game::kLayerGround);
  floor->GetTransform().SetPosition2D({0.0f, -0.5f});
  floor->Add<platform::BoxCollider>(platform::Vec2(400.0f, 1.0f));
  platform::Object* managers = runtime->CreateObject("Managers");
  auto* manager = managers->Add<game::GameManager>();
  auto* books = managers->Add<game::GameController>();
  runtime->Frame(kFrame);

  std::vector<platform::Ref<game::CharacterController>> left, right;
  for (int n = 0; n < kPerSide; ++n) {
    const float offset = kFrontGap * 0.5f + kSpacing * static_cast<float>(n);
    for (bool isLeft : {true, false}) {
      const game::FighterKind kind = kKinds[(n + (isLeft ? 0 : 1)) % 4];
      platform::Object* root =
          runtime->Instantiate(game::FighterTemplateName(kind, isLeft), {isLeft ? -offset : offset, 0.02f, 0});
      if (isLeft) {
        books->Addpeople_Left(root, 1);
        left.emplace_back(root->Get<game::CharacterController>());
      } else {
        books->Addpeople_Right(root, 1);
        right.emplace_back(root->Get<game::CharacterController>());
      }
    }
  }
  for (int f = 0; f < 30; ++f) runtime->Frame(kFrame);  // set-up and settling

  auto dead = [](const std::vector<platform::Ref<game::CharacterController>>& side) {
    int count = 0;
    for (const auto& f : side) count += (!f || f->isDie) ? 1 : 0;
    return count;
  };
  Result result;
  manager->Btn_Battle();
  const auto start = std::chrono::steady_clock::now();
  while (result.simulated < kLimitSeconds) {
    const auto frameStart = std::chrono::steady_clock::now();
    runtime->Frame(kFrame);
    result.worstFrame = std::max(result.worstFrame,
                                 std::chrono::duration<double>(std::chrono::steady_clock::now() - frameStart).count());
    result.simulated += kFrame;
    result.deadLeft = dead(left);
    result.deadRight = dead(right);
    if (result.deadLeft == kPerSide || result.deadRight == kPerSide) {
      result.decided = true;
      break;
    }
  }
  result.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return result;
}

}  // namespace

int main() {
  const std::filesystem::path dataDir = std::filesystem::temp_directory_path() / "limbclash-bench-battle";
  std::filesystem::create_directories(dataDir);
  Result best;
  double bestRealtime = 0;
  double worstFrame = 1e30;
  for (int run = 0; run < kRuns; ++run) {
    const Result r = RunBattle(dataDir);
    const double realtime = r.simulated / r.wall;
    if (realtime > bestRealtime) {
      bestRealtime = realtime;
      best = r;
    }
    worstFrame = std::min(worstFrame, r.worstFrame);
  }
  std::filesystem::remove_all(dataDir);
  std::printf("fighters: %d against %d\n", kPerSide, kPerSide);
  std::printf("battle-simulated-seconds: %.1f\n", best.simulated);
  std::printf("battle-decided: %s\n", best.decided ? "yes" : "no (time limit)");
  std::printf("battle-dead-left: %d\n", best.deadLeft);
  std::printf("battle-dead-right: %d\n", best.deadRight);
  std::printf("battle-realtime-x: %.1f\n", bestRealtime);
  std::printf("battle-worst-frame-ms: %.2f\n", worstFrame * 1000.0);
  return 0;
}
