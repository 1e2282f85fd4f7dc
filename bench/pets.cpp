// Pets: the tap path in the gameplay scene on map1 with 15 units a side, headless at 60
// frames a second: five bare-handed fighters tapped first (a fighter tap is refused once a
// side holds 15 units, and mounts and pets count), then the Creatures tab, the four mounts
// each within the mount search's 15 units of a fighter, then the six pets, each with a tap
// on either half, then Battle, until a win panel shows (or 120 s of battle). Timed from the
// first click to the win panel: battle-pets-realtime-x (simulated seconds per wall second)
// and battle-pets-worst-frame-ms (the slowest single frame), printed last.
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
constexpr float kMountFront = 10.0f;     // the last fighter stands at 8.4: every mount is in reach
constexpr float kPetFront = 18.0f;
constexpr float kCreatureSpacing = 2.0f;
constexpr int kRuns = 3;  // best of, the machine is shared

bench_support::TappedBattle RunPetBattle(const std::filesystem::path& dataDir) {
  platform::Random::Seed(1);
  auto runtime = bench_support::MakeSandboxGameplay(dataDir);

  bench_support::TapPlayer player(*runtime);
  player.Click("Ragdoll_Xam");
  player.TapBothHalves(kFighters, kFighterFront, kFighterSpacing, kTapHeight);
  player.Click("TabCreatures");
  player.PlaceEachOnBothHalves({"Pet_Horse", "Pet_Camel", "Pet_Elephants", "Pet_Ducati"}, kMountFront,
                               kCreatureSpacing, kTapHeight);
  player.PlaceEachOnBothHalves({"Pet_Dragon", "Pet_Wolf", "Pet_Saber", "Pet_Eagle", "Pet_Toilet1", "Pet_Toilet3"},
                               kPetFront, kCreatureSpacing, kTapHeight);
  return bench_support::PlayTappedBattle(player, kLimitSeconds);
}

}  // namespace

int main() {
  const bench_support::BenchDataDir folder("limbclash-bench-pets");
  const std::filesystem::path& dataDir = folder.Path();
  bench_support::ReportBestOf("battle-pets", kRuns, [&] { return RunPetBattle(dataDir); });
  return 0;
}
