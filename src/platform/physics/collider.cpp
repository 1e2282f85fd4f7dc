/*
 * Keeps an object's collision geometry alive as Box2D fixtures, on the body of the RigidBody that
 * GetInParent finds or, without one, on a static body of its own. Build chooses between the two
 * and Teardown undoes it, while subclasses only supply shapes in the body frame through
 * MakeShapes. Each time fixtures are created or reshaped a stamp of the transform chain is stored;
 * CheckPlacement and SyncLone compare against it and rebuild only after a change.
 */
#include "platform/physics/collider.h"

#include <cmath>

#include "platform/log.h"
#include "platform/physics/body_pose.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"

namespace platform {

using physics_detail::FromB2;
using physics_detail::ToB2;

Collider::~Collider() { Teardown(); }

void Collider::SetOffset(Vec2 offset) {
  offset_ = offset;
  ShapeChanged();
}

void Collider::SetTrigger(bool trigger) {
  if (trigger_ == trigger) return;
  trigger_ = trigger;
  if (built_) {
    // Destroying the fixtures ends their current contacts, so touching pairs begin again under the
    // new sensor setting.
    DestroyFixtures();
    CreateFixtures();
  }
}

bool Collider::OverlapPoint(Vec2 worldPoint) const {
  for (const b2Fixture* f : fixtures_) {
    // Tests against the body's current Box2D transform, so an object move that has not been synced
    // yet is not seen here.
    if (f->TestPoint(ToB2(worldPoint))) return true;
  }
  return false;
}

void Collider::ShapeChanged() {
  if (built_) RebuildShapes();
}

// ---------------------------------------------------------------- lifecycle

void Collider::OnEnable() { Build(); }
void Collider::OnDisable() { Teardown(); }
void Collider::OnDestroy() { Teardown(); }

void Collider::OnOwnerLayerChanged() {
  layer_ = Owner().Layer();
  // Refilter makes Box2D reconsider existing contacts without recreating the fixtures.
  for (b2Fixture* f : fixtures_) f->Refilter();
}

void Collider::OnOwnerParentChanged() {
  if (built_) Rehome();
}

// A new parent can mean a different host, or none, so the body choice is made again from scratch.
void Collider::Rehome() {
  Teardown();
  if (IsActiveAndEnabled()) Build();
}

void Collider::Build() {
  if (built_) return;
  built_ = true;
  world_ = &PhysicsWorld::Of(GetRuntime());
  layer_ = Owner().Layer();
  host_ = Owner().GetInParent<RigidBody>();
  if (host_) {
    // The host's body must exist before CreateFixtures below, which quietly creates nothing when
    // the body is null.
    host_->EnsureBuilt();
    host_->AttachCollider(*this);
  } else if (!loneBody_) {
    const Affine2D pose = GetTransform().World2D();
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = ToB2(pose.origin);
    def.angle = physics_detail::BodyAngleOf(pose);
    loneBody_ = world_->Box2D().CreateBody(&def);
    world_->RegisterLoneCollider(*this);
  }
  CreateFixtures();
}

// Can run repeatedly, as on disable and again on destruction, because each step checks what is
// still there. Fixtures go first, so the host's mass is recomputed without them and a lone body is
// destroyed only once it is empty.
void Collider::Teardown() {
  built_ = false;
  DestroyFixtures();
  if (host_) {
    host_->DetachCollider(*this);
    host_->ApplyMass();
    host_ = nullptr;
  }
  if (loneBody_) {
    world_->UnregisterLoneCollider(*this);
    world_->Box2D().DestroyBody(loneBody_);
    loneBody_ = nullptr;
  }
}

// Unlike Teardown, this does not call back into the host. The host's body must still exist at this
// point, because DestroyFixtures reaches it through the first fixture.
void Collider::LoseHost() {
  built_ = false;
  DestroyFixtures();
  host_ = nullptr;
}

// ---------------------------------------------------------------- shapes

Affine2D Collider::PlacementInBody() const {
  const Affine2D world = GetTransform().World2D();
  const Object& bodyObject = host_ ? host_->Owner() : Owner();
  const Affine2D frame = &bodyObject == &Owner() ? world : bodyObject.GetTransform().World2D();
  // The frame comes from the body object's scene transform, not from the Box2D body, so a body
  // that lags behind its object does not distort the placement.
  Affine2D placement = physics_detail::IntoBodyFrame(world, ToB2(frame.origin), physics_detail::BodyAngleOf(frame));
  // Put the offset into the map so shapes only see their own local geometry.
  placement.origin = placement.Apply(offset_);
  return placement;
}

void Collider::CreateFixtures() {
  b2Body* body = host_ ? host_->Box2DBody() : loneBody_;
  if (!body) return;
  std::vector<Shape> shapes;
  MakeShapes(PlacementInBody(), shapes);
  for (const Shape& shape : shapes) {
    b2FixtureDef def;
    // CreateFixture clones the shape, so pointing into the local vector is enough.
    def.shape = std::visit([](const auto& s) -> const b2Shape* { return &s; }, shape);
    def.density = 1.0f;
    def.friction = kFriction;
    def.restitution = kBounciness;
    def.isSensor = trigger_;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    fixtures_.push_back(body->CreateFixture(&def));
  }
  // The stamp stops below the host's object: moving the host carries the collider along and needs
  // no rebuild, while moving anything between the two does.
  placementStamp_ = physics_detail::ChainStamp(Owner(), host_ ? &host_->Owner() : nullptr);
  if (host_) host_->ApplyMass();
}

void Collider::DestroyFixtures() {
  if (fixtures_.empty()) return;
  b2Body* body = fixtures_.front()->GetBody();
  for (b2Fixture* f : fixtures_) body->DestroyFixture(f);
  fixtures_.clear();
}

void Collider::RebuildShapes() {
  if (!built_) return;
  std::vector<Shape> shapes;
  MakeShapes(PlacementInBody(), shapes);
  // The number of shapes and the kind at each index must match, since the cast below writes a
  // concrete shape type into the existing fixture's memory.
  bool sameKinds = shapes.size() == fixtures_.size();
  for (std::size_t i = 0; sameKinds && i < shapes.size(); ++i) {
    const b2Shape::Type kind = std::visit([](const auto& s) { return s.GetType(); }, shapes[i]);
    sameKinds = kind == fixtures_[i]->GetType();
  }
  if (!sameKinds) {
    DestroyFixtures();
    CreateFixtures();
    return;
  }
  // Same pieces: overwrite the shapes so Box2D keeps the contacts.
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    b2Shape* target = fixtures_[i]->GetShape();
    std::visit([target](const auto& s) { *static_cast<std::decay_t<decltype(s)>*>(target) = s; }, shapes[i]);
  }
  b2Body* body = host_ ? host_->Box2DBody() : loneBody_;
  if (host_) {
    body->SetTransform(body->GetPosition(), body->GetAngle());  // refits the broad-phase boxes
  } else {
    // A lone collider's body stands at the object's pose: a move not yet synced goes with
    // the new shape, since the stamp below marks the placement as current.
    const Affine2D pose = GetTransform().World2D();
    body->SetTransform(ToB2(pose.origin), physics_detail::BodyAngleOf(pose));
  }
  placementStamp_ = physics_detail::ChainStamp(Owner(), host_ ? &host_->Owner() : nullptr);
  if (host_) host_->ApplyMass();
}

