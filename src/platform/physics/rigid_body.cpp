#include "platform/physics/rigid_body.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_inverse.hpp>

#include "platform/physics/body_pose.h"
#include "platform/physics/collider.h"
#include "platform/physics/joint.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"

namespace platform {

using physics_detail::FromB2;
using physics_detail::ToB2;

namespace {
b2BodyType ToB2(BodyType type) {
  switch (type) {
    case BodyType::Kinematic: return b2_kinematicBody;
    case BodyType::Static: return b2_staticBody;
    case BodyType::Dynamic: break;
  }
  return b2_dynamicBody;
}

// The parent's matrices, shared by siblings during one write pass.
void RefreshParentFrame(RigidBody::ParentFrameCache& cache, const Object& parent) {
  const std::uint64_t parentStamp = physics_detail::ChainStamp(parent);
  if (cache.parent == &parent && cache.stamp == parentStamp) return;
  cache.parent = &parent;
  cache.stamp = parentStamp;
  cache.world = parent.GetTransform().LocalToWorld();
  cache.inverse = glm::affineInverse(cache.world);
  cache.reflected = cache.world[0][0] * cache.world[1][1] - cache.world[1][0] * cache.world[0][1] < 0.0f;
}

int DepthOf(const Object& o) {
  int depth = 0;
  for (const Object* p = o.Parent(); p; p = p->Parent()) ++depth;
  return depth;
}
}  // namespace

RigidBody::~RigidBody() { DestroyBody(); }

// ---------------------------------------------------------------- settings

void RigidBody::SetType(BodyType type) {
  type_ = type;
  if (!body_) return;
  body_->SetType(ToB2(type));
  ApplyMass();
  RebuildConstraintJoint();
}

void RigidBody::SetGravityScale(float scale) {
  gravityScale_ = scale;
  if (body_) body_->SetGravityScale(scale);
}

void RigidBody::SetMass(float kilograms) {
  mass_ = std::max(kilograms, 1e-4f);
  ApplyMass();
}

Vec2 RigidBody::Velocity() const { return body_ ? FromB2(body_->GetLinearVelocity()) : pendingVelocity_; }

void RigidBody::SetVelocity(Vec2 unitsPerSecond) {
  pendingVelocity_ = unitsPerSecond;
  if (body_) body_->SetLinearVelocity(ToB2(unitsPerSecond));
}

float RigidBody::AngularVelocity() const {
  return (body_ ? body_->GetAngularVelocity() : pendingAngularVelocity_) * kRadToDeg;
}

void RigidBody::SetAngularVelocity(float degreesPerSecond) {
  pendingAngularVelocity_ = (constraints_ & kFreezeRotation) ? 0.0f : degreesPerSecond * kDegToRad;
  if (body_) body_->SetAngularVelocity(pendingAngularVelocity_);
}

void RigidBody::SetConstraints(std::uint32_t constraints) {
  constraints_ = constraints & kFreezeAll;
  ApplyConstraints();
}

void RigidBody::SetContinuous(bool continuous) {
  continuous_ = continuous;
  if (body_) body_->SetBullet(continuous);
}

void RigidBody::AddForce(Vec2 force) {
  if (body_) body_->ApplyForceToCenter(ToB2(force), true);
}

void RigidBody::AddForceAtPosition(Vec2 force, Vec2 worldPoint) {
  if (body_) body_->ApplyForce(ToB2(force), ToB2(worldPoint), true);
}

void RigidBody::AddImpulse(Vec2 impulse) {
  if (body_) body_->ApplyLinearImpulseToCenter(ToB2(impulse), true);
}

void RigidBody::AddImpulseAtPosition(Vec2 impulse, Vec2 worldPoint) {
  if (body_) body_->ApplyLinearImpulse(ToB2(impulse), ToB2(worldPoint), true);
}

void RigidBody::MoveRotation(float degrees) {
  pendingRotation_ = degrees * kDegToRad;
  pendingPivot_.reset();
}

void RigidBody::HoldRotationAbout(float degrees, Vec2 worldPivot) {
  pendingRotation_ = degrees * kDegToRad;
  // Kept on the body, so the turn is about the same material point even if the body moves
  // before the step (and about the point given while it is not in the world yet).
  if (body_) {
    pendingPivot_ = FromB2(body_->GetLocalPoint(ToB2(worldPivot)));
  } else {
    pendingPivot_ = physics_detail::Unturn(worldPivot - GetTransform().Position2D(), Rotation() * kDegToRad);
  }
}

Vec2 RigidBody::Position() const { return body_ ? FromB2(body_->GetPosition()) : GetTransform().Position2D(); }

float RigidBody::Rotation() const {
  return (body_ ? body_->GetAngle() : physics_detail::BodyAngleOf(GetTransform().World2D())) * kRadToDeg;
}

Vec2 RigidBody::VelocityAtPoint(Vec2 worldPoint) const {
  return body_ ? FromB2(body_->GetLinearVelocityFromWorldPoint(ToB2(worldPoint))) : pendingVelocity_;
}

bool RigidBody::IsSleeping() const { return body_ && !body_->IsAwake(); }

void RigidBody::WakeUp() {
  if (body_) body_->SetAwake(true);
}

// ---------------------------------------------------------------- building

b2Body* RigidBody::EnsureBuilt() {
  if (body_) return body_;
  world_ = &PhysicsWorld::Of(GetRuntime());
  const Affine2D pose = GetTransform().World2D();
  const float angle = physics_detail::BodyAngleOf(pose);
  b2BodyDef def;
  def.type = ToB2(type_);
  def.position = ToB2(pose.origin);
  def.angle = angle;
  def.linearVelocity = ToB2(pendingVelocity_);
  def.angularVelocity = pendingAngularVelocity_;
  def.gravityScale = gravityScale_;
  def.bullet = continuous_;
  def.enabled = Owner().ActiveInHierarchy() && Enabled();
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
  body_ = world_->Box2D().CreateBody(&def);
  lastPosition_ = pose.origin;
  lastAngle_ = angle;
  const physics_detail::Linear2 frame = physics_detail::LinearInBodyFrame(pose, angle);
  frameCol0_ = frame.col0;
  frameCol1_ = frame.col1;
  depth_ = DepthOf(Owner());
  stamp_ = physics_detail::ChainStamp(Owner());
  stampValid_ = true;
  world_->RegisterBody(*this);
  ApplyConstraints();
  ApplyMass();
  return body_;
}

void RigidBody::Wake() {
  EnsureBuilt();
  RehomeColliders();
}

void RigidBody::RehomeColliders() {
  // Colliders below this body that joined another body (or stood alone) before it came.
  for (Collider* c : Owner().GetAllInChildren<Collider>(true)) {
    if (c->HasWoken() && c->Owner().GetInParent<RigidBody>() == this && c->Host() != this) c->Rehome();
  }
}

void RigidBody::OnEnable() {
  if (!body_) return;
  ReadTransform(true);
  body_->SetEnabled(true);
  body_->SetAwake(true);
}

void RigidBody::OnDisable() {
  if (body_) body_->SetEnabled(false);
}

void RigidBody::OnDestroy() {
  DestroyBody();
  // Colliders that outlive the body join the next body up, or stand alone.
}

void RigidBody::DestroyBody() {
  if (!body_) return;
  std::vector<Collider*> colliders;
  colliders.swap(colliders_);
  for (Collider* c : colliders) c->LoseHost();
  std::vector<Joint*> joints;
  joints.swap(joints_);
  for (Joint* j : joints) j->LoseBody(*this);
  if (constraintJoint_) {
    world_->Box2D().DestroyJoint(constraintJoint_);
    constraintJoint_ = nullptr;
  }
  world_->UnregisterBody(*this);
  world_->Box2D().DestroyBody(body_);
  body_ = nullptr;
  for (Collider* c : colliders) {
    if (c->HasWoken() && c->IsActiveAndEnabled()) c->Rehome();
  }
}

void RigidBody::OnOwnerParentChanged() {
  depth_ = DepthOf(Owner());
  stampValid_ = false;
  if (world_ && body_) world_->MarkBodyOrderDirty();
}

void RigidBody::AttachCollider(Collider& collider) {
  if (std::find(colliders_.begin(), colliders_.end(), &collider) == colliders_.end()) colliders_.push_back(&collider);
}

void RigidBody::DetachCollider(Collider& collider) {
  colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), &collider), colliders_.end());
}

