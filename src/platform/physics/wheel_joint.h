// WheelJoint: sits on a vehicle's body and holds the connected body (the wheel) on a
// sprung axle at the anchor; the wheel turns freely and slides along the suspension axis.
// The motor turns the wheel relative to the vehicle: a positive speed turns it clockwise,
// which rolls a vehicle on the ground towards +x. Disabling the component frees the wheel.
#pragma once

#include "platform/physics/joint.h"

namespace platform {

class WheelJoint : public Joint {
 public:
  [[nodiscard]] bool UseMotor() const { return useMotor_; }
  void SetUseMotor(bool use);
  [[nodiscard]] JointMotor Motor() const { return motor_; }
  void SetMotor(JointMotor motor);
  // Suspension direction in the vehicle's local space, degrees from +x (default 90: up).
  [[nodiscard]] float SuspensionAngle() const { return suspensionAngle_; }
  void SetSuspensionAngle(float degrees);
  // Suspension spring: frequency in hertz (typically 2) and damping ratio (0..1, typically 0.7).
  void SetSuspension(float frequencyHertz, float dampingRatio);
  // Wheel speed relative to the vehicle, degrees per second, clockwise positive like the motor.
  [[nodiscard]] float JointSpeed() const;

 protected:
  [[nodiscard]] bool OwnBodyIsA() const override { return true; }
  [[nodiscard]] Vec2 LocalAxis() const override;
  b2Joint* CreateBox2D(b2World& world, const Placement& placement) override;

 private:
  void ApplyMotor();
  void ApplySpring();

  bool useMotor_ = false;
  JointMotor motor_;
  float suspensionAngle_ = 90.0f;
  float frequency_ = 2.0f;
  float dampingRatio_ = 0.7f;
};

}  // namespace platform
