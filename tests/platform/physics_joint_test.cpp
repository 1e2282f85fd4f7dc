#include "physics_fixture.h"

using namespace platform;
using testing_support::EventCounter;
using testing_support::PhysicsTest;

TEST_F(PhysicsTest, HingeWithLimitsStaysInsideThem) {
  Object* arm = MakeBox({0.0f, 5.0f}, {2.0f, 0.2f}, "arm");
  arm->Get<BoxCollider>()->SetOffset({1.0f, 0.0f});  // hangs to the right of its pivot
  auto* hinge = arm->Add<HingeJoint>();
  hinge->SetLimits({-20.0f, 20.0f});
  hinge->SetUseLimits(true);
  float lowest = 0.0f;
  for (int i = 0; i < 120; ++i) {
    Step();
    lowest = std::min(lowest, hinge->JointAngle());
    ASSERT_GE(hinge->JointAngle(), -21.0f);
    ASSERT_LE(hinge->JointAngle(), 21.0f);
  }
  EXPECT_NEAR(lowest, -20.0f, 1.0f);  // gravity swung it down onto the lower limit
  EXPECT_NEAR(DeltaAngle(0.0f, arm->GetTransform().AngleZ()), -20.0f, 1.0f);
  EXPECT_NEAR(arm->GetTransform().Position2D().y, 5.0f, 0.01f);  // still on its pivot
}

// A cart: chassis with two wheels on wheel joints.
struct Cart {
  Object* chassis;
  WheelJoint* joints[2];
  Object* wheels[2];
};

static Cart MakeCart(Runtime& rt) {
  Cart cart{};
  cart.chassis = rt.CreateObject("chassis");
  cart.chassis->GetTransform().SetPosition2D({0.0f, 1.0f});
  cart.chassis->Add<RigidBody>()->SetMass(2.0f);
  cart.chassis->Add<BoxCollider>(Vec2(2.0f, 0.4f));
  for (int i = 0; i < 2; ++i) {
    const float x = i == 0 ? -0.8f : 0.8f;
    cart.wheels[i] = rt.CreateObject("wheel");
    cart.wheels[i]->GetTransform().SetPosition2D({x, 0.4f});
    cart.wheels[i]->Add<RigidBody>();
    cart.wheels[i]->Add<CircleCollider>(0.4f);
    cart.joints[i] = cart.chassis->Add<WheelJoint>();
    cart.joints[i]->SetConnectedBody(cart.wheels[i]->Get<RigidBody>());
    cart.joints[i]->SetAnchor({x, -0.6f});
    cart.joints[i]->SetMotor({360.0f, 1000.0f});
    cart.joints[i]->SetUseMotor(true);
  }
  return cart;
}

TEST_F(PhysicsTest, PositiveWheelMotorSpeedDrivesCartTowardsPlusXAndSwitchingOffStopsIt) {
  MakeFloor(0.0f);
  Cart cart = MakeCart(rt());
  StepSeconds(2.0f);
  const float driven = cart.chassis->GetTransform().Position2D().x;
  EXPECT_GT(driven, 2.0f);
  EXPECT_GT(cart.joints[0]->JointSpeed(), 100.0f);
  for (WheelJoint* j : cart.joints) j->SetEnabled(false);
  StepSeconds(3.0f);
  EXPECT_LT(std::fabs(BodyOf(cart.chassis).Velocity().x), 0.1f);
  EXPECT_FALSE(cart.joints[0]->IsInWorld());
  EXPECT_EQ(cart.joints[0]->Motor().motorSpeed, 360.0f);  // configuration kept
}

class FixedJointTest : public PhysicsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(FixedJointTest, FixedJointAddedAtRunTimeHoldsAndItsRemovalFrees) {
  const bool addWhileInactive = GetParam();
  Object* hand = MakeBox({0.0f, 5.0f}, {0.5f, 0.5f}, "hand");
  BodyOf(hand).SetConstraints(kFreezeAll);
  Object* weapon = MakeBox({1.0f, 5.0f}, {1.0f, 0.2f}, "weapon");
  Step();
  if (addWhileInactive) weapon->SetActive(false);
  auto* joint = weapon->Add<FixedJoint>();
  joint->SetConnectedBody(&BodyOf(hand));
  if (addWhileInactive) {
    weapon->GetTransform().SetPosition2D({1.5f, 5.0f});  // placed while inactive
    weapon->SetActive(true);
  }
  joint->SetAutoConfigureConnectedAnchor(false);
  StepSeconds(1.0f);
  const float heldX = addWhileInactive ? 1.5f : 1.0f;
  EXPECT_NEAR(weapon->GetTransform().Position2D().x, heldX, 0.02f);
  EXPECT_NEAR(weapon->GetTransform().Position2D().y, 5.0f, 0.02f);
  EXPECT_EQ(joint->ConnectedBody(), &BodyOf(hand));
  Destroy(joint);
  StepSeconds(0.5f);
  EXPECT_LT(weapon->GetTransform().Position2D().y, 4.0f);
}