void RigidBody::AttachJoint(Joint& joint) {
  if (std::find(joints_.begin(), joints_.end(), &joint) == joints_.end()) joints_.push_back(&joint);
}

void RigidBody::DetachJoint(Joint& joint) {
  joints_.erase(std::remove(joints_.begin(), joints_.end(), &joint), joints_.end());
}

void RigidBody::ApplyMass() {
  if (!body_ || type_ != BodyType::Dynamic) return;
  body_->ResetMassData();  // shapes at density 1: centre and inertia distribution
  b2MassData data;
  body_->GetMassData(&data);
  const float shapeMass = data.mass;
  data.I = shapeMass > 0.0f ? data.I * (mass_ / shapeMass) : 0.0f;
  if (shapeMass <= 0.0f) data.center.SetZero();
  data.mass = mass_;
  body_->SetMassData(&data);
}

void RigidBody::ApplyConstraints() {
  if (!body_) return;
  const bool fixedRotation = (constraints_ & kFreezeRotation) != 0;
  if (fixedRotation) body_->SetAngularVelocity(0.0f);
  if (body_->IsFixedRotation() != fixedRotation) {
    body_->SetFixedRotation(fixedRotation);
    ApplyMass();  // Box2D resets the mass data here
  }
  RebuildConstraintJoint();
}

