// The walking robot played as a player plays it: one bare-handed Ragdoll tapped onto the
// Left half, the Machines tab, the robot's button, a tap 10 units off on the Right, Battle.
// The robot walks at the Ragdoll, its strike hurts it, and the robot is gone: the Right
// count falls by exactly one.
#include <gtest/gtest.h>

#include <algorithm>

#include "fighter/blance.h"
#include "fighter/character_controller.h"
#include "machines/dame_drone.h"
#include "machines/machine_manager.h"
#include "platform/random.h"
#include "sandbox/gameplay_fixture.h"

namespace machines_test {
namespace {

using game::CharacterController;
using game::Side;

constexpr float kDropHeight = 3.0f;
constexpr float kRagdollX = -5.0f;
constexpr float kGap = 10.0f;
constexpr float kBattleCap = 20.0f;  // seconds

float Health(const CharacterController& f) {
  float sum = 0;
  for (const auto& part : f.body) sum += part->Get<game::Blance>()->healthy;
  return sum;
}

class RobotScenario : public sandbox_test::GameplayTest {
 protected:
  void SetUp() override {
    LoadGameplay();
    StepSeconds(0.5f);
  }
};

TEST_F(RobotScenario, ARightRobotWalksAtALeftRagdollStrikesAndItsSideCountsOneLess) {
  platform::Random::Seed(29);
  Click(ButtonNamed("TabFighters"));
  Click(ButtonNamed("Ragdoll_Xam"));
  Tap({kRagdollX, kDropHeight});
  ASSERT_FALSE(controller->Roster(Side::Left).empty());
  const platform::Ref<CharacterController> ragdoll(
      controller->Roster(Side::Left).back()->GetInChildren<CharacterController>());
  ASSERT_TRUE(ragdoll);
  StepSeconds(0.5f);
  Click(ButtonNamed("TabMachines"));
  platform::Object& button = ButtonNamed("MC_Robot");
  DragIntoView(button);
  Click(button);
  Tap({kRagdollX + kGap, kDropHeight});
  ASSERT_FALSE(controller->Roster(Side::Right).empty());
  const platform::Ref<game::MachineManager> robot(controller->Roster(Side::Right).back()->Get<game::MachineManager>());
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
