// The clamp trap: it lies open on the ground; clamped on an arm it bites, shuts and keeps its
// pose relative to the swinging arm (also on a mirrored Right fighter), its box off and its
// body kinematic without gravity; another active collider of it moves it to a second part.
#include <gtest/gtest.h>

#include "hazard_fakes.h"
#include "machine_fixture.h"
#include "machines/trap_colider.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/contact.h"
#include "platform/render/clip_player.h"

namespace machines_test {
namespace {

using game::TrapColider;

class Trap : public MachineTest {
 protected:
  TrapColider& PlaceTrap(platform::Vec2 at, bool left = true) {
    platform::Object* trap = rt().Instantiate(left ? "trap_L" : "trap_R", {at.x, at.y, 0});
    return *trap->Get<TrapColider>();
  }
  // A weightless arm swinging about its own centre, high in the air, of a fighter root
  // mirrored by scale when it is a Right one.
  FakePart& MakeArm(platform::Vec2 at, bool mirrored) {
    platform::Object* root = rt().CreateObject("Fighter");
    root->Add<FakeFighter>();
    if (mirrored) root->GetTransform().SetLocalScale({-1.0f, 1.0f, 1.0f});
    platform::Object* arm = rt().CreateObject("LowerHandLeft", root);
    arm->GetTransform().SetPosition2D(at);
    auto* body = arm->Add<platform::RigidBody>(platform::BodyType::Kinematic);
    arm->Add<platform::BoxCollider>(platform::Vec2(0.4f, 1.6f));
    Step();
    body->SetAngularVelocity(90.0f);
    return *arm->Add<FakePart>();
  }
  static void Touch(TrapColider& trap, platform::Object& other) {
    platform::Contact c;
    c.object = &other;
    trap.OnContactEnter(c);
  }
  static bool Shut(const TrapColider& trap) {
    return trap.anim->Enabled() && trap.Owner().FindChild("Shut")->ActiveSelf() &&
           !trap.Owner().FindChild("Open")->ActiveSelf();
  }
};

TEST_F(Trap, ItLiesOpenOnTheGround) {
  TrapColider& trap = PlaceTrap({0.0f, 3.0f});
  Touch(trap, *rt().CreateObject("Rock"));
  StepSeconds(2.0f);
  EXPECT_FALSE(Shut(trap));
  EXPECT_EQ(trap.Owner().Parent(), nullptr);
  EXPECT_TRUE(trap.Owner().Get<platform::BoxCollider>()->Enabled());
  const auto* body = trap.Owner().Get<platform::RigidBody>();
  EXPECT_EQ(body->Type(), platform::BodyType::Dynamic);
  EXPECT_FLOAT_EQ(body->GravityScale(), 1.0f);
  EXPECT_NEAR(trap.GetTransform().Position().y, 0.25f, 0.1f) << "it fell and lies on the floor";
}

TEST_F(Trap, ClampedOnAnArmItKeepsItsPoseOnTheSwingingArmOnBothSides) {
  for (bool mirrored : {false, true}) {
    SCOPED_TRACE(mirrored);
    const float x = mirrored ? 20.0f : -20.0f;
    FakePart& arm = MakeArm({x, 20.0f}, mirrored);
    TrapColider& trap = PlaceTrap({x + 1.5f, 24.0f}, !mirrored);  // clear of the arm: only the touch counts
    Step();
    Touch(trap, arm.Owner());
    ASSERT_EQ(arm.hits.size(), 1u);
    EXPECT_EQ(arm.hits[0].damage, trap.damage);
    EXPECT_EQ(trap.Owner().Parent(), &arm.Owner());
    EXPECT_FALSE(trap.Owner().Get<platform::BoxCollider>()->Enabled());
    const auto* body = trap.Owner().Get<platform::RigidBody>();
    EXPECT_EQ(body->Type(), platform::BodyType::Kinematic);
    EXPECT_FLOAT_EQ(body->GravityScale(), 0.0f);
    const platform::Vec3 held = arm.GetTransform().InverseTransformPoint(trap.GetTransform().Position());
    const float turnBefore = arm.GetTransform().AngleZ();
    StepSeconds(0.5f);
    EXPECT_TRUE(Shut(trap));
    EXPECT_GT(std::abs(arm.GetTransform().AngleZ() - turnBefore), 20.0f) << "the arm swung";
    const platform::Vec3 now = arm.GetTransform().InverseTransformPoint(trap.GetTransform().Position());
    EXPECT_NEAR(now.x, held.x, 0.02f);
    EXPECT_NEAR(now.y, held.y, 0.02f);
  }
}

TEST_F(Trap, AnotherActiveColliderMovesItToASecondPart) {
  FakePart& first = MakeArm({0.0f, 20.0f}, false);
  FakePart& second = MakeArm({3.0f, 20.0f}, false);
  TrapColider& trap = PlaceTrap({-6.0f, 24.0f});
  trap.Owner().Add<platform::CircleCollider>(0.3f);
  Step();
  Touch(trap, first.Owner());
  Touch(trap, second.Owner());
  EXPECT_EQ(first.hits.size(), 1u);
  EXPECT_EQ(second.hits.size(), 1u);
  EXPECT_EQ(trap.Owner().Parent(), &second.Owner());
}

}  // namespace
}  // namespace machines_test
