// Machines: the tap path in the gameplay scene on map1 with one war machine of every kind
// and five bare-handed fighters a side, headless at 60 frames a second. The fighters are
// tapped first (a fighter tap is refused once a side holds 15 units, and machines count),
// then the Machines tab and each machine's button with a tap on either half, then Battle,
// until a win panel shows (or 120 s of battle). Timed from the first click to the win panel:
// battle-machines-realtime-x (simulated seconds per wall second) and
// battle-machines-worst-frame-ms (the slowest single frame), printed last.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "bench_game.h"
#include "platform/random.h"
#include "platform/scene/runtime.h"
#include "sandbox/game_controller.h"

namespace {

constexpr int kFighters = 5;             // a side
constexpr float kLimitSeconds = 120.0f;  // of battle
constexpr float kTapHeight = 3.0f;       // world units above the floor
constexpr float kFighterFront = 3.0f;    // the first fighter from the middle
constexpr float kFighterSpacing = 1.35f;
constexpr float kMachineFront = 11.0f;   // the first machine from the middle
constexpr float kMachineSpacing = 2.0f;  // a side's machines pass through each other
constexpr int kRuns = 3;                 // best of, the machine is shared
const char* const kMachineButtons[] = {"MC_Ballisa", "MC_Trebuechet", "MC_Canon",  "MC_Hwacha",
                                       "MC_Paner",   "MC_Terminator", "MC_Drone", "MC_Robot"};

struct Result {
  float simulated = 0;  // seconds from the first click
  double wall = 0;
  double worstFrame = 0;
  bool decided = false;
  int placedLeft = 0, placedRight = 0;
};

Result RunMachineBattle(const std::filesystem::path& dataDir) {
  platform::Random::Seed(1);
  auto runtime = bench_support::MakeSandboxGameplay(dataDir);
  game::GameController* books = game::GameController::Instance();

  bench_support::TapPlayer player(*runtime);
  player.Click("Ragdoll_Xam");
  for (int n = 0; n < kFighters; ++n) {
    const float offset = kFighterFront + kFighterSpacing * static_cast<float>(n);
    player.Tap({-offset, kTapHeight});
    player.Tap({offset, kTapHeight});
  }
  player.Click("TabMachines");
  for (int n = 0; n < 8; ++n) {
    player.Press(kMachineButtons[n]);
    const float offset = kMachineFront + kMachineSpacing * static_cast<float>(n);
    player.Tap({-offset, kTapHeight});
    player.Tap({offset, kTapHeight});
  }
  for (int f = 0; f < 30; ++f) player.Frame();  // they land
  Result result;
  result.placedLeft = books->value_Left;
  result.placedRight = books->value_Right;
  player.Click("BtnBattle");
  const float battleStart = player.Simulated();
  const auto won = [&] { return books->panelGreenWin->ActiveSelf() || books->panelRedWin->ActiveSelf(); };
  while (!won() && player.Simulated() - battleStart < kLimitSeconds) player.Frame();
  result.decided = won();
  result.simulated = player.Simulated();
  result.wall = player.Clock().TotalSeconds();
  result.worstFrame = player.Clock().WorstFrameSeconds();
  return result;
}

}  // namespace

int main() {
  const std::filesystem::path dataDir = std::filesystem::temp_directory_path() / "limbclash-bench-machines";
  std::filesystem::create_directories(dataDir);
  Result best;
  double bestRealtime = 0, bestWorst = 1e30;
  for (int i = 0; i < kRuns; ++i) {
    const Result r = RunMachineBattle(dataDir);
    const double realtime = r.simulated / r.wall;
    if (realtime > bestRealtime) {
      bestRealtime = realtime;
      best = r;
    }
    bestWorst = std::min(bestWorst, r.worstFrame);
  }
  std::filesystem::remove_all(dataDir);
  std::printf("battle-machines-placed: %d against %d\n", best.placedLeft, best.placedRight);
  std::printf("battle-machines-simulated-seconds: %.1f\n", best.simulated);
  std::printf("battle-machines-decided: %s\n", best.decided ? "yes (win panel)" : "no (time limit)");
  std::printf("battle-machines-realtime-x: %.1f\n", bestRealtime);
  std::printf("battle-machines-worst-frame-ms: %.2f\n", bestWorst * 1000.0);
  return 0;
}
