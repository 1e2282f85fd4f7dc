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
const char* const kMachineButtons[] = {"MC_Ballisa", "MC_Trebuechet", "MC_Canon",  "MC_Hwacha",
                                       "MC_Paner",   "MC_Terminator", "MC_Drone", "MC_Robot"};

bench_support::TappedBattle RunMachineBattle(const std::filesystem::path& dataDir) {
  platform::Random::Seed(1);
  auto runtime = bench_support::MakeSandboxGameplay(dataDir);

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
  return bench_support::PlayTappedBattle(player, kLimitSeconds);
}

}  // namespace

int main() {
  const std::filesystem::path dataDir = std::filesystem::temp_directory_path() / "limbclash-bench-machines";
  std::filesystem::create_directories(dataDir);
  bench_support::ReportBestOf("battle-machines", kRuns, [&] { return RunMachineBattle(dataDir); });
  std::filesystem::remove_all(dataDir);
  return 0;
}
