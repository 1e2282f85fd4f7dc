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
const char* const kMountButtons[] = {"Pet_Horse", "Pet_Camel", "Pet_Elephants", "Pet_Ducati"};
const char* const kPetButtons[] = {"Pet_Dragon", "Pet_Wolf",    "Pet_Saber",
                                   "Pet_Eagle",  "Pet_Toilet1", "Pet_Toilet3"};

// Presses each button and taps either half at `front`, `front` + spacing, ...
template <std::size_t N>
void PlaceEach(bench_support::TapPlayer& player, const char* const (&buttons)[N], float front) {
  for (std::size_t n = 0; n < N; ++n) {
    player.Press(buttons[n]);
    const float offset = front + kCreatureSpacing * static_cast<float>(n);
    player.Tap({-offset, kTapHeight});
    player.Tap({offset, kTapHeight});
  }
}

bench_support::TappedBattle RunPetBattle(const std::filesystem::path& dataDir) {
  platform::Random::Seed(1);
  auto runtime = bench_support::MakeSandboxGameplay(dataDir);

  bench_support::TapPlayer player(*runtime);
  player.Click("Ragdoll_Xam");
  for (int n = 0; n < kFighters; ++n) {
    const float offset = kFighterFront + kFighterSpacing * static_cast<float>(n);
    player.Tap({-offset, kTapHeight});
    player.Tap({offset, kTapHeight});
  }
  player.Click("TabCreatures");
  PlaceEach(player, kMountButtons, kMountFront);
  PlaceEach(player, kPetButtons, kPetFront);
  return bench_support::PlayTappedBattle(player, kLimitSeconds);
}

}  // namespace

int main() {
  const std::filesystem::path dataDir = std::filesystem::temp_directory_path() / "limbclash-bench-pets";
  std::filesystem::create_directories(dataDir);
  bench_support::ReportBestOf("battle-pets", kRuns, [&] { return RunPetBattle(dataDir); });
  std::filesystem::remove_all(dataDir);
  return 0;
}
