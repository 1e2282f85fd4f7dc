// The keyboard test controller in its scene: walking routines stacked while the axis is
// held, the reversal that walks on to the right, the mirror keys, the rifle joined and taken
// off, the axe's joint a step late, and settings left unset.
#include <gmock/gmock.h>

#include "fighter/character_controller.h"
#include "lookat/keyboard_test_scene.h"
#include "platform/input/input.h"
#include "platform/physics/fixed_joint.h"
#include "platform/physics/rigid_body.h"
#include "platform/time.h"
#include "screens/movement.h"
#include "screens_fixture.h"

namespace {

using game::Movement;
using game::MovementNames;
using platform::Key;

class MovementTest : public screens_test::ScreensTest {
 protected:
  // The scene, built but not yet started, so a test can change settings first.
  void Load() {
    rt().LoadSceneNow(game::kKeyboardTestScene);
    move = rt().FindFirst<Movement>();
    ASSERT_NE(move, nullptr);
  }
  // Two free bodies in place of the legs (no gravity, nothing to touch), whose speed tells
  // the pushes they took.
  void ProbeLegs() {
    leftProbe = Probe("LeftProbe", -30.0f);
    rightProbe = Probe("RightProbe", 30.0f);
    move->leftLeg = &leftProbe->Owner();
    move->rightLeg = &rightProbe->Owner();
    move->speed = 2.0f;  // the component's own: pushes a probe well below the physics' top speed
  }
  platform::RigidBody* Probe(const char* name, float x) {
    platform::Object* o = rt().CreateObject(name);
    o->GetTransform().SetPosition({x, 40.0f, 0.0f});
    auto* body = o->Add<platform::RigidBody>();
    body->SetGravityScale(0.0f);
    return body;
  }
  // Speed one push of a 1 kg probe gives: the force (speed x 1000 x frame time) over one
  // fixed step.
  [[nodiscard]] float OnePush() const {
    return move->speed * 1000.0f * kFrame * rt().GetClock().fixedDeltaTime;
  }

  platform::Input& input() { return *rt().GetService<platform::Input>(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) rt().Frame(kFrame);
  }
  void Press(Key key) {
    input().PressKey(key);
    Frames(1);
    input().ReleaseKey(key);
    Frames(1);
  }
  // The rifle's or the axe's fixed joints to the figure's lower arms.
  [[nodiscard]] int ArmJoints(const platform::Object& held) const {
    int joints = 0;
    for (const platform::FixedJoint* joint : held.GetAll<platform::FixedJoint>()) {
      const platform::RigidBody* to = joint->ConnectedBody();
      joints += (to == move->lowerHandL.Get() || to == move->lowerHandR.Get()) ? 1 : 0;
    }
    return joints;
  }

