/*
 * Runs the physics step and answers spatial queries over one Box2D world. A step copies transforms
 * into bodies, advances Box2D in substeps, writes the bodies back to transforms and then delivers
 * events. Box2D's contact callbacks arrive while its world is locked, so they are just queued,
 * with everything a handler needs recorded at that moment. Queries look at the fixtures where
 * Box2D holds them, without syncing transforms first. Wherever order could show in a result,
 * colliders are ranked by creation rather than by address, to keep runs repeatable.
 */
#include "platform/physics/physics_world.h"

#include <box2d/b2_distance.h>

#include <algorithm>
#include <cmath>

#include "platform/log.h"
#include "platform/physics/body_pose.h"
#include "platform/physics/collider.h"
#include "platform/physics/joint.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"

namespace platform {

using physics_detail::FromB2;
using physics_detail::ToB2;

// Box2D's callbacks, all routed back to the world.
class PhysicsWorld::Listener : public b2ContactListener, public b2ContactFilter, public b2DestructionListener {
 public:
  explicit Listener(PhysicsWorld& world) : world_(world) {}
  void BeginContact(b2Contact* contact) override { world_.OnFixturesTouch(contact, true); }
  void EndContact(b2Contact* contact) override { world_.OnFixturesTouch(contact, false); }
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override { return world_.ShouldCollide(a, b); }
  void SayGoodbye(b2Joint* joint) override { world_.OnJointDestroyed(joint); }
  void SayGoodbye(b2Fixture* fixture) override { (void)fixture; }

 private:
  PhysicsWorld& world_;
};

namespace {
// Bit n stands for layer n: mask 0b1010 accepts layers 1 and 3.
bool InMask(const Collider* c, std::uint32_t mask) { return (mask >> c->CachedLayer()) & 1u; }

std::size_t ComponentIndex(const Collider* c) {
  const auto& all = c->Owner().Components();
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (all[i].get() == c) return i;
  }
  // An unlisted component ranks behind the listed ones.
  return all.size();
}

// Creation order: object serial, then place on the object.
bool CreatedBefore(const Collider* a, const Collider* b) {
  const auto sa = a->Owner().Serial();
  const auto sb = b->Owner().Serial();
  if (sa != sb) return sa < sb;
  return ComponentIndex(a) < ComponentIndex(b);
}

// A collider made of several fixtures can be found several times. Sorting brings the copies
// together, which std::unique needs: {B, A, B} becomes {A, B}.
void SortByCreation(std::vector<Collider*>& colliders) {
  std::sort(colliders.begin(), colliders.end(), CreatedBefore);
  colliders.erase(std::unique(colliders.begin(), colliders.end()), colliders.end());
}

RaycastHit HitOf(Collider* c, Vec2 point, Vec2 normal, float distance, float length) {
  RaycastHit hit;
  hit.collider = c;
  hit.rigidBody = c->AttachedBody();
  hit.point = point;
  hit.normal = normal;
  hit.distance = distance;
  // A circle cast may have zero length; its fraction is then 0 instead of the NaN of 0 / 0.
  hit.fraction = length > 0.0f ? distance / length : 0.0f;
  return hit;
}

// Collects every collider fixture whose box meets `box`.
class BoxQuery : public b2QueryCallback {
 public:
  explicit BoxQuery(std::uint32_t mask) : mask_(mask) {}
  bool ReportFixture(b2Fixture* fixture) override {
    Collider* c = PhysicsWorld::ColliderOf(fixture);
    if (c && InMask(c, mask_)) found.push_back(fixture);
    // Returning false would end the query at this fixture and lose the rest.
    return true;
  }
  std::vector<b2Fixture*> found;