INSTANTIATE_TEST_SUITE_P(Activity, FixedJointTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? std::string("AddedWhileInactive") : "AddedActive"; });

TEST_F(PhysicsTest, JointToDestroyedBodyLeavesTheWorld) {
  Object* a = MakeBox({0.0f, 5.0f}, {0.5f, 0.5f}, "a");
  Object* b = MakeBox({1.0f, 5.0f}, {0.5f, 0.5f}, "b");
  auto* joint = b->Add<HingeJoint>();
  joint->SetConnectedBody(&BodyOf(a));
  Step();
  ASSERT_TRUE(joint->IsInWorld());
  Destroy(a);
  Step(3);
  EXPECT_FALSE(joint->IsInWorld());
  joint->SetEnabled(false);
  joint->SetEnabled(true);
  EXPECT_FALSE(joint->IsInWorld());  // it does not fall back to the world
}

TEST_F(PhysicsTest, FlippingXScaleRebuildsShapesInPlaceKeepingContactsAndVelocity) {
  Object* floor = MakeFloor(0.0f);
  auto* counter = floor->Add<EventCounter>();
  Object* box = MakeBox({0.0f, 0.5f});
  box->Get<BoxCollider>()->SetOffset({0.5f, 0.0f});
  StepSeconds(0.5f);
  ASSERT_EQ(counter->contactEnters, 1);
  const float x = box->GetTransform().Position2D().x;
  EXPECT_TRUE(box->Get<BoxCollider>()->OverlapPoint({x + 0.5f, 0.5f}));
  BodyOf(box).SetVelocity({2.0f, 0.0f});
  box->GetTransform().SetLocalScale({-1, 1, 1});
  Step(2);
  const float after = box->GetTransform().Position2D().x;
  EXPECT_TRUE(box->Get<BoxCollider>()->OverlapPoint({after - 0.5f, 0.5f}));
  EXPECT_FALSE(box->Get<BoxCollider>()->OverlapPoint({after + 0.7f, 0.5f}));
  EXPECT_GT(BodyOf(box).Velocity().x, 1.7f);
  StepSeconds(0.3f);
  EXPECT_EQ(counter->contactEnters, 1);
  EXPECT_EQ(counter->contactExits, 0);
}

// A weapon welded to a hand, pointing to the hand's right and up: when the hand is mirrored
// (its fighter turned) the weapon is held mirrored, pointing left and up; mirrored back, it
// points right again. Its own mirroring alone changes nothing of the hold.
TEST_F(PhysicsTest, AWeldMirrorsItsHeldPoseWithItsConnectedBody) {
  Object* hand = MakeBox({0.0f, 5.0f}, {0.4f, 0.4f}, "hand");
  BodyOf(hand).SetConstraints(kFreezeAll);
  Object* weapon = MakeBox({0.0f, 5.0f}, {0.2f, 2.0f}, "weapon");
  weapon->GetTransform().SetEuler({0, 0, -45});  // tip up and to the right
  Step();
  auto* joint = weapon->Add<FixedJoint>();
  joint->SetConnectedBody(&BodyOf(hand));
  joint->SetAutoConfigureConnectedAnchor(false);
  auto tipX = [&] { return weapon->GetTransform().World2D().ApplyVector({0, 1}).x; };
  StepSeconds(0.5f);
  EXPECT_NEAR(tipX(), 0.707f, 0.02f);
  hand->GetTransform().SetLocalScale({-1, 1, 1});
  StepSeconds(0.5f);
  EXPECT_NEAR(tipX(), -0.707f, 0.02f) << "held mirrored with the hand";
  weapon->GetTransform().SetLocalScale({-1, 1, 1});
  StepSeconds(0.5f);
  EXPECT_NEAR(tipX(), -0.707f, 0.02f) << "the weapon's own mirroring keeps the hold";
  hand->GetTransform().SetLocalScale({1, 1, 1});
  StepSeconds(0.5f);
  EXPECT_NEAR(tipX(), 0.707f, 0.02f);
  EXPECT_NEAR(weapon->GetTransform().Position2D().y, 5.0f, 0.02f);
}