void Collider::CheckPlacement() {
  if (!built_ || !host_) return;
  if (physics_detail::ChainStamp(Owner(), &host_->Owner()) != placementStamp_) RebuildShapes();
}

void Collider::SyncLone() {
  if (!loneBody_ || !built_) return;
  if (physics_detail::ChainStamp(Owner()) == placementStamp_) return;
  const Affine2D pose = GetTransform().World2D();
  // Needed before RebuildShapes because, when the kinds differ, that path recreates the fixtures
  // without moving the body.
  loneBody_->SetTransform(ToB2(pose.origin), physics_detail::BodyAngleOf(pose));
  RebuildShapes();
}

// Fills the polygon's fields directly, because b2PolygonShape::Set merges very close vertices and
// would collapse a side of 0.001. Convexity is not checked, so callers must pass convex points in
// order around the outline.
bool Collider::MakePolygon(const Vec2* points, int count, b2PolygonShape& out) {
  if (count < 3 || count > b2_maxPolygonVertices) return false;
  float area2 = 0.0f;
  for (int i = 0; i < count; ++i) {
    const Vec2 a = points[i];
    const Vec2 b = points[(i + 1) % count];
    area2 += a.x * b.y - b.x * a.y;
  }
  // area2 is twice the signed area. A box of 0.001 by 0.001 gives 2e-6 and passes; points on one
  // line give 0 and are refused, which also keeps the division by area below finite.
  if (std::fabs(area2) < 2e-7f) return false;
  const bool reversed = area2 < 0.0f;
  out.m_count = count;
  // Mirroring turns the outline clockwise. Reading it backwards restores counter-clockwise order,
  // which the normals need: a bottom edge (1, 0) gives (0, -1), pointing outward.
  for (int i = 0; i < count; ++i) out.m_vertices[i] = ToB2(points[reversed ? count - 1 - i : i]);
  b2Vec2 centroid(0, 0);
  float area = 0.0f;
  // Measuring the triangles from the first vertex keeps the products small, and so more precise,
  // when the shape lies far from the body's origin.
  const b2Vec2 origin = out.m_vertices[0];
  for (int i = 0; i < count; ++i) {
    const b2Vec2 e = out.m_vertices[(i + 1) % count] - out.m_vertices[i];
    b2Vec2 n(e.y, -e.x);
    n.Normalize();
    out.m_normals[i] = n;
    const b2Vec2 e1 = out.m_vertices[i] - origin;
    const b2Vec2 e2 = out.m_vertices[(i + 1) % count] - origin;
    const float triangle = 0.5f * b2Cross(e1, e2);
    area += triangle;
    centroid += (triangle / 3.0f) * (e1 + e2);
  }
  out.m_centroid = origin + (1.0f / area) * centroid;
  out.m_radius = b2_polygonRadius;
  return true;
}

}  // namespace platform
