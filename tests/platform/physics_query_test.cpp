/*
 * Places static boxes at known positions and checks what the world's line, ray, circle and overlap
 * queries report: which collider, at what point and distance, and in what order. Nearly all of the
 * queries run without a step first, so colliders must be visible to them as soon as they are
 * added. Where several colliders qualify, casts choose the nearest and creation order settles
 * ties, while overlap queries list colliders in creation order.
 */
#include "physics_fixture.h"

using namespace platform;
using testing_support::PhysicsTest;

namespace {
// Adds no RigidBody, so the box stays where it is put.
Object* MakeStaticBox(Runtime& rt, const char* name, Vec2 at, Vec2 size, int layer = 0) {
  Object* o = rt.CreateObject(name);
  o->GetTransform().SetPosition2D(at);
  o->SetLayer(layer);
  o->Add<BoxCollider>(size);
  return o;
}
}  // namespace

TEST_F(PhysicsTest, LineCastReportsTheNearestOfTwoHits) {
  // The far box is made first, so a cast that merely returned the earliest collider would fail.
  Object* far = MakeStaticBox(rt(), "far", {6.0f, 0.0f}, {1.0f, 1.0f});
  Object* near = MakeStaticBox(rt(), "near", {3.0f, 0.0f}, {1.0f, 1.0f});
  const RaycastHit hit = world_.LineCast({0.0f, 0.0f}, {10.0f, 0.0f});
  ASSERT_TRUE(hit);
  EXPECT_EQ(&hit.collider->Owner(), near);
  EXPECT_NEAR(hit.point.x, 2.5f, 0.02f);
  EXPECT_NEAR(hit.distance, 2.5f, 0.02f);
  EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f);
  // The mask leaves only the far box.
  far->SetLayer(3);
  // The mask holds one bit per layer; the near box is still on layer 0 and is passed over.
  const RaycastHit masked = world_.LineCast({0.0f, 0.0f}, {10.0f, 0.0f}, 1u << 3);
  ASSERT_TRUE(masked);
  EXPECT_EQ(&masked.collider->Owner(), far);
  // The segment stops at x = 2, short of the near face at 2.5.
  EXPECT_FALSE(world_.LineCast({0.0f, 0.0f}, {2.0f, 0.0f}));
}

TEST_F(PhysicsTest, RayCastNormalisesItsDirection) {
  MakeStaticBox(rt(), "wall", {5.0f, 0.0f}, {1.0f, 4.0f});
  const RaycastHit unit = world_.RayCast({0.0f, 0.0f}, {1.0f, 0.0f}, 30.0f);
  const RaycastHit scaled = world_.RayCast({0.0f, 0.0f}, {10.0f, 0.0f}, 30.0f);
  ASSERT_TRUE(unit);
  ASSERT_TRUE(scaled);
  EXPECT_FLOAT_EQ(unit.distance, scaled.distance);
  EXPECT_NEAR(scaled.distance, 4.5f, 0.02f);
  // The wall's face is 4.5 away. Were the direction's length of 10 to scale the reach, this ray
  // would go 40 units and hit.
  EXPECT_FALSE(world_.RayCast({0.0f, 0.0f}, {10.0f, 0.0f}, 4.0f));
}

TEST_F(PhysicsTest, CircleCastFindsTheFirstColliderAlongItsPath) {
  MakeStaticBox(rt(), "wall", {5.0f, 0.0f}, {1.0f, 4.0f});
  const RaycastHit hit = world_.CircleCast({0.0f, 0.0f}, 1.0f, {1.0f, 0.0f}, 10.0f);
  ASSERT_TRUE(hit);
  // The distance is how far the centre travels: a circle of radius 1 touches the face at 4.5 when
  // its centre is at 3.5. The point lies on the wall, not at the centre.
  EXPECT_NEAR(hit.distance, 3.5f, 0.05f);
  EXPECT_NEAR(hit.point.x, 4.5f, 0.05f);
}

TEST_F(PhysicsTest, CircleCastStartingInsideColliderHitsAtDistanceZero) {
  Object* rock = MakeStaticBox(rt(), "rock", {0.0f, 0.0f}, {2.0f, 2.0f});
  // A big circle around a point beside the rock: overlapping from the start.
  const RaycastHit hit = world_.CircleCast({3.0f, 0.0f}, 100.0f, {-1.0f, 0.0f}, 10.0f);
  ASSERT_TRUE(hit);
  EXPECT_EQ(&hit.collider->Owner(), rock);
  // Zero although the rock is 2 units from the centre, because the circle has not had to move.
  EXPECT_FLOAT_EQ(hit.distance, 0.0f);
  EXPECT_NEAR(hit.point.x, 1.0f, 0.02f);  // the rock's point closest to the origin
  EXPECT_NEAR(hit.point.y, 0.0f, 0.02f);
}