 private:
  std::uint32_t mask_;
};

// Keeps the nearest hit along a ray.
class NearestRay : public b2RayCastCallback {
 public:
  explicit NearestRay(std::uint32_t mask) : mask_(mask) {}
  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    Collider* c = PhysicsWorld::ColliderOf(fixture);
    if (!c || !InMask(c, mask_)) return -1.0f;  // not this one: go on unclipped
    // The returned fraction clips the ray, so later reports lie no farther than the best one. At
    // an equal fraction the older collider wins, whichever order Box2D's tree visits them in.
    if (collider && fraction == bestFraction && !CreatedBefore(c, collider)) return fraction;
    collider = c;
    bestPoint = FromB2(point);
    bestNormal = FromB2(normal);
    bestFraction = fraction;
    return fraction;
  }
  Collider* collider = nullptr;
  Vec2 bestPoint{0, 0};
  Vec2 bestNormal{0, 0};
  float bestFraction = 1.0f;

 private:
  std::uint32_t mask_;
};
}  // namespace

PhysicsWorld::PhysicsWorld() : world_(b2Vec2(0.0f, -9.81f)), listener_(std::make_unique<Listener>(*this)) {
  std::fill(std::begin(collides_), std::end(collides_), kAllLayers);
  world_.SetContactListener(listener_.get());
  world_.SetContactFilter(listener_.get());
  world_.SetDestructionListener(listener_.get());
  world_.SetAutoClearForces(false);  // forces last the whole fixed step, across substeps
  b2BodyDef ground;
  // A default body is static, at the origin and unturned, so its local coordinates equal world
  // coordinates. Joint::Build relies on that when it uses an identity frame for joints tied to the
  // world.
  ground_ = world_.CreateBody(&ground);
}

PhysicsWorld::~PhysicsWorld() {
  world_.SetContactListener(nullptr);
  world_.SetDestructionListener(nullptr);
}

PhysicsWorld& PhysicsWorld::Of(Runtime& runtime) {
  // The world is created on first use, so callers need no set-up step.
  if (auto* world = runtime.GetService<PhysicsWorld>()) return *world;
  return runtime.AddService<PhysicsWorld>();
}

Vec2 PhysicsWorld::Gravity() const { return FromB2(world_.GetGravity()); }
void PhysicsWorld::SetGravity(Vec2 gravity) { world_.SetGravity(ToB2(gravity)); }

// ---------------------------------------------------------------- layers

void PhysicsWorld::SetLayersCollide(int layerA, int layerB, bool collide) {
  if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) {
    Log().warn("layer pair ({}, {}) is outside 0..31; the matrix is unchanged", layerA, layerB);
    return;
  }
  // Both halves of the matrix are written to keep it symmetric: the pair (2, 5) changes bit 5 of
  // row 2 and bit 2 of row 5. ShouldCollide can then look a pair up in either order.
  const std::uint32_t bitA = 1u << layerA;
  const std::uint32_t bitB = 1u << layerB;
  if (collide) {
    collides_[layerA] |= bitB;
    collides_[layerB] |= bitA;
  } else {
    collides_[layerA] &= ~bitB;
    collides_[layerB] &= ~bitA;
  }
  // Existing contacts between the two layers are re-judged at the next step.
  for (b2Body* b = world_.GetBodyList(); b; b = b->GetNext()) {
    // Refilter also touches the broad-phase proxies, so a newly allowed pair can form even if
    // neither shape moves.
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
  }
}

bool PhysicsWorld::LayersCollide(int layerA, int layerB) const {
  if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) return false;
  return (collides_[layerA] >> layerB) & 1u;
}

std::uint32_t PhysicsWorld::CollisionMask(int layer) const {
  return layer >= 0 && layer <= 31 ? collides_[layer] : 0u;
}

bool PhysicsWorld::ShouldCollide(b2Fixture* a, b2Fixture* b) const {
  const Collider* ca = ColliderOf(a);
  const Collider* cb = ColliderOf(b);
  // A fixture that carries no collider is not subject to the layer matrix.
  if (!ca || !cb) return true;
  // The cached layers serve directly as row index and shift, so they must already lie in 0..31.
  return (collides_[ca->CachedLayer()] >> cb->CachedLayer()) & 1u;
}