void RigidBody::RebuildConstraintJoint() {
  if (!body_) return;
  b2World& world = world_->Box2D();
  if (constraintJoint_) {
    world.DestroyJoint(constraintJoint_);
    constraintJoint_ = nullptr;
  }
  const std::uint32_t freeze = constraints_ & kFreezePosition;
  if (freeze == 0 || type_ != BodyType::Dynamic) return;
  const b2Vec2 at = body_->GetPosition();
  if (freeze == kFreezePosition) {
    // Both axes: a pin at the body origin, rotation left free.
    b2RevoluteJointDef def;
    def.Initialize(world_->GroundBody(), body_, at);
    constraintJoint_ = world.CreateJoint(&def);
  } else {
    // One axis: a springless wheel joint slides along the free axis only.
    b2WheelJointDef def;
    const b2Vec2 freeAxis = freeze == kFreezePositionX ? b2Vec2(0, 1) : b2Vec2(1, 0);
    def.Initialize(world_->GroundBody(), body_, at, freeAxis);
    def.stiffness = 0.0f;
    def.damping = 0.0f;
    constraintJoint_ = world.CreateJoint(&def);
  }
  body_->SetAwake(true);
}

// ---------------------------------------------------------------- the fixed step

void RigidBody::ReadTransform(bool teleport) {
  const Affine2D pose = GetTransform().World2D();
  const float seen = physics_detail::BodyAngleOf(pose);
  // Keep the body angle continuous (joint angles and limits depend on it).
  const float angle = body_->GetAngle() + physics_detail::WrapRadians(seen - body_->GetAngle());
  const b2Vec2 position = ToB2(pose.origin);
  const bool moved = !physics_detail::NearlyEqual(Affine2D{{1, 0}, {0, 1}, pose.origin},
                                                  Affine2D{{1, 0}, {0, 1}, FromB2(body_->GetPosition())}) ||
                     std::fabs(angle - body_->GetAngle()) > 1e-5f;
  if (teleport && moved) {
    body_->SetTransform(position, angle);
    body_->SetAwake(true);
    RebuildConstraintJoint();
  }
  lastPosition_ = FromB2(body_->GetPosition());
  lastAngle_ = body_->GetAngle();
  const physics_detail::Linear2 frame = physics_detail::LinearInBodyFrame(pose, lastAngle_);
  if (!physics_detail::NearlyEqual(frame, physics_detail::Linear2{frameCol0_, frameCol1_})) {
    // Scale or reflection changed (a facing change): shapes and anchors follow in place.
    frameCol0_ = frame.col0;
    frameCol1_ = frame.col1;
    for (Collider* c : colliders_) c->RebuildShapes();
    ApplyMass();
    std::vector<Joint*> joints = joints_;
    for (Joint* j : joints) j->Rebuild();
    body_->SetAwake(true);
  }
  stamp_ = physics_detail::ChainStamp(Owner());
  stampValid_ = true;
}

