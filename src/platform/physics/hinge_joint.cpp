/*
 * Keeps limits and motor as settings in degrees and writes them to a Box2D revolute joint while
 * one exists. Setters store first and apply second, so a change made out of the world waits in the
 * fields until CreateBox2D reads them. The apply methods and CreateBox2D must convert and mirror
 * alike, or a rebuild would change how the hinge behaves.
 */
#include "platform/physics/hinge_joint.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "platform/physics/body_pose.h"

namespace platform {

using physics_detail::ToB2;

void HingeJoint::SetUseLimits(bool use) {
  useLimits_ = use;
  ApplyLimits();
}

void HingeJoint::SetLimits(JointAngleLimits limits) {
  // Box2D requires lower <= upper, so reversed input is put in order: {30, -10} is stored as {-10,
  // 30}.
  limits_ = {std::min(limits.min, limits.max), std::max(limits.min, limits.max)};
  ApplyLimits();
}

void HingeJoint::SetUseMotor(bool use) {
  useMotor_ = use;
  ApplyMotor();
}

void HingeJoint::SetMotor(JointMotor motor) {
  motor_ = motor;
  ApplyMotor();
}

float HingeJoint::JointAngle() const {
  auto* hinge = static_cast<b2RevoluteJoint*>(Box2DJoint());
  if (!hinge) return 0.0f;
  const float angle = hinge->GetJointAngle() * kRadToDeg;
  return Mirrored() ? -angle : angle;
}

void HingeJoint::ApplyLimits() {
  auto* hinge = static_cast<b2RevoluteJoint*>(Box2DJoint());
  if (!hinge) return;
  // Mirroring negates the limits and swaps their ends, which keeps lower below upper: -10..30
  // becomes -30..10.
  const float lower = (Mirrored() ? -limits_.max : limits_.min) * kDegToRad;
  const float upper = (Mirrored() ? -limits_.min : limits_.max) * kDegToRad;
  hinge->SetLimits(lower, upper);
  hinge->EnableLimit(useLimits_);
  WakeBodies();
}

void HingeJoint::ApplyMotor() {
  auto* hinge = static_cast<b2RevoluteJoint*>(Box2DJoint());
  if (!hinge) return;
  hinge->SetMotorSpeed(motor_.motorSpeed * kDegToRad);
  hinge->SetMaxMotorTorque(motor_.maxMotorTorque);
  hinge->EnableMotor(useMotor_);
  WakeBodies();
}

b2Joint* HingeJoint::CreateBox2D(b2World& world, const Placement& p) {
  b2RevoluteJointDef def;
  def.bodyA = p.bodyA;
  def.bodyB = p.bodyB;
  def.localAnchorA = ToB2(p.localAnchorA);
  def.localAnchorB = ToB2(p.localAnchorB);
  def.referenceAngle = p.referenceAngle;
  def.collideConnected = p.collideConnected;
  def.enableLimit = useLimits_;
  def.lowerAngle = (p.mirrored ? -limits_.max : limits_.min) * kDegToRad;
  def.upperAngle = (p.mirrored ? -limits_.min : limits_.max) * kDegToRad;
  def.enableMotor = useMotor_;
  def.motorSpeed = motor_.motorSpeed * kDegToRad;
  def.maxMotorTorque = motor_.maxMotorTorque;
  return world.CreateJoint(&def);
}

}  // namespace platform