TEST_F(PhysicsTest, CircleCastAmongStartOverlapsTakesTheNearestPoint) {
  // Two boxes inside the circle at the start: the nearer decides though it was made last.
  MakeStaticBox(rt(), "far", {40.0f, 0.0f}, {1.0f, 1.0f});
  Object* near = MakeStaticBox(rt(), "near", {-3.0f, 0.0f}, {1.0f, 1.0f});
  // The cast heads towards the far box, yet among start overlaps only the gap to the centre
  // counts: 2.5 against 39.5.
  const RaycastHit hit = world_.CircleCast({0.0f, 0.0f}, 100.0f, {1.0f, 0.0f}, 10.0f);
  ASSERT_TRUE(hit);
  EXPECT_EQ(&hit.collider->Owner(), near);
  EXPECT_FLOAT_EQ(hit.distance, 0.0f);
  EXPECT_NEAR(hit.point.x, -2.5f, 0.02f);
  // A zero direction tests the start overlap alone, without a fault.
  const RaycastHit still = world_.CircleCast({0.0f, 0.0f}, 100.0f, {0.0f, 0.0f}, 10.0f);
  ASSERT_TRUE(still);
  EXPECT_EQ(&still.collider->Owner(), near);
  // A third box at the same gap on the other side: the earlier made keeps it.
  MakeStaticBox(rt(), "twin", {3.0f, 0.0f}, {1.0f, 1.0f});
  // The nearest points are at x = -2.5 and 2.5, an exact tie.
  const RaycastHit tie = world_.CircleCast({0.0f, 0.0f}, 100.0f, {-1.0f, 0.0f}, 10.0f);
  ASSERT_TRUE(tie);
  EXPECT_EQ(&tie.collider->Owner(), near);
}

TEST_F(PhysicsTest, OverlapCircleReturnsBothCollidersInCreationOrder) {
  Object* first = MakeStaticBox(rt(), "first", {1.0f, 0.0f}, {0.5f, 0.5f});
  Object* second = MakeStaticBox(rt(), "second", {-1.0f, 0.0f}, {0.5f, 0.5f});
  MakeStaticBox(rt(), "outside", {5.0f, 0.0f}, {0.5f, 0.5f});
  for (int repeat = 0; repeat < 3; ++repeat) {
    const auto found = world_.OverlapCircle({0.0f, 0.0f}, 1.0f);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(&found[0]->Owner(), first);
    EXPECT_EQ(&found[1]->Owner(), second);
    // Moves the first box over to the second one's side, to -0.8, -0.7 and then -0.6. It stays
    // inside the circle, and the order of the results must not follow the positions.
    first->GetTransform().SetPosition2D({-0.8f + 0.1f * repeat, 0.0f});
    Step();
  }
  second->SetLayer(4);
  // The first box still overlaps the circle, so the mask alone leaves it out.
  EXPECT_EQ(world_.OverlapCircle({0.0f, 0.0f}, 1.0f, 1u << 4).size(), 1u);
}

TEST_F(PhysicsTest, QueriesSeeTriggers) {
  Object* zone = MakeStaticBox(rt(), "zone", {3.0f, 0.0f}, {1.0f, 1.0f});
  zone->Get<BoxCollider>()->SetTrigger(true);
  EXPECT_TRUE(world_.LineCast({0.0f, 0.0f}, {10.0f, 0.0f}));
  EXPECT_TRUE(world_.CircleCast({0.0f, 0.0f}, 0.2f, {1.0f, 0.0f}, 10.0f));
  EXPECT_EQ(world_.OverlapCircle({3.0f, 0.0f}, 0.1f).size(), 1u);
  EXPECT_EQ(world_.OverlapPoint({3.0f, 0.0f}).size(), 1u);
}

TEST_F(PhysicsTest, OverlapPointListsNewestLast) {
  Object* under = MakeStaticBox(rt(), "under", {0.0f, 0.0f}, {2.0f, 2.0f});
  Object* over = MakeStaticBox(rt(), "over", {0.2f, 0.0f}, {1.0f, 1.0f});
  over->Get<BoxCollider>()->SetTrigger(true);
  // The point lies inside both boxes, and the upper one being a trigger changes neither its
  // presence nor its place in the list.
  const auto found = world_.OverlapPoint({0.1f, 0.1f});
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(&found.front()->Owner(), under);
  EXPECT_EQ(&found.back()->Owner(), over);
  EXPECT_TRUE(world_.OverlapPoint({5.0f, 5.0f}).empty());
}
