// The Panzer played as a player plays it: three bare-handed Ragdolls tapped onto one side,
// the Machines tab, the Panzer's button, a tap 25 units off on the other side, Battle. It
// drives at them, stops in range with its motors at 0, its shells hurt them, and it wins
// most fixed seeds; the mirrored line-up works the other way.
#include <gtest/gtest.h>

#include <string>

#include "machine_scenario.h"
#include "machines/machine_manager.h"
#include "platform/random.h"

namespace machines_test {
namespace {

using game::CharacterController;
using game::MachineManager;
using game::Side;

constexpr float kDropHeight = 3.0f;
constexpr float kGap = 25.0f;          // from the Panzer to the first Ragdoll
constexpr float kBattleCap = 90.0f;    // seconds of battle before a run counts as lost
#if defined(__SANITIZE_ADDRESS__)
constexpr int kSeeds = 5, kWinsNeeded = 3;
#else
constexpr int kSeeds = 20, kWinsNeeded = 12;
#endif

class PanzerScenario : public MachineScenario {
 protected:
  CharacterController* PlaceRagdoll(float x) {
    Click(ButtonNamed("TabFighters"));
    Click(ButtonNamed("Ragdoll_Xam"));
    Tap({x, kDropHeight});
    const auto& roster = controller->Roster(x < 0 ? Side::Left : Side::Right);
    if (roster.empty() || !roster.back()) return nullptr;
    return roster.back()->GetInChildren<CharacterController>();
  }
  MachineManager* PlacePanzer(float x) {
    Click(ButtonNamed("TabMachines"));
    platform::Object& button = ButtonNamed("MC_Paner");
    DragIntoView(button);
    Click(button);
    Tap({x, kDropHeight});
    const auto& roster = controller->Roster(x < 0 ? Side::Left : Side::Right);
    if (roster.empty() || !roster.back()) return nullptr;
    return roster.back()->Get<MachineManager>();
  }

  // One run: the Panzer on the `panzerLeft` side. Returns whether its side won.
  struct Run {
    bool won = false;
    bool drove = false;        // its motors turned toward the enemy
    bool stopped = false;      // once in range, its motors at 0
    bool hurt = false;         // a Ragdoll lost health while the Panzer stood
  };
  Run Play(bool panzerLeft) {
    Run run;
    const float sign = panzerLeft ? 1.0f : -1.0f;  // toward the Ragdolls
    const float panzerX = -sign * 12.0f;
    std::vector<platform::Ref<CharacterController>> ragdolls;
    for (int n = 0; n < 3; ++n) {
      CharacterController* placed = PlaceRagdoll(panzerX + sign * (kGap + 1.5f * static_cast<float>(n)));
      if (placed) ragdolls.emplace_back(placed);
    }
    StepSeconds(0.5f);
    MachineManager* placed = PlacePanzer(panzerX);
    if (!placed || ragdolls.size() != 3) return run;
    const platform::Ref<MachineManager> panzer(placed);
    StepSeconds(0.5f);
    float before = 0;
    for (const auto& r : ragdolls) before += r ? Health(*r) : 0;
    Click(ButtonNamed("BtnBattle"));
    const Side enemySide = panzerLeft ? Side::Right : Side::Left;
    const Side ownSide = panzerLeft ? Side::Left : Side::Right;
    const int frames = static_cast<int>(kBattleCap / kFrame);
    for (int f = 0; f < frames; ++f) {
      Step();
      if (panzer && !panzer->wheel_Panzer.empty()) {
        const float motor = panzer->jointMotor.motorSpeed;
        if (motor * sign > 0.0f) run.drove = true;
        if (run.drove && motor == 0.0f && panzer->Enemy &&
            panzer->DistanceTo(*panzer->Enemy) <= panzer->farValue) {
          run.stopped = true;
        }
      }
      if (!run.hurt) {
        float now = 0;
        for (const auto& r : ragdolls) now += r ? Health(*r) : 0;
        run.hurt = now < before;
      }
      if (controller->Count(enemySide) <= 0 || controller->Count(ownSide) <= 0) break;
    }
    run.won = controller->Count(enemySide) <= 0 && controller->Count(ownSide) > 0;
    return run;
  }
};

TEST_F(PanzerScenario, ALeftPanzerDrivesStopsInRangeAndBeatsThreeRagdollsOnMostSeeds) {
  int wins = 0;
  for (int seed = 0; seed < kSeeds; ++seed) {
    SCOPED_TRACE(seed);
    platform::Random::Seed(static_cast<std::uint64_t>(1000 + seed));
    const Run run = Play(true);
    EXPECT_TRUE(run.drove) << "it drove at them";
    EXPECT_TRUE(run.stopped) << "it stopped in range with its motors at 0";
    EXPECT_TRUE(run.hurt) << "its shells hurt them";
    wins += run.won ? 1 : 0;
    Click(ButtonNamed("BtnReset"));
    Step();
  }
  EXPECT_GE(wins, kWinsNeeded) << wins << " of " << kSeeds;
}

TEST_F(PanzerScenario, TheMirroredRunWorksTheOtherWay) {
  platform::Random::Seed(77);
  const Run run = Play(false);
  EXPECT_TRUE(run.drove);
  EXPECT_TRUE(run.stopped);
  EXPECT_TRUE(run.hurt);
}

}  // namespace
}  // namespace machines_test