// ---------------------------------------------------------------- registry

void PhysicsWorld::RegisterBody(RigidBody& body) {
  if (std::find(bodies_.begin(), bodies_.end(), &body) != bodies_.end()) return;
  bodies_.push_back(&body);
  // A new body may be shallower than those before it, so the order has to be worked out again.
  // Removal keeps the order and leaves the flag alone.
  bodiesSorted_ = false;
}

void PhysicsWorld::UnregisterBody(RigidBody& body) {
  bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), &body), bodies_.end());
}

void PhysicsWorld::RegisterLoneCollider(Collider& collider) {
  if (std::find(loneColliders_.begin(), loneColliders_.end(), &collider) == loneColliders_.end()) {
    loneColliders_.push_back(&collider);
  }
}

void PhysicsWorld::UnregisterLoneCollider(Collider& collider) {
  loneColliders_.erase(std::remove(loneColliders_.begin(), loneColliders_.end(), &collider), loneColliders_.end());
}

Collider* PhysicsWorld::ColliderOf(const b2Fixture* fixture) {
  return reinterpret_cast<Collider*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

Joint* PhysicsWorld::JointOf(const b2Joint* joint) {
  return reinterpret_cast<Joint*>(const_cast<b2Joint*>(joint)->GetUserData().pointer);
}

void PhysicsWorld::OnJointDestroyed(b2Joint* joint) {
  // Box2D destroys a body's joints together with the body. Forgetting the pointer here keeps
  // Joint::Teardown from destroying the same joint a second time.
  if (Joint* j = JointOf(joint)) j->ForgetBox2D();
}

void PhysicsWorld::SortBodiesByDepth() {
  // Shallower bodies come first, so a parent is handled before the bodies below it. The stable
  // sort keeps bodies of equal depth in registration order.
  std::stable_sort(bodies_.begin(), bodies_.end(),
                   [](const RigidBody* a, const RigidBody* b) { return a->Depth() < b->Depth(); });
  bodiesSorted_ = true;
}

// ---------------------------------------------------------------- the fixed step

void PhysicsWorld::FixedStep(float dt) {
  // Without elapsed time nothing happens at all: no sync, no events, and forces already applied
  // are kept.
  if (dt <= 0.0f) return;
  SyncTransformsToBodies(dt);
  const int substeps = ChooseSubsteps(dt);
  lastSubsteps_ = substeps;
  const float h = dt / static_cast<float>(substeps);
  inStep_ = true;
  for (int i = 0; i < substeps; ++i) world_.Step(h, kVelocityIterations, kPositionIterations);
  inStep_ = false;
  // Automatic clearing is off, so this call is what stops a force from acting again in the next
  // fixed step.
  world_.ClearForces();
  WriteBodiesToTransforms();
  // Last, because handlers may create or destroy bodies, which Box2D forbids during Step, and
  // because they should see the transforms of the finished step.
  DispatchEvents();
}

void PhysicsWorld::SyncTransformsToBodies(float dt) {
  (void)dt;
  if (!bodiesSorted_) SortBodiesByDepth();
  // By index: a sync may build another body (a joint rebuilt onto it).
  for (std::size_t i = 0; i < bodies_.size(); ++i) bodies_[i]->SyncFromTransform();
  for (std::size_t i = 0; i < loneColliders_.size(); ++i) loneColliders_[i]->SyncLone();
}

int PhysicsWorld::ChooseSubsteps(float dt) const {
  // Finds the fastest moving body by squared speed, so a single square root is enough. Spin is not
  // counted.
  float fastest = 0.0f;
  for (const b2Body* b = world_.GetBodyList(); b; b = b->GetNext()) {
    if (b->GetType() == b2_staticBody || !b->IsAwake() || !b->IsEnabled()) continue;
    fastest = std::max(fastest, b->GetLinearVelocity().LengthSquared());
  }
  const float travel = std::sqrt(fastest) * dt;
  // A body about to cover 2.5 times kMaxTravelPerSubstep asks for ceil(2.5) = 3 substeps. With
  // everything at rest the result is 0, which the clamp raises to 1; at the upper cap, each
  // substep may cover more than the limit.
  const int needed = static_cast<int>(std::ceil(travel / kMaxTravelPerSubstep));
  return std::clamp(needed, 1, kMaxSubsteps);
}

void PhysicsWorld::WriteBodiesToTransforms() {
  // Checked again because the sync may have registered bodies since the last sort.
  if (!bodiesSorted_) SortBodiesByDepth();
  RigidBody::ParentFrameCache cache;
  for (RigidBody* b : bodies_) b->WriteToTransform(cache);
}

// ---------------------------------------------------------------- contacts

void PhysicsWorld::OnFixturesTouch(b2Contact* contact, bool begin) {
  b2Fixture* fa = contact->GetFixtureA();
  b2Fixture* fb = contact->GetFixtureB();
  Collider* a = ColliderOf(fa);
  Collider* b = ColliderOf(fb);
  if (!a || !b || a == b) return;
  // The pair in creation order, not by address: which side hears the contact first must
  // not depend on where the allocator put the two colliders, or one seed could play two ways.
  if (CreatedBefore(b, a)) {
    std::swap(a, b);
    std::swap(fa, fb);
  }
  const PairKey key{a, b};
  Event event;
  if (begin) {
    PairState& state = pairs_[key];
    // Counts touching fixture pairs, so two colliders meeting with two pieces go 0, 1, 2 and back
    // to 0 but produce one enter and one exit.
    if (state.touching++ > 0) return;  // another piece of the same two colliders
    state.trigger = fa->IsSensor() || fb->IsSensor();
    event.trigger = state.trigger;
  } else {
    auto found = pairs_.find(key);
    // An end with no recorded begin has no enter event to match, so it is dropped.
    if (found == pairs_.end()) return;
    if (--found->second.touching > 0) return;
    // The kind recorded at the enter is reused, so both events of a pair agree even if the trigger
    // flag changed in between.
    event.trigger = found->second.trigger;
    pairs_.erase(found);
  }
  event.enter = begin;
  event.colliderA = a;
  event.colliderB = b;
  // The hosts are noted now, since a collider may have joined another body by the time the event
  // is delivered.
  event.bodyA = a->Host();
  event.bodyB = b->Host();
  // First contact point: Box2D's manifold for a solid contact, else the nearest points.
  b2WorldManifold manifold;
  contact->GetWorldManifold(&manifold);
  if (contact->GetManifold()->pointCount > 0 && !event.trigger) {
    event.point = FromB2(manifold.points[0]);
    event.normal = FromB2(manifold.normal);
    // Box2D's normal points from its own fixture A to B. If the pair was swapped into creation
    // order above, the normal must turn round too.
    if (contact->GetFixtureA() != fa) event.normal = -event.normal;
  } else {
    // Sensors have no manifold points, and neither has a pair that has come apart. The point is
    // then midway between the closest points: 1.0 and 1.2 on the x axis give 1.1.
    b2DistanceInput input;
    // Child indices belong to the contact's own fixture order, so they are matched to the fixtures
    // again after a possible swap.
    input.proxyA.Set(fa->GetShape(), contact->GetFixtureA() == fa ? contact->GetChildIndexA() : contact->GetChildIndexB());
    input.proxyB.Set(fb->GetShape(), contact->GetFixtureB() == fb ? contact->GetChildIndexB() : contact->GetChildIndexA());
    input.transformA = fa->GetBody()->GetTransform();
    input.transformB = fb->GetBody()->GetTransform();
    input.useRadii = true;
    b2SimplexCache cache;
    // A zero count tells b2Distance to start afresh; otherwise it would read the uninitialised
    // cache.
    cache.count = 0;
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    event.point = 0.5f * (FromB2(output.pointA) + FromB2(output.pointB));
  }
  // Velocity at the point includes the body's spin. It is taken here because Box2D reports a new
  // touch before solving it, so an enter event carries the approach speed and not the speed after
  // the bounce.
  event.velocityA = FromB2(fa->GetBody()->GetLinearVelocityFromWorldPoint(ToB2(event.point)));
  event.velocityB = FromB2(fb->GetBody()->GetLinearVelocityFromWorldPoint(ToB2(event.point)));
  events_.push_back(std::move(event));
}

void PhysicsWorld::DispatchEvents() {
  // Handlers may add more events (a disabled collider ends its contacts): run those too.
  for (int round = 0; round < 8 && !events_.empty(); ++round) {
    std::vector<Event> batch;
    // Swapping leaves events_ empty for handlers to fill while this batch is walked. Whatever
    // remains after eight rounds stays queued for the next step, which bounds handlers that keep
    // causing events.
    batch.swap(events_);
    for (const Event& e : batch) {
      Deliver(e, true);
      Deliver(e, false);
    }
  }
}

void PhysicsWorld::Deliver(const Event& e, bool sideA) {
  // Resolved anew for each side: if a handler on side A destroys a collider, side B's delivery
  // finds it gone and stops.
  Collider* own = (sideA ? e.colliderA : e.colliderB).Get();
  Collider* other = (sideA ? e.colliderB : e.colliderA).Get();
  if (!own || !other) return;  // a side is gone: its partner hears nothing
  RigidBody* ownBody = (sideA ? e.bodyA : e.bodyB).Get();
  RigidBody* otherBody = (sideA ? e.bodyB : e.bodyA).Get();
  Contact contact;
  contact.collider = other;
  contact.rigidBody = otherBody;
  // The body can be gone while its collider lives on; the event then names the collider's object.
  contact.object = otherBody ? &otherBody->Owner() : &other->Owner();
  contact.ownCollider = own;
  contact.ownRigidBody = ownBody;
  contact.point = e.point;
  // The stored normal runs from A to B, so (0, 1) for A is (0, -1) for B. The relative velocity
  // below changes sign in the same way.
  contact.normal = sideA ? e.normal : -e.normal;
  contact.relativeVelocity = sideA ? e.velocityB - e.velocityA : e.velocityA - e.velocityB;
  contact.isTrigger = e.trigger;

  Ref<Object> receivers[2] = {&own->Owner(), nullptr};
  // A collider on a child reports to its own object and to the body's object. When they are the
  // same, the second slot stays empty so that nobody is called twice.
  if (ownBody && &ownBody->Owner() != &own->Owner()) receivers[1] = &ownBody->Owner();
  for (const Ref<Object>& receiver : receivers) {
    Object* target = receiver.Get();
    if (!target) continue;
    // Handlers may add components: call the ones there now, each while it lives.
    std::vector<Ref<Component>> components;
    for (const auto& c : target->Components()) components.emplace_back(c.get());
    for (const Ref<Component>& ref : components) {
      Component* c = ref.Get();
      // Checked before each call, as an earlier handler may have destroyed this component or the
      // whole object.
      if (!c || !c->HasWoken() || !receiver) continue;
      if (e.trigger) {
        e.enter ? c->OnTriggerEnter(contact) : c->OnTriggerExit(contact);
      } else {
        e.enter ? c->OnContactEnter(contact) : c->OnContactExit(contact);
      }
    }
  }
}

// ---------------------------------------------------------------- queries

RaycastHit PhysicsWorld::LineCast(Vec2 from, Vec2 to, std::uint32_t layerMask) const {
  const Vec2 span = to - from;
  const float length = glm::length(span);
  // Box2D asserts on a ray of zero length, so such a cast counts as a miss.
  if (length <= 1e-7f) return {};
  NearestRay ray(layerMask);
  world_.RayCast(&ray, ToB2(from), ToB2(to));
  if (!ray.collider) return {};
  // Box2D reports a fraction of the line: 0.25 on a line of 8 units is a distance of 2. A convex
  // shape that the line starts inside is not reported.
  return HitOf(ray.collider, ray.bestPoint, ray.bestNormal, ray.bestFraction * length, length);
}

RaycastHit PhysicsWorld::RayCast(Vec2 origin, Vec2 direction, float distance, std::uint32_t layerMask) const {
  const float length = glm::length(direction);
  if (length <= 1e-9f || distance <= 0.0f) return {};
  // The direction need not be a unit vector: (0, 5) with distance 3 ends 3 units above the origin.
  return LineCast(origin, origin + direction / length * distance, layerMask);
}

RaycastHit PhysicsWorld::CircleCast(Vec2 origin, float radius, Vec2 direction, float distance,
                                    std::uint32_t layerMask) const {
  radius = std::max(radius, 1e-4f);
  distance = std::max(distance, 0.0f);
  const float length = glm::length(direction);
  // With no usable direction the sweep stays at the origin, and just the colliders overlapping the
  // start can be hit.
  const Vec2 dir = length > 1e-9f ? direction / length : Vec2(0, 0);
  const Vec2 end = origin + dir * distance;
  b2AABB box;
  // One box covers the whole sweep: from (0, 0) to (4, 0) with radius 1 it spans (-1, -1) to (5,
  // 1). It merely picks candidates, which the loop below tests exactly.
  box.lowerBound = b2Vec2(std::min(origin.x, end.x) - radius, std::min(origin.y, end.y) - radius);
  box.upperBound = b2Vec2(std::max(origin.x, end.x) + radius, std::max(origin.y, end.y) + radius);
  BoxQuery query(layerMask);
  world_.QueryAABB(&query, box);

  b2CircleShape circle;
  circle.m_radius = radius;
  b2CircleShape point;
  point.m_radius = 0.0f;
  const b2Transform start(ToB2(origin), b2Rot(0.0f));
  RaycastHit best;
  float bestGap = 0.0f;  // for a start overlap: how far its nearest point lies from the origin
  for (b2Fixture* f : query.found) {
    Collider* c = ColliderOf(f);
    const b2Shape* shape = f->GetShape();
    const b2Transform& xf = f->GetBody()->GetTransform();
    for (int child = 0; child < shape->GetChildCount(); ++child) {
      RaycastHit hit;
      float gap = 0.0f;
      // Tested before the sweep because b2ShapeCast reports no hit for shapes that already
      // overlap.
      if (b2TestOverlap(shape, child, &circle, 0, xf, start)) {
        // Starts inside: distance 0 at the collider's point nearest the origin.
        b2DistanceInput input;
        input.proxyA.Set(shape, child);
        input.proxyB.Set(&point, 0);
        input.transformA = xf;
        input.transformB = start;
        input.useRadii = true;
        b2SimplexCache cache;
        cache.count = 0;
        b2DistanceOutput out;
        b2Distance(&out, &cache, &input);
        // Distance 0 means the origin itself is in the shape, so it serves as the hit point. That
        // leaves no direction away from the surface, and the normal falls back to the reverse of
        // the cast.
        const Vec2 nearest = out.distance > 0.0f ? FromB2(out.pointA) : origin;
        const Vec2 away = origin - nearest;
        gap = glm::length(away);
        hit = HitOf(c, nearest, glm::length(away) > 1e-6f ? glm::normalize(away) : -dir, 0.0f, distance);
      } else if (distance > 0.0f && length > 1e-9f) {
        b2ShapeCastInput input;
        input.proxyA.Set(shape, child);
        input.proxyB.Set(&circle, 0);
        input.transformA = xf;
        input.transformB = start;
        // The collider stands still and the circle makes the whole move; lambda is the part of it
        // done at impact, so 0.5 of 6 units is a distance of 3.
        input.translationB = ToB2(dir * distance);
        b2ShapeCastOutput out;
        if (!b2ShapeCast(&out, &input)) continue;
        hit = HitOf(c, FromB2(out.point), FromB2(out.normal), out.lambda * distance, distance);
      } else {
        continue;
      }
      // The nearest along the sweep; among start overlaps (all at 0) the one whose nearest
      // point lies closest to the origin; creation order breaks what is left of a tie.
      const bool sameDistance = best && hit.distance == best.distance;
      const bool nearerStart = sameDistance && gap < bestGap;
      const bool tie = sameDistance && gap == bestGap;
      const bool better = !best || hit.distance < best.distance || nearerStart ||
                          (tie && CreatedBefore(hit.collider, best.collider));
      if (better) {
        best = hit;
        bestGap = gap;
      }
    }
  }
  return best;
}

std::vector<Collider*> PhysicsWorld::OverlapCircle(Vec2 centre, float radius, std::uint32_t layerMask) const {
  radius = std::max(radius, 1e-4f);
  b2AABB box;
  box.lowerBound = b2Vec2(centre.x - radius, centre.y - radius);
  box.upperBound = b2Vec2(centre.x + radius, centre.y + radius);
  BoxQuery query(layerMask);
  world_.QueryAABB(&query, box);
  b2CircleShape circle;
  circle.m_radius = radius;
  const b2Transform at(ToB2(centre), b2Rot(0.0f));
  std::vector<Collider*> found;
  for (b2Fixture* f : query.found) {
    const b2Shape* shape = f->GetShape();
    for (int child = 0; child < shape->GetChildCount(); ++child) {
      if (b2TestOverlap(shape, child, &circle, 0, f->GetBody()->GetTransform(), at)) {
        found.push_back(ColliderOf(f));
        // One overlapping child is enough for this fixture. Repeats from other fixtures of the
        // same collider go in SortByCreation.
        break;
      }
    }
  }
  SortByCreation(found);
  return found;
}

std::vector<Collider*> PhysicsWorld::OverlapPoint(Vec2 point, std::uint32_t layerMask) const {
  b2AABB box;
  // The tiny margin gives the tree query a box with some area; TestPoint then decides on the exact
  // point. Edges contain no point, so edge colliders are not found here.
  box.lowerBound = b2Vec2(point.x - 1e-4f, point.y - 1e-4f);
  box.upperBound = b2Vec2(point.x + 1e-4f, point.y + 1e-4f);
  BoxQuery query(layerMask);
  world_.QueryAABB(&query, box);
  std::vector<Collider*> found;
  for (b2Fixture* f : query.found) {
    if (f->TestPoint(ToB2(point))) found.push_back(ColliderOf(f));
  }
  SortByCreation(found);
  return found;
}

// ---------------------------------------------------------------- free functions

RaycastHit LineCast(Vec2 from, Vec2 to, std::uint32_t layerMask) {
  // These shortcuts act on the current runtime, so one must exist. If it has no physics world yet,
  // Of adds an empty one and the query finds nothing.
  return PhysicsWorld::Of(Runtime::Current()).LineCast(from, to, layerMask);
}
RaycastHit RayCast(Vec2 origin, Vec2 direction, float distance, std::uint32_t layerMask) {
  return PhysicsWorld::Of(Runtime::Current()).RayCast(origin, direction, distance, layerMask);
}
RaycastHit CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, std::uint32_t layerMask) {
  return PhysicsWorld::Of(Runtime::Current()).CircleCast(origin, radius, direction, distance, layerMask);
}
std::vector<Collider*> OverlapCircle(Vec2 centre, float radius, std::uint32_t layerMask) {
  return PhysicsWorld::Of(Runtime::Current()).OverlapCircle(centre, radius, layerMask);
}
std::vector<Collider*> OverlapPoint(Vec2 point, std::uint32_t layerMask) {
  return PhysicsWorld::Of(Runtime::Current()).OverlapPoint(point, layerMask);
}

}  // namespace platform
