// Machines: the tap path in the gameplay scene on map1 with one war machine of every kind
// and five bare-handed fighters a side, headless at 60 frames a second. The fighters are
// tapped first (a fighter tap is refused once a side holds 15 units, and machines count),
// then the Machines tab and each machine's button with a tap on either half, then Battle,
// until a win panel shows (or 120 s of battle). Timed from the first click to the win panel:
// battle-machines-realtime-x (simulated seconds per wall second) and
// battle-machines-worst-frame-ms (the slowest single frame), printed last.
#include <filesystem>
#include <memory>

#include "bench_game.h"
#include "platform/random.h"
#include "platform/scene/runtime.h"

namespace {

constexpr int kFighters = 5;             // a side
constexpr float kLimitSeconds = 120.0f;  // of battle
constexpr float kTapHeight = 3.0f;       // world units above the floor
constexpr float kFighterFront = 3.0f;    // the first fighter from the middle
constexpr float kFighterSpacing = 1.35f;
constexpr float kMachineFront = 11.0f;   // the first machine from the middle
constexpr float kMachineSpacing = 2.0f;  // a side's machines pass through each other
constexpr int kRuns = 3;                 // best of, the machine is shared

bench_support::TappedBattle RunMachineBattle(const std::filesystem::path& dataDir) {
  platform::Random::Seed(1);
  auto runtime = bench_support::MakeSandboxGameplay(dataDir);

  bench_support::TapPlayer player(*runtime);
  player.Click("Ragdoll_Xam");
  player.TapBothHalves(kFighters, kFighterFront, kFighterSpacing, kTapHeight);
  player.Click("TabMachines");
  player.PlaceEachOnBothHalves({"MC_Ballisa", "MC_Trebuechet", "MC_Canon", "MC_Hwacha", "MC_Paner", "MC_Terminator",
                                "MC_Drone", "MC_Robot"},
                               kMachineFront, kMachineSpacing, kTapHeight);
  return bench_support::PlayTappedBattle(player, kLimitSeconds);
}

}  // namespace

int main() {
  const bench_support::BenchDataDir folder("limbclash-bench-machines");
  const std::filesystem::path& dataDir = folder.Path();
  bench_support::ReportBestOf("battle-machines", kRuns, [&] { return RunMachineBattle(dataDir); });
  return 0;
}