  Movement* move = nullptr;
  platform::RigidBody* leftProbe = nullptr;
  platform::RigidBody* rightProbe = nullptr;
};

TEST_F(MovementTest, AxisHeldRightTenFramesStartsTenWalkingSteps) {
  Load();
  ProbeLegs();
  Frames(1);
  input().PressKey(Key::Right);
  Frames(10);
  input().ReleaseKey(Key::Right);
  EXPECT_EQ(move->PendingCalls(&Movement::PlaySlow).size(), 10u);
  EXPECT_TRUE(move->animTest->IsPlaying(MovementNames::kRightPressClip));
  Frames(2);  // the last push's fixed step
  EXPECT_NEAR(leftProbe->Velocity().x, 10 * OnePush(), 1e-3f);
  EXPECT_EQ(rightProbe->Velocity().x, 0.0f);  // its pushes come legWait later
  Frames(static_cast<int>(move->legWait / kFrame) + 1);
  EXPECT_NEAR(rightProbe->Velocity().x, 10 * OnePush(), 1e-3f);
  EXPECT_NEAR(leftProbe->Velocity().x, 10 * OnePush(), 1e-3f);
}

TEST_F(MovementTest, TheFigureWalksRightAndLeftOnItsFeetWhileAnArrowIsHeld) {
  Load();
  Frames(30);  // it stands
  const auto* fighter = move->Owner().Get<game::CharacterController>();
  ASSERT_NE(fighter, nullptr);
  const float start = fighter->Body2->Position().x;
  const float headHeight = fighter->Head->Position().y;
  input().PressKey(Key::Right);
  Frames(180);
  input().ReleaseKey(Key::Right);
  Frames(60);
  const float right = fighter->Body2->Position().x;
  EXPECT_GT(right - start, 2.0f);
  EXPECT_NEAR(fighter->Head->Position().y, headHeight, 1.0f);  // still on its feet
  input().PressKey(Key::Left);
  Frames(180);
  input().ReleaseKey(Key::Left);
  Frames(60);
  EXPECT_LT(fighter->Body2->Position().x, right - 2.0f);
  EXPECT_NEAR(fighter->Head->Position().y, headHeight, 1.0f);
}

TEST_F(MovementTest, OnAReversalTheRightBranchRunsWhileTheSmoothedAxisIsPositive) {
  Load();
  ProbeLegs();
  input().PressKey(Key::Right);
  Frames(30);  // the smoothed axis at 1
  input().ReleaseKey(Key::Right);
  input().PressKey(Key::Left);
  Frames(1);
  ASSERT_LT(platform::Input::GetAxisRaw(MovementNames::kWalkAxis), 0.0f);
  ASSERT_GT(platform::Input::GetAxis(MovementNames::kWalkAxis), 0.0f);
  // Walked right in this frame: its release step is due 0.2 s from now.
  const std::vector<platform::PendingCall> releases = move->PendingCalls(&Movement::PlaySlow);
  ASSERT_FALSE(releases.empty());
  EXPECT_NEAR(releases.back().due, platform::Time::Now() + 0.2, 1e-4);
  EXPECT_TRUE(move->animTest->IsPlaying(MovementNames::kRightPressClip));
  Frames(40);  // the smoothed axis is below 0 and the right walk's release steps are over
  ASSERT_LT(platform::Input::GetAxis(MovementNames::kWalkAxis), 0.0f);
  EXPECT_TRUE(move->PendingCalls(&Movement::PlaySlow).empty());
  EXPECT_TRUE(move->animTest->IsPlaying(MovementNames::kLeftPressClip));
  EXPECT_FLOAT_EQ(move->animTest->Speed(MovementNames::kLeftPressClip), 0.3f);
}

TEST_F(MovementTest, KMirrorsAndStaysMirroredLSetsStraightAnEmptyBodyChangesNothing) {
  Load();
  Frames(1);
  platform::Object& root = move->Owner();
  Press(Key::K);
  Press(Key::K);
  EXPECT_EQ(root.GetTransform().LocalScale(), platform::Vec3(-1, 1, 1));
  Press(Key::L);
  EXPECT_EQ(root.GetTransform().LocalScale(), platform::Vec3(1, 1, 1));
  move->body.clear();
  Press(Key::K);
  EXPECT_EQ(root.GetTransform().LocalScale(), platform::Vec3(1, 1, 1));
}

TEST_F(MovementTest, PHidesTheRifleATenthThenBothForearmsHoldIt) {
  Load();
  Frames(30);  // the rifle has landed
  platform::Object& rifle = *move->ak_47;
  Press(Key::P);
  EXPECT_FALSE(rifle.ActiveSelf());
  Frames(6);  // past 0.1 s after the press
  ASSERT_TRUE(rifle.ActiveSelf());
  ASSERT_EQ(ArmJoints(rifle), 2);
  for (const platform::FixedJoint* joint : rifle.GetAll<platform::FixedJoint>()) EXPECT_TRUE(joint->IsInWorld());
  const platform::Vec3 fist = move->lowerHandR->GetTransform().Position();
  Frames(60);
  EXPECT_LT(glm::distance(rifle.GetTransform().Position2D(), platform::Vec2(fist.x, fist.y)), 3.0f);
}

TEST_F(MovementTest, PTwiceGivesFourJointsOneORemovesThemAndKeepsAnother) {
  Load();
  Frames(1);
  platform::Object& rifle = *move->ak_47;
  Press(Key::P);
  Press(Key::P);
  Frames(10);
  EXPECT_EQ(ArmJoints(rifle), 4);
  // A joint to some other body is not the figure's hold.
  rifle.Add<platform::FixedJoint>()->SetConnectedBody(move->UpLegL.Get());
  Press(Key::O);
  EXPECT_EQ(ArmJoints(rifle), 0);
  EXPECT_EQ(rifle.GetAll<platform::FixedJoint>().size(), 1u);
  Press(Key::O);  // nothing left to take off
  EXPECT_EQ(rifle.GetAll<platform::FixedJoint>().size(), 1u);
}

TEST_F(MovementTest, AxeIsJoinedATenthAfterItsButtonTwiceGivesTwoAxeOutRemovesBoth) {
  Load();
  Frames(1);
  platform::Object& axe = *move->riu;
  move->Riu();
  EXPECT_EQ(ArmJoints(axe), 0);
  Frames(3);  // 0.05 s
  EXPECT_EQ(ArmJoints(axe), 0);
  move->Riu();
  Frames(4);  // the first routine's second step, 0.1 s after it began
  EXPECT_EQ(ArmJoints(axe), 1);
  Frames(4);
  EXPECT_EQ(ArmJoints(axe), 2);
  move->Riu2();
  Frames(1);
  EXPECT_EQ(ArmJoints(axe), 0);
}

TEST_F(MovementTest, UnsetSettingsMakeTheirStepsDoNothing) {
  Load();
  move->ak_47 = nullptr;
  move->riu = nullptr;
  move->animTest = nullptr;
  move->leftLeg = nullptr;
  move->rightLeg = nullptr;
  Frames(1);
  input().PressKey(Key::Right);
  Frames(3);
  input().ReleaseKey(Key::Right);
  Press(Key::G);
  Press(Key::P);
  Press(Key::O);
  move->Riu();
  move->Riu2();
  Frames(40);
  EXPECT_EQ(move->PendingCalls(&Movement::PlaySlow).size(), 0u);  // the release steps ran, doing nothing
}

}  // namespace
