/*
 * Turns a joint's configuration into a live Box2D joint and takes it down again. Build reads both
 * objects' transforms, converts anchors, axis and rest angle to body frames, lets the subclass
 * create the joint, then attaches it to both bodies; Teardown undoes this. Setters that affect a
 * standing joint rebuild it, while an absent one picks the values up at its next build.
 */
#include "platform/physics/joint.h"

#include <box2d/box2d.h>

#include "platform/log.h"
#include "platform/physics/body_pose.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"

namespace platform {

using physics_detail::FromB2;
using physics_detail::ToB2;

namespace {
// A body's angle as its transform says, kept continuous with the Box2D body's own.
float AngleNear(const Affine2D& world, const b2Body* body) {
  // Adds just the wrapped difference, so full turns survive: a body at 370 degrees whose transform
  // says 15 gives 375, not 15.
  return body->GetAngle() + physics_detail::WrapRadians(physics_detail::BodyAngleOf(world) - body->GetAngle());
}
}  // namespace

Joint::~Joint() { Teardown(); }

void Joint::SetConnectedBody(RigidBody* body) {
  connected_ = body;
  connectedGiven_ = body != nullptr;
  connectedLost_ = false;
  // The anchor and rest angle were measured against the old body, so the next build must take them
  // afresh.
  connectedAnchorKnown_ = false;
  referenceAngle_.reset();
  if (joint_) Rebuild();
}

void Joint::SetAnchor(Vec2 localPoint) {
  anchor_ = localPoint;
  if (joint_) Rebuild();
}

void Joint::SetConnectedAnchor(Vec2 localPoint) {
  connectedAnchor_ = localPoint;
  connectedAnchorKnown_ = true;
  if (joint_) Rebuild();
}

void Joint::SetEnableCollision(bool collide) {
  collideConnected_ = collide;
  if (joint_) Rebuild();
}

Vec2 Joint::WorldAnchor() const {
  if (!joint_) return GetTransform().World2D().Apply(anchor_);
  return FromB2(OwnBodyIsA() ? joint_->GetAnchorA() : joint_->GetAnchorB());
}

RigidBody* Joint::AttachedBody() const { return Owner().Get<RigidBody>(); }

void Joint::OnEnable() { Build(); }
void Joint::OnDisable() { Teardown(); }
void Joint::OnDestroy() { Teardown(); }

void Joint::Rebuild() {
  Teardown();
  Build();
}

void Joint::LoseBody(RigidBody& body) {
  // Compared before Teardown, which clears otherBody_. Losing the own body does not set the flag.
  if (&body == otherBody_ || &body == connected_.Get()) connectedLost_ = true;
  Teardown();
}

void Joint::WakeBodies() {
  if (!joint_) return;
  joint_->GetBodyA()->SetAwake(true);
  joint_->GetBodyB()->SetAwake(true);
}

void Joint::Build() {
  if (joint_ || !HasWoken() || !IsActiveAndEnabled()) return;
  RigidBody* own = Owner().Get<RigidBody>();
  if (!own) {
    Log().warn("joint on '{}' has no rigid body on its object; it holds nothing", Owner().Name());
    return;
  }
  // A body lost while the joint was down shows as an empty reference. Without this test the null
  // would be read as the world, and the joint would pin its body to the ground.
  if (connectedLost_ || (connectedGiven_ && !connected_)) return;  // the connected body is gone
  RigidBody* other = connected_.Get();
  if (other == own) return;
  world_ = &PhysicsWorld::Of(GetRuntime());
  b2Body* ownBody = own->EnsureBuilt();
  b2Body* otherBody = other ? other->EnsureBuilt() : world_->GroundBody();

  const Affine2D ownWorld = GetTransform().World2D();
  const Affine2D otherWorld = other ? other->GetTransform().World2D() : Affine2D{};
  const float ownAngle = AngleNear(ownWorld, ownBody);
  const float otherAngle = other ? AngleNear(otherWorld, otherBody) : 0.0f;
  const Vec2 worldAnchor = ownWorld.Apply(anchor_);
  if (autoConfigure_ || !connectedAnchorKnown_) {
    connectedAnchor_ = physics_detail::Inverse(otherWorld).Apply(worldAnchor);
    connectedAnchorKnown_ = true;
  }
  const Vec2 worldConnected = otherWorld.Apply(connectedAnchor_);
  mirrored_ = ownWorld.IsReflection();

  Placement p;
  // Box2D body frames have a turn but no scale, so the offset is only turned back and the object's
  // scale stays in the anchor.
  const Vec2 ownLocal = physics_detail::Unturn(worldAnchor - ownWorld.origin, ownAngle);
  const Vec2 otherLocal = physics_detail::Unturn(worldConnected - otherWorld.origin, otherAngle);
  Vec2 axis = ownWorld.ApplyVector(LocalAxis());
  // A zero scale can collapse the axis, and normalizing that would give NaN; up is used instead.
  axis = glm::length(axis) > 1e-9f ? glm::normalize(axis) : Vec2(0, 1);
  // A weld holds its body in the connected body's frame; when that frame is mirrored (the
  // hand of a fighter that turned), the held pose is mirrored with it: the anchors follow by
  // the frames themselves, the rest angle by changing its sign.
  const bool otherMirrored = otherWorld.IsReflection();
  // A weapon welded at 0.5 rad is held at -0.5 after the hand mirrors. Storing the new state below
  // stops later rebuilds from flipping it again.
  if (referenceAngle_ && MirrorsWithConnected() && otherMirrored != otherMirroredAtReference_) {
    referenceAngle_ = -*referenceAngle_;
  }
  otherMirroredAtReference_ = otherMirrored;
  if (OwnBodyIsA()) {
    p.bodyA = ownBody;
    p.bodyB = otherBody;
    p.localAnchorA = ownLocal;
    p.localAnchorB = otherLocal;
    // Set once and reused, so a limb rebuilt while bent keeps its original rest pose.
    if (!referenceAngle_) referenceAngle_ = otherAngle - ownAngle;
  } else {
    p.bodyA = otherBody;
    p.bodyB = ownBody;
    p.localAnchorA = otherLocal;
    p.localAnchorB = ownLocal;
    if (!referenceAngle_) referenceAngle_ = ownAngle - otherAngle;
  }
  p.axisA = physics_detail::Unturn(axis, OwnBodyIsA() ? ownAngle : otherAngle);
  p.worldAnchor = worldAnchor;
  p.referenceAngle = *referenceAngle_;
  p.mirrored = mirrored_;
  p.collideConnected = collideConnected_;
  joint_ = CreateBox2D(world_->Box2D(), p);
  if (!joint_) return;
  // PhysicsWorld::JointOf reads this back when Box2D destroys the joint along with a body.
  joint_->GetUserData().pointer = reinterpret_cast<std::uintptr_t>(this);
  ownBody_ = own;
  otherBody_ = other;
  own->AttachJoint(*this);
  if (other) other->AttachJoint(*this);
  WakeBodies();
}

void Joint::Teardown() {
  // Detaching does not depend on joint_, since ForgetBox2D may have cleared it already while the
  // bodies are still attached.
  if (ownBody_) ownBody_->DetachJoint(*this);
  if (otherBody_) otherBody_->DetachJoint(*this);
  ownBody_ = nullptr;
  otherBody_ = nullptr;
  if (joint_) {
    WakeBodies();
    world_->Box2D().DestroyJoint(joint_);
    joint_ = nullptr;
  }
}

}  // namespace platform
