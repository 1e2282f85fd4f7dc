// The walking robot played as a player plays it: one bare-handed Ragdoll tapped onto the
// Left half, the Machines tab, the robot's button, a tap 10 units off on the Right, Battle.
// The robot walks at the Ragdoll, its strike hurts it, and the robot is gone: the Right
// count falls by exactly one.
#include <gtest/gtest.h>

#include <algorithm>

#include "machine_scenario.h"
#include "machines/dame_drone.h"
#include "machines/machine_manager.h"
#include "platform/random.h"

namespace machines_test {
namespace {

using game::CharacterController;
using game::Side;

constexpr float kDropHeight = 3.0f;
constexpr float kRagdollX = -5.0f;
constexpr float kGap = 10.0f;
constexpr float kBattleCap = 20.0f;  // seconds

using RobotScenario = MachineScenario;

TEST_F(RobotScenario, ARightRobotWalksAtALeftRagdollStrikesAndItsSideCountsOneLess) {
  platform::Random::Seed(29);
  platform::Object* placed = PlaceFrom("TabFighters", "Ragdoll_Xam", {kRagdollX, kDropHeight});
  ASSERT_NE(placed, nullptr);
  const platform::Ref<CharacterController> ragdoll(placed->GetInChildren<CharacterController>());
  ASSERT_TRUE(ragdoll);
  StepSeconds(0.5f);
  placed = PlaceFrom("TabMachines", "MC_Robot", {kRagdollX + kGap, kDropHeight});
  ASSERT_NE(placed, nullptr);
  const platform::Ref<game::MachineManager> robot(placed->Get<game::MachineManager>());
  ASSERT_TRUE(robot);
  ASSERT_NE(robot->Owner().Get<game::DameDrone>(), nullptr);
  StepSeconds(0.5f);
  const int rightBefore = controller->Count(Side::Right);
  const float healthBefore = Health(*ragdoll);
  const float startX = robot->GetTransform().Position().x;
  Click(ButtonNamed("BtnBattle"));
  float closest = startX;
  for (int f = 0; f < static_cast<int>(kBattleCap / kFrame) && robot; ++f) {
    Step();
    if (robot) closest = std::min(closest, robot->GetTransform().Position().x);
  }
  EXPECT_FALSE(robot) << "the strike removed the robot";
  EXPECT_LT(closest, startX - 2.0f) << "it walked at the Ragdoll";
  EXPECT_EQ(controller->Count(Side::Right), rightBefore - 1);
  if (ragdoll) {
    EXPECT_LT(Health(*ragdoll), healthBefore) << "the strike hurt it";
  }
}

}  // namespace
}  // namespace machines_test