void RigidBody::SyncFromTransform() {
  if (!body_ || !body_->IsEnabled()) return;
  if (!stampValid_ || physics_detail::ChainStamp(Owner()) != stamp_) ReadTransform(true);
  if (pendingRotation_) {
    const float target = body_->GetAngle() + physics_detail::WrapRadians(*pendingRotation_ - body_->GetAngle());
    if (!pendingPivot_) {
      body_->SetTransform(body_->GetPosition(), target);
    } else {
      // A held turn: about the pivot (in place for a pinned body). It stands for the body's
      // rotation over this step, so the spin the body gathered against the hold (gravity and
      // joints pulling it away from the angle held every frame) is dropped, and with it the
      // motion that spin gave it: the body goes on with the velocity of the pivot point.
      // Kept, that hidden spin would build up frame after frame and swing the body away
      // from every new angle.
      const b2Vec2 local = ToB2(*pendingPivot_);
      const bool pinned = (constraints_ & kFreezePosition) != 0;
      const b2Vec2 pivot = pinned ? body_->GetPosition() : body_->GetWorldPoint(local);
      const b2Vec2 origin = pinned ? body_->GetPosition() : pivot - b2Mul(b2Rot(target), local);
      const b2Vec2 carried = body_->GetLinearVelocityFromWorldPoint(pivot);
      body_->SetTransform(origin, target);
      body_->SetAngularVelocity(0.0f);
      body_->SetLinearVelocity(carried);
    }
    body_->SetAwake(true);
    pendingRotation_.reset();
    pendingPivot_.reset();
  }
  // Child colliders moved against this body (a beam box refitted each update).
  for (Collider* c : colliders_) {
    if (&c->Owner() != &Owner()) c->CheckPlacement();
  }
}

void RigidBody::WriteToTransform(ParentFrameCache& cache) {
  if (!body_ || !body_->IsEnabled() || type_ == BodyType::Static) return;
  const Vec2 position = FromB2(body_->GetPosition());
  const float angle = body_->GetAngle();
  // A parent body written earlier in this pass moved this object along: a free dynamic body
  // is put back to its own pose; a kinematic one takes the carried pose (the next step
  // teleports it there), so a kinematic child rides on a parent that moves under physics. A
  // body with its position frozen rides the same way, keeping only its own turn: the next
  // step teleports it to the carried place and pins it there afresh.
  const bool carried = physics_detail::ChainStamp(Owner()) != stamp_;
  if (carried && type_ == BodyType::Kinematic) return;
  const bool pinned = (constraints_ & kFreezePosition) != 0;
  if (!carried && position == lastPosition_ && angle == lastAngle_) return;
  const float turn = carried ? physics_detail::WrapRadians(angle - physics_detail::BodyAngleOf(GetTransform().World2D()))
                             : angle - lastAngle_;
  if (carried && pinned) {
    TurnCarried(cache, turn);
    return;
  }
  lastPosition_ = position;
  lastAngle_ = angle;
  Transform& t = GetTransform();
  const Object* parent = Owner().Parent();
  if (!parent) {
    const Vec3& p = t.LocalPosition();
    t.SetLocalPosition(Vec3(position.x, position.y, p.z));
    if (turn != 0.0f) t.TurnInParentZ(turn * kRadToDeg);
  } else {
    // Under a parent: a world turn about z is a local turn the same way, or the other way
    // when the parent is a reflection. Siblings share the parent's matrices.
    RefreshParentFrame(cache, *parent);
    const float z = (cache.world * Vec4(t.LocalPosition(), 1.0f)).z;
    t.SetLocalPosition(Vec3(cache.inverse * Vec4(position.x, position.y, z, 1.0f)));
    if (turn != 0.0f) t.TurnInParentZ((cache.reflected ? -turn : turn) * kRadToDeg);
  }
  stamp_ = physics_detail::ChainStamp(Owner());
}

void RigidBody::TurnCarried(ParentFrameCache& cache, float turn) {
  if (turn != 0.0f) {
    const Object* parent = Owner().Parent();
    bool reflected = false;
    if (parent) {
      RefreshParentFrame(cache, *parent);
      reflected = cache.reflected;
    }
    GetTransform().TurnInParentZ((reflected ? -turn : turn) * kRadToDeg);
  }
  // The stamp stays old: the next step reads the carried pose, teleports the body there and
  // re-anchors its freezes.
  stampValid_ = false;
}

}  // namespace platform