class MirroredLimbTest : public PhysicsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(MirroredLimbTest, FacingChangeMirrorsHingeAnchorAndLimitsWithoutContactChurn) {
  const bool mirrored = GetParam();
  Object* fighter = rt().CreateObject("fighter");
  Object* torso = rt().CreateObject("torso", fighter);
  torso->Add<RigidBody>()->SetConstraints(kFreezeAll);
  torso->Add<BoxCollider>(Vec2(0.6f, 2.0f));
  Object* arm = rt().CreateObject("arm", fighter);
  arm->GetTransform().SetLocalPosition({0.0f, 0.5f, 0.0f});
  arm->Add<RigidBody>()->SetGravityScale(0.0f);
  arm->Add<BoxCollider>(Vec2(0.2f, 1.0f))->SetOffset({0.3f, -0.5f});
  auto* hinge = arm->Add<HingeJoint>();
  hinge->SetConnectedBody(torso->Get<RigidBody>());
  hinge->SetAnchor({0.3f, 0.0f});
  hinge->SetLimits({-10.0f, 60.0f});
  hinge->SetUseLimits(true);
  // A trigger bar across the arm and the torso: touching all along.
  Object* post = rt().CreateObject("bar");
  post->GetTransform().SetPosition2D({0.0f, -0.3f});
  post->Add<BoxCollider>(Vec2(4.0f, 0.2f))->SetTrigger(true);
  auto* counter = post->Add<EventCounter>();
  Step(3);
  const int entersBefore = counter->triggerEnters;
  ASSERT_EQ(entersBefore, 2);
  if (mirrored) {
    // Facing change: every part's x scale flips sign.
    torso->GetTransform().SetLocalScale({-1, 1, 1});
    arm->GetTransform().SetLocalScale({-1, 1, 1});
  }
  Step(3);
  EXPECT_NEAR(hinge->WorldAnchor().x, mirrored ? -0.3f : 0.3f, 0.02f);
  EXPECT_TRUE(arm->Get<BoxCollider>()->OverlapPoint({mirrored ? -0.3f : 0.3f, 0.0f}));
  EXPECT_EQ(counter->triggerEnters, entersBefore);
  EXPECT_EQ(counter->triggerExits, 0);
  // The motor turns counter-clockwise in the world: up to the upper limit, or for the
  // mirrored limb towards its own lower limit.
  hinge->SetMotor({200.0f, 50.0f});
  hinge->SetUseMotor(true);
  StepSeconds(1.5f);
  EXPECT_NEAR(hinge->JointAngle(), mirrored ? -10.0f : 60.0f, 1.5f);
  EXPECT_EQ(arm->GetTransform().World2D().IsReflection(), mirrored);
}

INSTANTIATE_TEST_SUITE_P(Facing, MirroredLimbTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? std::string("Mirrored") : "AsBuilt"; });

// A mount turning round: its root's x scale flips, and the body of a child below it (a
// rider's part) is mirrored through that parent. Its shapes rebuild in place and the contact
// it rests in goes on.
TEST_F(PhysicsTest, AFlipThroughAParentKeepsTheChildsContacts) {
  Object* floor = MakeFloor(0.0f);
  auto* counter = floor->Add<EventCounter>();
  Object* parent = rt().CreateObject("mount");
  parent->GetTransform().SetPosition2D({0.0f, 0.5f});
  Object* box = rt().CreateObject("part", parent);
  box->Add<RigidBody>();
  box->Add<BoxCollider>(platform::Vec2(1, 1))->SetOffset({0.5f, 0.0f});
  StepSeconds(0.5f);
  ASSERT_EQ(counter->contactEnters, 1);
  parent->GetTransform().SetLocalScale({-1, 1, 1});
  Step(2);
  const float x = box->GetTransform().Position2D().x;
  EXPECT_TRUE(box->Get<BoxCollider>()->OverlapPoint({x - 0.5f, 0.5f})) << "mirrored in place";
  StepSeconds(0.3f);
  EXPECT_EQ(counter->contactEnters, 1);
  EXPECT_EQ(counter->contactExits, 0);
}
