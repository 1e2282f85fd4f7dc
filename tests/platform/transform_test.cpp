// Transforms: mirrored and turned objects give the right world points and axes, Euler
// angles read back, re-parenting keeps the world pose, angle helpers go the short way.
#include <gtest/gtest.h>

#include "platform/math.h"
#include "platform/scene/runtime.h"
#include "support/runtime_fixture.h"

using platform::Object;
using platform::Quat;
using platform::QuatFromEuler;
using platform::Vec2;
using platform::Vec3;

namespace {

// Compares each component with an absolute tolerance, and puts the label in the failure message to
// tell several checks in one test apart.
void ExpectNear(const Vec3& actual, const Vec3& expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

// Angles compared on the circle, so 359.99 and 0 are neighbours.
void ExpectAngle(float actual, float expected, const std::string& what) {
  EXPECT_NEAR(platform::DeltaAngle(actual, expected), 0.0f, 1e-2f) << what << ": " << actual << " vs " << expected;
}

// One pose with the results expected from it. Right and up follow the rotation alone: with x
// scaled by -1 and no turn, right is still (1, 0, 0), although points are mirrored.
struct PoseCase {
  const char* name;
  Vec3 euler;
  Vec3 scale;
  Vec3 localPoint;
  Vec3 worldPoint;  // with the object at (10, 0, 0)
  Vec3 right;
  Vec3 up;
  bool reflection;  // the 2D projection mirrors
  friend void PrintTo(const PoseCase& c, std::ostream* os) { *os << c.name; }
};

class PoseTest : public testing_support::RuntimeTest, public testing::WithParamInterface<PoseCase> {};

// Scale is applied first, then rotation, then position. For TurnedAboutZ the local point (1, 0, 0)
// is doubled to (2, 0, 0), turned 90 degrees to (0, 2, 0) and moved to (10, 2, 0).
TEST_P(PoseTest, WorldPointsAxesAndProjection) {
  const PoseCase& c = GetParam();
  Object* o = rt().CreateObject("o");
  auto& t = o->GetTransform();
  t.SetPosition(Vec3(10, 0, 0));
  t.SetEuler(c.euler);
  t.SetLocalScale(c.scale);
  ExpectNear(t.TransformPoint(c.localPoint), c.worldPoint, "point");
  ExpectNear(t.Right(), c.right, "right");
  ExpectNear(t.Up(), c.up, "up");
  // The flat transform drops z, so it must put the point at the same x and y as the full one.
  const platform::Affine2D flat = t.World2D();
  const Vec2 projected = flat.Apply(Vec2(c.localPoint.x, c.localPoint.y));
  EXPECT_NEAR(projected.x, c.worldPoint.x, 1e-4f);
  EXPECT_NEAR(projected.y, c.worldPoint.y, 1e-4f);
  // A half turn about x or y shows the object from behind and so counts as mirrored, just like a
  // negative x scale. The two together cancel out, as in TurnedAboutYAndMirrored.
  EXPECT_EQ(flat.IsReflection(), c.reflection);
  // The way back divides by the scale, so the cases need scales without a zero.
  ExpectNear(t.InverseTransformPoint(c.worldPoint), c.localPoint, "back to local");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PoseTest,
    testing::Values(
        PoseCase{"Plain", {0, 0, 0}, {1, 1, 1}, {1, 2, 0}, {11, 2, 0}, {1, 0, 0}, {0, 1, 0}, false},
        PoseCase{"MirroredByScale", {0, 0, 0}, {-1, 1, 1}, {1, 2, 0}, {9, 2, 0}, {1, 0, 0}, {0, 1, 0}, true},
        PoseCase{"TurnedAboutY", {0, 180, 0}, {1, 1, 1}, {1, 2, 0}, {9, 2, 0}, {-1, 0, 0}, {0, 1, 0}, true},
        PoseCase{"TurnedAboutX", {180, 0, 0}, {1, 1, 1}, {1, 2, 0}, {11, -2, 0}, {1, 0, 0}, {0, -1, 0}, true},
        PoseCase{"TurnedAboutYAndMirrored", {0, 180, 0}, {-1, 1, 1}, {1, 2, 0}, {11, 2, 0}, {-1, 0, 0}, {0, 1, 0},
                 false},
        PoseCase{"TurnedAboutZ", {0, 0, 90}, {2, 1, 1}, {1, 0, 0}, {10, 2, 0}, {0, 1, 0}, {-1, 0, 0}, false},
        // z first, then x: the 2D angle shows mirrored.
        PoseCase{"HalfTurnXThenZ", {180, 0, 90}, {1, 1, 1}, {1, 0, 0}, {10, -1, 0}, {0, -1, 0}, {-1, 0, 0}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The parent's mirroring applies to the child's offset: 5 - 2 = 3. The child's own point at x 1 is
// at 3 inside the parent and so at 5 - 3 = 2 in the world. This is a plain fixture test, so
// GetParam must not be used in it.
TEST_F(PoseTest, ChildOfAMirroredParentIsMirroredInTheWorld) {
  Object* parent = rt().CreateObject("parent");
  parent->GetTransform().SetLocalScale(Vec3(-1, 1, 1));
  parent->GetTransform().SetPosition(Vec3(5, 0, 0));
  Object* child = rt().CreateObject("child", parent);
  child->GetTransform().SetLocalPosition(Vec3(2, 1, 0));
  ExpectNear(child->GetTransform().Position(), Vec3(3, 1, 0), "child position");
  ExpectNear(child->GetTransform().TransformPoint(Vec3(1, 0, 0)), Vec3(2, 1, 0), "child point");
  EXPECT_TRUE(child->GetTransform().World2D().IsReflection());
  ExpectNear(child->GetTransform().LossyScale(), Vec3(-1, 1, 1), "lossy scale");
}

struct EulerCase {
  const char* name;
  Vec3 written;
  bool asChild;  // written through a child's world Euler under a turned parent
  friend void PrintTo(const EulerCase& c, std::ostream* os) { *os << c.name; }
};

class EulerReadBackTest : public testing_support::RuntimeTest, public testing::WithParamInterface<EulerCase> {};

// One rotation can have several Euler forms: (180, 0, 40) turns an object just as (0, 180, 220)
// does. Reading must give back the form that was written, also when the world angles have to be
// converted through a parent turned by 30 degrees.
TEST_P(EulerReadBackTest, WrittenAnglesReadBack) {
  const EulerCase& c = GetParam();
  Object* parent = rt().CreateObject("parent");
  parent->GetTransform().SetEuler(Vec3(0, 0, 30));
  Object* o = c.asChild ? rt().CreateObject("child", parent) : rt().CreateObject("root");
  o->GetTransform().SetEuler(c.written);
  const Vec3 read = o->GetTransform().Euler();
  ExpectAngle(read.x, c.written.x, "x");
  ExpectAngle(read.y, c.written.y, "y");
  ExpectAngle(read.z, c.written.z, "z");
  // ExpectAngle accepts any whole turn of difference, so the range needs its own check: -90 has to
  // read as 270.
  EXPECT_GE(read.z, 0.0f);
  EXPECT_LT(read.z, 360.0f);
  ExpectAngle(o->GetTransform().AngleZ(), c.written.z, "AngleZ");
  // Turning about the own z axis moves only z.
  o->GetTransform().RotateZ(15.0f);
  // z is the first turn applied, so a turn about the object's own z axis simply adds to it: 40
  // becomes 55 while x stays at 180.
  ExpectAngle(o->GetTransform().Euler().z, c.written.z + 15.0f, "z after RotateZ");
  ExpectAngle(o->GetTransform().Euler().x, c.written.x, "x after RotateZ");
}

INSTANTIATE_TEST_SUITE_P(Cases, EulerReadBackTest,
                         testing::Values(EulerCase{"HalfTurnX", {180, 0, 40}, false},
                                         EulerCase{"HalfTurnXNegativeZ", {180, 0, -90}, false},
                                         EulerCase{"HalfTurnY", {0, 180, 75}, false},
                                         EulerCase{"HalfTurnXChild", {180, 0, 40}, true},
                                         EulerCase{"HalfTurnYChild", {0, 180, 300}, true},
                                         EulerCase{"PlainChild", {0, 0, 200}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// With x strictly inside this range and y and z within one turn, the angles are unique, so they
// can be compared one by one. The values at -89 and 89.5 come close to the limits without reaching
// them.
TEST(EulerTest, DecompositionRoundTripsForXInsideMinus90To90) {
  for (float x : {-89.0f, -60.0f, -10.0f, 0.0f, 25.0f, 89.5f}) {
    for (float y : {0.0f, 45.0f, 180.0f, 300.0f}) {
      for (float z : {0.0f, 10.0f, 170.0f, 359.0f}) {
        const Vec3 back = platform::EulerFromQuat(QuatFromEuler(Vec3(x, y, z)));
        const std::string at = std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(z);
        ExpectAngle(back.x, x, "x at " + at);
        ExpectAngle(back.y, y, "y at " + at);
        ExpectAngle(back.z, z, "z at " + at);
      }
    }
  }
}

// At x = 90 or -90 the y and z turns share an axis, so the separate angles are lost and only the
// rotation can be compared. A quaternion and its negative are the same rotation, hence the
// absolute value of the dot product.
TEST(EulerTest, GimbalLockStillGivesTheSameRotation) {
  for (float x : {90.0f, -90.0f}) {
    const Quat q = QuatFromEuler(Vec3(x, 30.0f, 20.0f));
    const Quat back = QuatFromEuler(platform::EulerFromQuat(q));
    EXPECT_NEAR(std::fabs(glm::dot(q, back)), 1.0f, 1e-4f) << x;
  }
}

TEST(EulerTest, RotationOrderIsZThenXThenY) {
  // Followed by hand: x axis -> 90 about z -> +y -> 90 about x -> +z -> 90 about y -> +x.
  const Vec3 v = QuatFromEuler(Vec3(90, 90, 90)) * Vec3(1, 0, 0);
  // The order shows in the result: turning about x, then y, then z would end at (0, 0, -1).
  ExpectNear(v, Vec3(1, 0, 0), "x axis");
}

// Poses for two parents and a child. The positions are the same for all cases and are set in the
// test, so only turns and scales vary here.
struct ReparentCase {
  const char* name;
  Vec3 oldParentScale;
  Vec3 oldParentEuler;
  Vec3 childScale;
  Vec3 childEuler;
  Vec3 newParentScale;
  Vec3 newParentEuler;
  friend void PrintTo(const ReparentCase& c, std::ostream* os) { *os << c.name; }
};

class ReparentTest : public testing_support::RuntimeTest, public testing::WithParamInterface<ReparentCase> {};

// Moves the child from one parent to the other and then out to the root. Both times its points
// must match the world positions taken under the old parent, so errors cannot build up unnoticed
// over the two moves.
TEST_P(ReparentTest, KeepsEveryWorldPoint) {
  const ReparentCase& c = GetParam();
  Object* oldParent = rt().CreateObject("old");
  oldParent->GetTransform().SetPosition(Vec3(1, 2, 0));
  oldParent->GetTransform().SetEuler(c.oldParentEuler);
  oldParent->GetTransform().SetLocalScale(c.oldParentScale);
  Object* newParent = rt().CreateObject("new");
  newParent->GetTransform().SetPosition(Vec3(-4, 3, 0));
  newParent->GetTransform().SetEuler(c.newParentEuler);
  newParent->GetTransform().SetLocalScale(c.newParentScale);
  Object* child = rt().CreateObject("child", oldParent);
  child->GetTransform().SetLocalPosition(Vec3(0.5f, -1, 0));
  child->GetTransform().SetLocalEuler(c.childEuler);
  child->GetTransform().SetLocalScale(c.childScale);

  // The origin and one point along each axis are enough to fix a transform in the plane; the
  // fourth point lies further out, where an error in turn or scale shows more.
  const std::vector<Vec3> probes = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {2, -3, 0}};
  std::vector<Vec3> before;
  for (const Vec3& p : probes) before.push_back(child->GetTransform().TransformPoint(p));
  child->SetParent(newParent);
  EXPECT_EQ(child->Parent(), newParent);
  for (std::size_t i = 0; i < probes.size(); ++i) {
    ExpectNear(child->GetTransform().TransformPoint(probes[i]), before[i], "under new parent, probe " + std::to_string(i));
  }
  // The child leaves the new parent here, not the old one, so any mirroring or scale taken from it
  // has to be undone in the local pose.
  child->SetParent(nullptr);
  for (std::size_t i = 0; i < probes.size(); ++i) {
    ExpectNear(child->GetTransform().TransformPoint(probes[i]), before[i], "as a root, probe " + std::to_string(i));
  }
}

// The parents have x and y scales of equal size. Uneven scale combined with a turn gives a skew
// that position, rotation and scale cannot hold, so world points could not be kept. In
// UniformScaled the child goes from a parent scale of 2 to one of 0.5, so its local x and y scale
// must become 4.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReparentTest,
    testing::Values(
        ReparentCase{"Plain", {1, 1, 1}, {0, 0, 0}, {1, 1, 1}, {0, 0, 20}, {1, 1, 1}, {0, 0, 0}},
        ReparentCase{"Rotated", {1, 1, 1}, {0, 0, 45}, {1, 1, 1}, {0, 0, 20}, {1, 1, 1}, {0, 0, -70}},
        ReparentCase{"FromMirroredParent", {-1, 1, 1}, {0, 0, 30}, {1, 1, 1}, {0, 0, 20}, {1, 1, 1}, {0, 0, 10}},
        ReparentCase{"ToMirroredParent", {1, 1, 1}, {0, 0, 30}, {1, 1, 1}, {0, 0, 20}, {-1, 1, 1}, {0, 0, 10}},
        ReparentCase{"MirroredChildToMirroredParent", {1, 1, 1}, {0, 0, 0}, {-1, 1, 1}, {0, 0, 20}, {-1, 1, 1},
                     {0, 0, 10}},
        ReparentCase{"ToParentTurnedAboutY", {1, 1, 1}, {0, 0, 30}, {-1, 1, 1}, {0, 0, 20}, {1, 1, 1}, {0, 180, 0}},
        ReparentCase{"FromParentTurnedAboutX", {1, 1, 1}, {180, 0, 0}, {1, 1, 1}, {0, 0, 20}, {-1, 1, 1}, {0, 0, 90}},
        ReparentCase{"UniformScaled", {2, 2, 1}, {0, 0, 0}, {1, 1, 1}, {0, 0, 20}, {0.5f, 0.5f, 1}, {0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// With false as the second argument the old position of 1 is taken as an offset from the parent at
// 5, giving 6. Keeping the world pose would have left the child at 1.
TEST_F(ReparentTest, KeepWorldPoseOffTakesTheLocalPoseAsItIs) {
  Object* parent = rt().CreateObject("parent");
  parent->GetTransform().SetPosition(Vec3(5, 0, 0));
  Object* child = rt().CreateObject("child");
  child->GetTransform().SetPosition(Vec3(1, 0, 0));
  child->SetParent(parent, false);
  ExpectNear(child->GetTransform().Position(), Vec3(6, 0, 0), "moved with the parent");
}

// b is already under a, so putting a under b would close a loop, and any walk up the parents would
// not end. The call is ignored and both links stay as they were.
TEST_F(ReparentTest, RefusesACycle) {
  Object* a = rt().CreateObject("a");
  Object* b = rt().CreateObject("b", a);
  a->SetParent(b);
  EXPECT_EQ(a->Parent(), nullptr);
  EXPECT_EQ(b->Parent(), a);
}

// The expected value is compared on the circle, so it stands for any angle a whole number of turns
// away.
struct AngleCase {
  float from;
  float to;
  float t;
  float expected;
  friend void PrintTo(const AngleCase& c, std::ostream* os) { *os << c.from << "->" << c.to << "@" << c.t; }
};

class LerpAngleTest : public testing::TestWithParam<AngleCase> {};

TEST_P(LerpAngleTest, GoesTheShortWay) {
  const AngleCase& c = GetParam();
  ExpectAngle(platform::LerpAngle(c.from, c.to, c.t), c.expected, "lerp");
}

// From 170 to -170 is 20 degrees forward, so halfway is 180 and not 0; from 10 to 350 is 20 back,
// so halfway is 0. The factor is held between 0 and 1: 2 ends at the target and -1 stays at the
// start.
INSTANTIATE_TEST_SUITE_P(Cases, LerpAngleTest,
                         testing::Values(AngleCase{170, -170, 0.5f, 180}, AngleCase{-170, 170, 0.5f, 180},
                                         AngleCase{10, 350, 0.5f, 0}, AngleCase{0, 90, 0.5f, 45},
                                         AngleCase{0, 90, 2.0f, 90}, AngleCase{0, 90, -1.0f, 0},
                                         AngleCase{720, 30, 1.0f, 30}));

// The first checks compare plain numbers, not points on the circle, so the range and sign of the
// results are fixed too. DeltaAngle is the second angle less the first, taken the short way.
TEST(AngleTest, HelpersWrapAndMoveTheShortWay) {
  EXPECT_FLOAT_EQ(platform::Wrap360(-90.0f), 270.0f);
  EXPECT_FLOAT_EQ(platform::Wrap360(720.0f), 0.0f);
  EXPECT_FLOAT_EQ(platform::DeltaAngle(350.0f, 10.0f), 20.0f);
  EXPECT_FLOAT_EQ(platform::DeltaAngle(10.0f, 350.0f), -20.0f);
  // A half turn is equally far both ways, and here the positive answer is the one expected.
  EXPECT_FLOAT_EQ(platform::DeltaAngle(0.0f, 180.0f), 180.0f);
  // The short way from 350 to 20 is 30 degrees forward, and the limit of 5 allows only the first
  // part of it.
  EXPECT_FLOAT_EQ(platform::MoveTowardsAngle(350.0f, 20.0f, 5.0f), 355.0f);
  const Quat half = platform::Slerp(Quat(1, 0, 0, 0), platform::RotationZ(90.0f), 0.5f);
  ExpectAngle(platform::EulerFromQuat(half).z, 45.0f, "slerp");
}

}  // namespace

// Physics hands turns back about the world z axis; mirrored Euler readings must survive it
// (a weapon held at (180, 0, z) reads its grip angle from z).
TEST_F(PoseTest, TurnAboutWorldZKeepsMirroredEulerForm) {
  struct Case {
    Vec3 euler;
    float turn;
    Vec3 expected;
  };
  // Seen from behind, a turn runs the other way. After one half turn about x or y, a world turn of
  // +15 lowers z from 30 to 15; after both half turns the reversals cancel and z rises to 45.
  const Case cases[] = {
      {{0, 0, 30}, 15, {0, 0, 45}},
      {{180, 0, 30}, 15, {180, 0, 15}},
      {{0, 180, 30}, 15, {0, 180, 15}},
      {{180, 180, 30}, 15, {180, 180, 45}},
  };
  for (const Case& c : cases) {
    Object* o = rt().CreateObject("weapon");
    o->GetTransform().SetLocalEuler(c.euler);
    // The direction in which the object's own x axis is drawn, including any mirroring. It has to
    // be read before the turn so the two directions can be compared.
    const Vec2 before = o->GetTransform().World2D().ApplyVector({1, 0});
    o->GetTransform().RotateAboutWorldZ(c.turn);
    const Vec3 e = o->GetTransform().LocalEuler();
    // Compared as plain numbers so that the form has to match. (180, 0, 15) and (0, 180, 195) are
    // the same rotation, but only the first keeps the written x and y.
    EXPECT_NEAR(e.x, c.expected.x, 1e-3f);
    EXPECT_NEAR(e.y, c.expected.y, 1e-3f);
    EXPECT_NEAR(e.z, c.expected.z, 1e-3f);
    // What is drawn turned counter-clockwise by the turn.
    const Vec2 after = o->GetTransform().World2D().ApplyVector({1, 0});
    // The cross product over the dot product gives the signed angle from the old direction to the
    // new one, positive counter-clockwise. The lengths of the vectors cancel out, so neither has
    // to be normalised.
    const float drawnTurn = std::atan2(before.x * after.y - before.y * after.x, glm::dot(before, after)) * platform::kRadToDeg;
    EXPECT_NEAR(drawnTurn, c.turn, 1e-3f);
  }
}

// The parent flips x, so the arm's local 20 degrees is drawn at 160. Turning the drawing by +30 to
// 190 needs a local turn of -30: 20 - 30 = -10, read back as 350. The parent's scale of 10
// lengthens both vectors alike and does not affect the angle.
TEST_F(PoseTest, TurnAboutWorldZUnderMirroredParentTurnsTheDrawing) {
  Object* root = rt().CreateObject("fighter");
  root->GetTransform().SetLocalScale({-10, 10, 10});
  Object* arm = rt().CreateObject("arm", root);
  arm->GetTransform().SetLocalEuler({0, 0, 20});
  const Vec2 before = arm->GetTransform().World2D().ApplyVector({1, 0});
  arm->GetTransform().RotateAboutWorldZ(30);
  const Vec2 after = arm->GetTransform().World2D().ApplyVector({1, 0});
  const float drawnTurn = std::atan2(before.x * after.y - before.y * after.x, glm::dot(before, after)) * platform::kRadToDeg;
  EXPECT_NEAR(drawnTurn, 30.0f, 1e-3f);
  EXPECT_NEAR(arm->GetTransform().LocalEuler().z, 350.0f, 1e-3f);
}
