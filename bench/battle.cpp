// Battle: 15 against 15 bare-handed fighters of all four kinds, headless at 60 frames a
// second, timed two ways:
//   - placed directly on a plain floor, from the Battle button to the death of one side's
//     last fighter (or a time limit): battle-realtime-x and battle-worst-frame-ms;
//   - the full tap path in the gameplay scene on map1: fighter buttons clicked and each
//     fighter placed by a tap on its arena half (TouchLR), the Battle button clicked, until
//     a win panel shows (or a time limit); timed from the first click to the win panel:
//     battle-taps-realtime-x and battle-taps-worst-frame-ms;
//   - the same tap path with guns: after the fighters land, the Ranged tab is opened and a
//     Machine, Rifle, ShotgunAuto or Shotgun (by turns) is tapped in front of every fighter,
//     each takes its gun up, then Battle: battle-guns-realtime-x and battle-guns-worst-frame-ms;
//   - the same with dual machine guns: an m249 tapped in front of every fighter, each takes it
//     up into both hands: battle-dualguns-realtime-x and battle-dualguns-worst-frame-ms.
// realtime-x is simulated seconds per wall second, worst-frame-ms the slowest single frame
// in wall milliseconds. The tap path's figures are the headlines, printed last.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "bench_support.h"
#include "core/game_data.h"
#include "app/game_setup.h"
#include "core/layers.h"
#include "core/root_manager.h"
#include "fighter/character_controller.h"
#include "fighter/templates.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/physics/box_collider.h"
#include "platform/random.h"
#include "platform/render/camera.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "sandbox/game_controller.h"
#include "sandbox/game_manager.h"
#include "sandbox/gameplay_scene.h"
#include "bench_game.h"

namespace {

constexpr int kPerSide = 15;
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kLimitSeconds = 240.0f;  // a battle that drags on is cut here
constexpr float kSpacing = 3.0f;         // world units between fighters of a side
constexpr float kFrontGap = 8.0f;        // world units between the two front fighters
constexpr int kRuns = 3;                 // best of, the machine is shared

const game::FighterKind kKinds[] = {game::FighterKind::Ragdoll, game::FighterKind::Android, game::FighterKind::Bambo,
                                    game::FighterKind::Bone};
// The tap path: the fighter buttons in kKinds order, and where the taps land (world units,
// inside the gameplay view): the n-th fighter of a side kTapFront + n * kTapSpacing from the
// middle, a little above the floor.
const char* const kKindButtons[] = {"Ragdoll_Xam", "Android_Xam", "Bambo_Xam", "Bone_Xam"};
constexpr float kTapFront = 3.0f;
constexpr float kTapSpacing = 1.35f;
constexpr float kTapHeight = 1.0f;

struct Result {
  float simulated = 0;     // seconds of battle
  double wall = 0;         // seconds
  double worstFrame = 0;   // seconds
  int deadLeft = 0, deadRight = 0;
  bool decided = false;    // one side lost its last fighter
  int placedLeft = 0, placedRight = 0;  // units counted when Battle was pressed
  int armed = 0;                        // fighters holding a gun when Battle was pressed
};

Result RunBattle(const std::filesystem::path& dataDir) {
  platform::Random::Seed(1);
  auto runtime = bench_support::MakeGameOnAFloor(dataDir);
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
  bench_support::FrameClock clock;
  manager->Btn_Battle();
  while (result.simulated < kLimitSeconds) {
    clock.Time([&] { runtime->Frame(kFrame); });
    result.simulated += kFrame;
    result.deadLeft = dead(left);
    result.deadRight = dead(right);
    if (result.deadLeft == kPerSide || result.deadRight == kPerSide) {
      result.decided = true;
      break;
    }
  }
  result.wall = clock.TotalSeconds();
  result.worstFrame = clock.WorstFrameSeconds();
  return result;
}

// The gun buttons the gun battle taps, by turns, and the dual-gun battle's.
const char* const kGunButtons[] = {"Rang_Machine", "Rang_Rifle", "Rang_ShotgunAuto", "Rang_Shotgun"};
const char* const kDualGunButtons[] = {"Rang_M249"};
constexpr float kGunAhead = 0.6f;      // world units a gun lands in front of its fighter
constexpr float kPickUpSeconds = 6.0f; // the fighters walk to their guns and take them up

Result RunTapBattle(const std::filesystem::path& dataDir, std::span<const char* const> gunButtons) {
  platform::Random::Seed(1);
  auto runtime = bench_support::MakeSandboxGameplay(dataDir);
  game::GameController* books = game::GameController::Instance();

  // The fighters of each kind, both sides, after a press on the kind's button.
  bench_support::TapPlayer player(*runtime);
  for (int kind = 0; kind < 4; ++kind) {
    player.Click(kKindButtons[kind]);
    for (int n = 0; n < kPerSide; ++n) {
      const float offset = kTapFront + kTapSpacing * static_cast<float>(n);
      if (n % 4 == kind) player.Tap({-offset, kTapHeight});
      if ((n + 1) % 4 == kind) player.Tap({offset, kTapHeight});
    }
  }
  for (int f = 0; f < 30; ++f) player.Frame();  // they land
  if (!gunButtons.empty()) {
    player.Click("TabRanged");
    const int kinds = static_cast<int>(gunButtons.size());
    for (int gun = 0; gun < kinds; ++gun) {
      player.Press(gunButtons[static_cast<std::size_t>(gun)]);
      for (int n = gun; n < kPerSide; n += kinds) {
        const float offset = kTapFront + kTapSpacing * static_cast<float>(n) - kGunAhead;
        player.Tap({-offset, kTapHeight});
        player.Tap({offset, kTapHeight});
      }
    }
    for (float t = 0; t < kPickUpSeconds; t += kFrame) player.Frame();
  }
  Result result;
  result.placedLeft = books->value_Left;
  result.placedRight = books->value_Right;
  for (const game::CharacterController* f : runtime->FindAll<game::CharacterController>()) result.armed += f->ranged ? 1 : 0;
  player.Click("BtnBattle");
  const auto won = [&] { return books->panelGreenWin->ActiveSelf() || books->panelRedWin->ActiveSelf(); };
  while (!won() && player.Simulated() < kLimitSeconds) player.Frame();
  result.decided = won();
  result.simulated = player.Simulated();
  result.wall = player.Clock().TotalSeconds();
  result.worstFrame = player.Clock().WorstFrameSeconds();
  result.deadLeft = kPerSide - books->value_Left;
  result.deadRight = kPerSide - books->value_Right;
  return result;
}

// The best realtime factor and the best worst frame of kRuns runs.
struct Best {
  Result result;
  double realtime = 0;
  double worstFrame = 1e30;
};
template <class Run>
Best BestOf(Run&& run) {
  Best best;
  for (int i = 0; i < kRuns; ++i) {
    const Result r = run();
    const double realtime = r.simulated / r.wall;
    if (realtime > best.realtime) {
      best.realtime = realtime;
      best.result = r;
    }
    best.worstFrame = std::min(best.worstFrame, r.worstFrame);
  }
  return best;
}

}  // namespace

