#include <cmath>

#include "physics_fixture.h"

using namespace platform;
using testing_support::PhysicsTest;

TEST_F(PhysicsTest, BoxFallingOnFloorComesToRestOnIt) {
  MakeFloor(0.0f);
  Object* box = MakeBox({0.0f, 5.0f});
  StepSeconds(4.0f);
  const Vec2 p = box->GetTransform().Position2D();
  EXPECT_NEAR(p.y, 0.5f, 0.05f);
  EXPECT_NEAR(p.x, 0.0f, 0.01f);
  EXPECT_LT(glm::length(BodyOf(box).Velocity()), 0.05f);
}

struct FreezeCase {
  const char* name;
  std::uint32_t constraints;
  bool xKept, yKept, angleKept;
};

class FreezeTest : public PhysicsTest, public ::testing::WithParamInterface<FreezeCase> {};

TEST_P(FreezeTest, FrozenAxesStayWhileTheOthersMove) {
  const FreezeCase& c = GetParam();
  Object* box = MakeBox({1.0f, 5.0f});
  RigidBody& body = BodyOf(box);
  body.SetConstraints(c.constraints);
  body.SetVelocity({3.0f, 0.0f});
  body.SetAngularVelocity(90.0f);
  StepSeconds(0.5f);
  const Vec2 p = box->GetTransform().Position2D();
  EXPECT_EQ(std::fabs(p.x - 1.0f) < 1e-3f, c.xKept) << "x " << p.x;
  EXPECT_EQ(std::fabs(p.y - 5.0f) < 1e-3f, c.yKept) << "y " << p.y;
  EXPECT_EQ(std::fabs(body.Rotation()) < 1e-3f, c.angleKept) << "angle " << body.Rotation();
  EXPECT_NEAR(p.x, body.Position().x, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Constraints, FreezeTest,
                         ::testing::Values(FreezeCase{"none", kConstraintNone, false, false, false},
                                           FreezeCase{"x", kFreezePositionX, true, false, false},
                                           FreezeCase{"y", kFreezePositionY, false, true, false},
                                           FreezeCase{"rotation", kFreezeRotation, false, false, true},
                                           FreezeCase{"position", kFreezePosition, true, true, false},
                                           FreezeCase{"all", kFreezeAll, true, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, ProjectileAt150UnitsASecondHitsThinWall) {
  Object* wall = rt().CreateObject("wall");
  wall->GetTransform().SetPosition2D({15.0f, 0.0f});
  wall->Add<BoxCollider>(Vec2(0.1f, 4.0f));
  auto* counter = wall->Add<testing_support::EventCounter>();
  Object* shot = MakeBox({0.0f, 0.0f}, {0.2f, 0.2f}, "shot");
  BodyOf(shot).SetGravityScale(0.0f);
  BodyOf(shot).SetVelocity({150.0f, 0.0f});
  // 15 units at 150 a second: the hit is due after 0.1 s, not later as a capped speed would give.
  Step(3);  // two fixed steps: 6 units, where a capped speed would give 4
  EXPECT_NEAR(shot->GetTransform().Position2D().x, 150.0f * 0.04f, 0.05f);
  EXPECT_GT(world_.LastSubsteps(), 1);
  StepSeconds(0.07f);
  EXPECT_EQ(counter->contactEnters, 1);
  EXPECT_LT(shot->GetTransform().Position2D().x, 15.0f);
}

TEST_F(PhysicsTest, WritingTransformsTeleportsBodiesAlsoThroughParent) {
  Object* parent = rt().CreateObject("parent");
  Object* box = MakeBox({0.0f, 0.0f});
  box->SetParent(parent);
  BodyOf(box).SetGravityScale(0.0f);
  Step();
  parent->GetTransform().SetPosition2D({4.0f, 2.0f});
  Step(2);
  EXPECT_NEAR(BodyOf(box).Position().x, 4.0f, 1e-4f);
  EXPECT_NEAR(BodyOf(box).Position().y, 2.0f, 1e-4f);
  box->GetTransform().SetPosition2D({-3.0f, 1.0f});
  box->GetTransform().SetEuler({0, 0, 30});
  Step(2);
  EXPECT_NEAR(BodyOf(box).Position().x, -3.0f, 1e-4f);
  EXPECT_NEAR(BodyOf(box).Rotation(), 30.0f, 1e-3f);
}

TEST_F(PhysicsTest, KinematicChildFollowsItsParent) {
  Object* parent = rt().CreateObject("parent");
  Object* child = rt().CreateObject("child", parent);
  child->GetTransform().SetLocalPosition({1, 0, 0});
  child->Add<RigidBody>(BodyType::Kinematic);
  child->Add<CircleCollider>(0.25f);
  Step();
  parent->GetTransform().SetPosition2D({0.0f, 3.0f});
  parent->GetTransform().SetEuler({0, 0, 90});
  Step(2);
  EXPECT_NEAR(BodyOf(child).Position().x, 0.0f, 1e-4f);
  EXPECT_NEAR(BodyOf(child).Position().y, 4.0f, 1e-4f);
}

TEST_F(PhysicsTest, KinematicChildOfAFallingBoxKeepsItsOffset) {
  Object* box = MakeBox({0.0f, 10.0f});
  Object* child = rt().CreateObject("rider", box);
  child->GetTransform().SetLocalPosition({2, 1, 0});
  child->Add<RigidBody>(BodyType::Kinematic);
  child->Add<CircleCollider>(0.25f);
  Step();
  BodyOf(box).SetAngularVelocity(90.0f);
  Step(30);
  ASSERT_LT(BodyOf(box).Position().y, 9.0f) << "the box fell";
  const Vec3 local = child->GetTransform().LocalPosition();
  EXPECT_NEAR(local.x, 2.0f, 1e-3f);
  EXPECT_NEAR(local.y, 1.0f, 1e-3f);
  const Vec2 expected = box->GetTransform().TransformPoint({2, 1, 0});
  EXPECT_NEAR(BodyOf(child).Position().x, expected.x, 0.2f);
  EXPECT_NEAR(BodyOf(child).Position().y, expected.y, 0.2f);
}

TEST_F(PhysicsTest, InactiveObjectsBodyStopsAndTakesTheNewPoseOnActivation) {
  Object* box = MakeBox({0.0f, 10.0f});
  Step(3);
  box->SetActive(false);
  const float heldY = BodyOf(box).Position().y;
  box->GetTransform().SetPosition2D({5.0f, 20.0f});
  StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(BodyOf(box).Position().y, heldY);
  box->SetActive(true);
  Step();
  EXPECT_NEAR(BodyOf(box).Position().x, 5.0f, 1e-3f);
  EXPECT_LT(BodyOf(box).Position().y, 20.0f);
  EXPECT_GT(BodyOf(box).Position().y, 19.5f);
}

TEST_F(PhysicsTest, MassIsSetDirectlyAndForcesUseIt) {
  Object* box = MakeBox({0.0f, 0.0f});
  RigidBody& body = BodyOf(box);
  body.SetGravityScale(0.0f);
  body.SetMass(4.0f);
  body.AddImpulse({8.0f, 0.0f});
  EXPECT_NEAR(body.Velocity().x, 2.0f, 1e-4f);
}

TEST_F(PhysicsTest, MoveRotationTurnsAtNextStepAndTransformFollows) {
  Object* box = MakeBox({0.0f, 0.0f});
  BodyOf(box).SetGravityScale(0.0f);
  BodyOf(box).MoveRotation(45.0f);
  Step(2);
  EXPECT_NEAR(BodyOf(box).Rotation(), 45.0f, 1e-3f);
  EXPECT_NEAR(box->GetTransform().AngleZ(), 45.0f, 1e-3f);
}

TEST_F(PhysicsTest, AHeldTurnDropsTheSpinAndKeepsThePivotsVelocity) {
  Object* box = MakeBox({0.0f, 0.0f});
  RigidBody& body = BodyOf(box);
  body.SetGravityScale(0.0f);
  body.SetVelocity({1.0f, 0.0f});
  body.SetAngularVelocity(200.0f);
  Step(2);
  const Vec2 pivot = body.Position() + Vec2(0.0f, 0.5f);
  const Vec2 pivotVelocity = body.VelocityAtPoint(pivot);
  body.HoldRotationAbout(30.0f, pivot);
  StepUntil([&] { return std::fabs(body.AngularVelocity()) < 1e-3f; }, 3);
  EXPECT_NEAR(body.AngularVelocity(), 0.0f, 1e-3f);
  EXPECT_NEAR(body.Velocity().x, pivotVelocity.x, 1e-3f);
  EXPECT_NEAR(body.Velocity().y, pivotVelocity.y, 1e-3f);
  Step(10);
  EXPECT_NEAR(body.Rotation(), 30.0f, 1e-3f) << "turned once, it stays: no spin left to carry it on";
}

TEST_F(PhysicsTest, APlainMoveRotationKeepsTheSpin) {
  Object* box = MakeBox({0.0f, 0.0f});
  RigidBody& body = BodyOf(box);
  body.SetGravityScale(0.0f);
  body.SetAngularVelocity(90.0f);
  body.MoveRotation(30.0f);
  Step(2);
  EXPECT_NEAR(body.AngularVelocity(), 90.0f, 1e-3f);
}

TEST_F(PhysicsTest, AHeldTurnAboutAPointSwingsTheOriginRoundIt) {
  Object* box = MakeBox({0.0f, 0.0f});
  RigidBody& body = BodyOf(box);
  body.SetGravityScale(0.0f);
  Step(1);
  body.HoldRotationAbout(90.0f, {0.0f, 1.0f});
  Step(1);
  EXPECT_NEAR(body.Rotation(), 90.0f, 1e-3f);
  // The origin, one unit below the point, ends one unit to its right (a quarter turn
  // counter-clockwise); the transform follows.
  EXPECT_NEAR(body.Position().x, 1.0f, 1e-4f);
  EXPECT_NEAR(body.Position().y, 1.0f, 1e-4f);
  EXPECT_NEAR(box->GetTransform().Position2D().x, 1.0f, 1e-4f);
  EXPECT_NEAR(box->GetTransform().AngleZ(), 90.0f, 1e-3f);
}

TEST_F(PhysicsTest, AHeldTurnOfAPinnedBodyTurnsItInPlace) {
  Object* box = MakeBox({2.0f, 3.0f});
  RigidBody& body = BodyOf(box);
  body.SetGravityScale(0.0f);
  body.SetConstraints(kFreezePosition);
  Step(1);
  body.HoldRotationAbout(45.0f, {2.0f, 5.0f});
  Step(2);
  EXPECT_NEAR(body.Rotation(), 45.0f, 1e-3f);
  EXPECT_NEAR(body.Position().x, 2.0f, 1e-4f);
  EXPECT_NEAR(body.Position().y, 3.0f, 1e-4f);
}

// A bar hanging from a hinge at its top end, turned every frame a fraction of the way to
// straight out sideways about that hinge (as the fighters hold a raised limb), gets there
// against gravity and stays, a few degrees low: gravity's pull over one step is what the
// next frame's turn takes back.
TEST_F(PhysicsTest, ABarHeldOutAboutItsHingeEveryFrameStaysNearlyOut) {
  Object* bar = MakeBox({0.0f, 5.0f}, {0.4f, 2.0f}, "bar");
  RigidBody& body = BodyOf(bar);
  auto* hinge = bar->Add<HingeJoint>();
  hinge->SetAnchor({0.0f, 1.0f});  // the top end, fixed to the world
  constexpr float kTurnPerSecond = 8.0f;
  for (int i = 0; i < 90; ++i) {
    body.HoldRotationAbout(LerpAngle(body.Rotation(), 90.0f, kTurnPerSecond * kFrame), hinge->WorldAnchor());
    Step();
  }
  EXPECT_NEAR(body.Rotation(), 90.0f, 2.0f);  // about 1.3 low at this strength and step
  EXPECT_NEAR(hinge->WorldAnchor().x, 0.0f, 0.02f) << "the hinge stays closed";
  EXPECT_NEAR(hinge->WorldAnchor().y, 6.0f, 0.02f);
}

TEST_F(PhysicsTest, ReflectedObjectKeepsItsReflectionWhileTheBodyTurns) {
  Object* box = MakeBox({0.0f, 0.0f}, {2.0f, 1.0f});
  box->GetTransform().SetLocalScale({-1, 1, 1});
  BodyOf(box).SetGravityScale(0.0f);
  BodyOf(box).SetAngularVelocity(90.0f);
  StepSeconds(0.5f);
  const Affine2D w = box->GetTransform().World2D();
  EXPECT_TRUE(w.IsReflection());
  EXPECT_NEAR(BodyOf(box).Rotation(), 45.0f, 1.0f);
  // The body's x axis turned counter-clockwise by the same angle the object did.
  const float bodyAngle = BodyOf(box).Rotation() * kDegToRad;
  EXPECT_NEAR(-w.col0.x, std::cos(bodyAngle), 1e-3f);
  EXPECT_NEAR(-w.col0.y, std::sin(bodyAngle), 1e-3f);
}

// A static collider without a body, moved and then resized before the next step, stands
// where it was moved to with its new size.
TEST_F(PhysicsTest, ALoneColliderMovedThenResizedStandsAtItsNewPlace) {
  platform::Object* floor = rt().CreateObject("floor");
  floor->GetTransform().SetPosition2D({50.0f, 50.0f});
  auto* box = floor->Add<platform::BoxCollider>(platform::Vec2(1.0f, 1.0f));
  floor->GetTransform().SetPosition2D({0.0f, -0.5f});
  box->SetSize({40.0f, 1.0f});
  platform::Object* falling = MakeBox({0.0f, 2.0f});
  StepSeconds(2.0f);
  EXPECT_TRUE(box->OverlapPoint({15.0f, -0.5f}));
  EXPECT_NEAR(falling->GetTransform().Position2D().y, 0.5f, 0.05f) << "it rests on the moved floor";
}

// A rider's held parts on a mount: a child body with its position frozen rides a parent body
// that a push moves (re-pinned where it is carried); a free dynamic child keeps its own pose.
TEST_F(PhysicsTest, PositionFrozenChildRidesAPushedParentAndAFreeOneDoesNot) {
  MakeFloor();
  Object* mount = MakeBox({0.0f, 0.5f}, {4, 1}, "mount");
  BodyOf(mount).SetConstraints(platform::kFreezeRotation);
  Object* held = rt().CreateObject("held", mount);
  held->GetTransform().SetLocalPosition({1, 2, 0});
  held->Add<RigidBody>()->SetGravityScale(0.0f);
  held->Add<CircleCollider>(0.25f);
  Object* loose = rt().CreateObject("loose", mount);
  loose->GetTransform().SetLocalPosition({-1, 2, 0});
  loose->Add<RigidBody>()->SetGravityScale(0.0f);
  loose->Add<CircleCollider>(0.25f);
  Step();
  BodyOf(held).SetConstraints(platform::kFreezePosition);
  Step(5);
  const float looseX = BodyOf(loose).Position().x;
  BodyOf(mount).SetVelocity({6.0f, 0.0f});
  StepSeconds(0.5f);
  const float mountX = BodyOf(mount).Position().x;
  ASSERT_GT(mountX, 1.0f) << "the push moved the mount";
  // A step behind at most (it is teleported to where the step carried it at the next one).
  EXPECT_NEAR(BodyOf(held).Position().x, mountX + 1.0f, 0.15f);
  EXPECT_NEAR(BodyOf(held).Position().y, BodyOf(mount).Position().y + 2.0f, 0.05f);
  EXPECT_NEAR(BodyOf(loose).Position().x, looseX, 0.05f) << "a free body keeps its own pose";
  // It is pinned where it rode to: with the mount held still it stays put.
  BodyOf(mount).SetConstraints(platform::kFreezeAll);
  Step(2);
  const Vec2 pinned = BodyOf(held).Position();
  BodyOf(held).AddImpulse({5.0f, 5.0f});
  Step(10);
  EXPECT_NEAR(BodyOf(held).Position().x, pinned.x, 0.05f);
  EXPECT_NEAR(BodyOf(held).Position().y, pinned.y, 0.05f);
}
