/*
 * Keeps the wheel's motor, spring and axis settings and hands them to the Box2D joint, both when
 * it is created and when a setter changes them later. The Apply methods do nothing while there is
 * no Box2D joint, because CreateBox2D reads the same fields when it builds one. Speeds enter Box2D
 * in radians with the sign turned, and JointSpeed turns them back.
 */
#include "platform/physics/wheel_joint.h"

#include <box2d/box2d.h>

#include <cmath>

#include "platform/physics/body_pose.h"

namespace platform {

using physics_detail::ToB2;

void WheelJoint::SetUseMotor(bool use) {
  useMotor_ = use;
  ApplyMotor();
}

void WheelJoint::SetMotor(JointMotor motor) {
  motor_ = motor;
  ApplyMotor();
}

void WheelJoint::SetSuspensionAngle(float degrees) {
  suspensionAngle_ = degrees;
  // The axis is part of the joint's definition, so a new angle needs a new joint.
  if (Box2DJoint()) Rebuild();
}

void WheelJoint::SetSuspension(float frequencyHertz, float dampingRatio) {
  frequency_ = frequencyHertz;
  dampingRatio_ = dampingRatio;
  ApplySpring();
}

float WheelJoint::JointSpeed() const {
  auto* wheel = static_cast<b2WheelJoint*>(Box2DJoint());
  return wheel ? -wheel->GetJointAngularSpeed() * kRadToDeg : 0.0f;
}

Vec2 WheelJoint::LocalAxis() const {
  return {std::cos(suspensionAngle_ * kDegToRad), std::sin(suspensionAngle_ * kDegToRad)};
}

void WheelJoint::ApplyMotor() {
  auto* wheel = static_cast<b2WheelJoint*>(Box2DJoint());
  if (!wheel) return;
  // 90 degrees per second clockwise becomes about -1.57 radians per second.
  wheel->SetMotorSpeed(-motor_.motorSpeed * kDegToRad);  // Box2D turns counter-clockwise for positive
  wheel->SetMaxMotorTorque(motor_.maxMotorTorque);
  wheel->EnableMotor(useMotor_);
  WakeBodies();
}

void WheelJoint::ApplySpring() {
  auto* wheel = static_cast<b2WheelJoint*>(Box2DJoint());
  if (!wheel) return;
  float stiffness = 0.0f;
  float damping = 0.0f;
  // The result depends on both bodies' masses: 2 Hz on an effective mass of 1 kg gives a stiffness
  // of about 158.
  b2LinearStiffness(stiffness, damping, frequency_, dampingRatio_, wheel->GetBodyA(), wheel->GetBodyB());
  wheel->SetStiffness(stiffness);
  wheel->SetDamping(damping);
}

b2Joint* WheelJoint::CreateBox2D(b2World& world, const Placement& p) {
  b2WheelJointDef def;
  def.bodyA = p.bodyA;
  def.bodyB = p.bodyB;
  def.localAnchorA = ToB2(p.localAnchorA);
  def.localAnchorB = ToB2(p.localAnchorB);
  def.localAxisA = ToB2(p.axisA);
  def.localAxisA.Normalize();
  def.collideConnected = p.collideConnected;
  def.enableMotor = useMotor_;
  def.motorSpeed = -motor_.motorSpeed * kDegToRad;
  def.maxMotorTorque = motor_.maxMotorTorque;
  b2LinearStiffness(def.stiffness, def.damping, frequency_, dampingRatio_, p.bodyA, p.bodyB);
  return world.CreateJoint(&def);
}

}  // namespace platform