int main() {
  const bench_support::BenchDataDir folder("limbclash-bench-battle");
  const std::filesystem::path& dataDir = folder.Path();
  const Best direct = BestOf([&] { return RunBattle(dataDir); });
  const Best taps = BestOf([&] { return RunTapBattle(dataDir, {}); });
  const Best guns = BestOf([&] { return RunTapBattle(dataDir, kGunButtons); });
  const Best dual = BestOf([&] { return RunTapBattle(dataDir, kDualGunButtons); });
  std::printf("fighters: %d against %d\n", kPerSide, kPerSide);
  std::printf("battle-simulated-seconds: %.1f\n", direct.result.simulated);
  std::printf("battle-decided: %s\n", direct.result.decided ? "yes" : "no (time limit)");
  std::printf("battle-dead-left: %d\n", direct.result.deadLeft);
  std::printf("battle-dead-right: %d\n", direct.result.deadRight);
  std::printf("battle-taps-placed: %d against %d\n", taps.result.placedLeft, taps.result.placedRight);
  std::printf("battle-taps-simulated-seconds: %.1f\n", taps.result.simulated);
  std::printf("battle-taps-decided: %s\n", taps.result.decided ? "yes (win panel)" : "no (time limit)");
  std::printf("battle-taps-units-gone-left: %d\n", taps.result.deadLeft);
  std::printf("battle-taps-units-gone-right: %d\n", taps.result.deadRight);
  std::printf("battle-realtime-x: %.1f\n", direct.realtime);
  std::printf("battle-worst-frame-ms: %.2f\n", direct.worstFrame * 1000.0);
  std::printf("battle-taps-realtime-x: %.1f\n", taps.realtime);
  std::printf("battle-taps-worst-frame-ms: %.2f\n", taps.worstFrame * 1000.0);
  std::printf("battle-guns-armed: %d of %d\n", guns.result.armed, 2 * kPerSide);
  std::printf("battle-guns-simulated-seconds: %.1f\n", guns.result.simulated);
  std::printf("battle-guns-decided: %s\n", guns.result.decided ? "yes (win panel)" : "no (time limit)");
  std::printf("battle-guns-realtime-x: %.1f\n", guns.realtime);
  std::printf("battle-guns-worst-frame-ms: %.2f\n", guns.worstFrame * 1000.0);
  std::printf("battle-dualguns-armed: %d of %d\n", dual.result.armed, 2 * kPerSide);
  std::printf("battle-dualguns-simulated-seconds: %.1f\n", dual.result.simulated);
  std::printf("battle-dualguns-decided: %s\n", dual.result.decided ? "yes (win panel)" : "no (time limit)");
  std::printf("battle-dualguns-realtime-x: %.1f\n", dual.realtime);
  std::printf("battle-dualguns-worst-frame-ms: %.2f\n", dual.worstFrame * 1000.0);
  return 0;
}
