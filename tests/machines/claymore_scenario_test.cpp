// The claymore played as a player plays it: a bare-handed Ragdoll tapped onto the Left half,
// the Machines tab, a claymore and a land mine tapped before it, three Right Ragdolls 15 units
// away, Battle. The Right fighters walk in, the claymore goes off once, those its blast
// caught die, and the Right count falls by exactly the Right fighters that died.
#include <gtest/gtest.h>

#include <vector>

#include "machine_scenario.h"
#include "machines/blast_templates.h"
#include "machines/claymore.h"
#include "platform/random.h"

namespace machines_test {
namespace {

using game::CharacterController;
using game::Side;

constexpr float kDropHeight = 3.0f;
constexpr float kRagdollX = -12.0f;
constexpr float kClaymoreX = -8.0f;
constexpr float kClaymoreY = 1.0f;  // it rests where it was tapped, just above the floor
constexpr float kMineX = -5.0f;
constexpr float kGap = 15.0f;       // from the Left Ragdoll to the first Right one
constexpr float kRightSpacing = 2.0f;
constexpr float kBattleCap = 30.0f;  // seconds
constexpr float kDeathWait = 3.0f;   // seconds after the blast for its victims to die
constexpr float kRemovalWait = 5.0f;  // a dead fighter leaves (and is counted out) 4 s after it dies

using ClaymoreScenario = MachineScenario;

TEST_F(ClaymoreScenario, RightRagdollsWalkIntoALeftClaymoreWhichGoesOffOnceAndKillsWhatItCaught) {
  platform::Random::Seed(29);
  PlaceFrom("TabFighters", "Ragdoll_Xam", {kRagdollX, kDropHeight});
  platform::Object* placed = PlaceFrom("TabMachines", "MC_Clay", {kClaymoreX, kClaymoreY});
  ASSERT_NE(placed, nullptr);
  const platform::Ref<game::Claymore> claymore(placed->Get<game::Claymore>());
  ASSERT_TRUE(claymore);
  PlaceFrom("TabMachines", "MC_Landmine", {kMineX, kDropHeight});
  ASSERT_EQ(controller->Roster(Side::Left).size(), 3u);
  PlaceFrom("TabFighters", "Ragdoll_Xam", {kRagdollX + kGap, kDropHeight});
  PlaceFrom("TabFighters", "Ragdoll_Xam", {kRagdollX + kGap + kRightSpacing, kDropHeight});
  PlaceFrom("TabFighters", "Ragdoll_Xam", {kRagdollX + kGap + 2.0f * kRightSpacing, kDropHeight});
  std::vector<platform::Ref<CharacterController>> right;
  for (const auto& unit : controller->Roster(Side::Right)) right.emplace_back(unit->GetInChildren<CharacterController>());
  ASSERT_EQ(right.size(), 3u);
  StepSeconds(1.0f);
  ASSERT_TRUE(claymore) << "it waits for the battle";
  EXPECT_EQ(controller->Count(Side::Left), 1) << "the claymore and the mine are no units";
  const int rightBefore = controller->Count(Side::Right);
  ASSERT_EQ(rightBefore, 3);

  Click(ButtonNamed("BtnBattle"));
  int blasts = 0;  // the times a blast came up
  bool blastShown = false;
  auto stepAndWatch = [&] {
    Step();
    const bool shown = rt().FindByName(game::kBlastEffect) != nullptr;
    blasts += shown && !blastShown ? 1 : 0;
    blastShown = shown;
  };
  std::vector<bool> caught(right.size(), false);
  for (int f = 0; f < static_cast<int>(kBattleCap / kFrame) && claymore; ++f) {
    std::vector<float> before;
    for (const auto& r : right) before.push_back(r ? Health(*r) : 0.0f);
    stepAndWatch();
    if (claymore) continue;
    // The frame of the blast: a thousand off a part in one frame is the blast's.
    for (std::size_t i = 0; i < right.size(); ++i) caught[i] = right[i] && before[i] - Health(*right[i]) >= 1000.0f;
  }
  ASSERT_FALSE(claymore) << "the Right fighters walked into its circle";
  int caughtCount = 0;
  for (bool c : caught) caughtCount += c ? 1 : 0;
  EXPECT_GE(caughtCount, 1);
  for (int f = 0; f < static_cast<int>(kDeathWait / kFrame); ++f) stepAndWatch();
  EXPECT_EQ(blasts, 1) << "it went off once";
  int dead = 0;
  for (std::size_t i = 0; i < right.size(); ++i) {
    const bool gone = !right[i] || right[i]->isDie;
    if (caught[i]) {
      EXPECT_TRUE(gone) << "Right Ragdoll " << i << " was caught and lives";
    }
    dead += gone ? 1 : 0;
  }
  StepSeconds(kRemovalWait);
  int removed = 0;
  for (const auto& r : right) removed += r ? 0 : 1;
  EXPECT_GE(removed, dead) << "the dead have left";
  EXPECT_EQ(controller->Count(Side::Right), rightBefore - removed) << "each counted out once";
}

}  // namespace
}  // namespace machines_test
