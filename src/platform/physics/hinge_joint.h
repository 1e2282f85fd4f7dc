// HingeJoint: the body turns about the anchor against the connected body (a limb on the
// part it hangs from). The joint angle is the body's turn relative to the connected body
// since the joint was first built, in degrees, counter-clockwise positive in the object's
// own sense: on a mirrored object (negative x scale) the limits are mirrored with it.
// The motor is not mirrored: a positive speed turns the body counter-clockwise relative
// to the connected body.
#pragma once

#include "platform/physics/joint.h"

namespace platform {

struct JointAngleLimits {
  float min = 0.0f;  // degrees
  float max = 0.0f;  // degrees
};

class HingeJoint : public Joint {
 public:
  [[nodiscard]] bool UseLimits() const { return useLimits_; }
  void SetUseLimits(bool use);
  [[nodiscard]] JointAngleLimits Limits() const { return limits_; }
  void SetLimits(JointAngleLimits limits);
  [[nodiscard]] bool UseMotor() const { return useMotor_; }
  void SetUseMotor(bool use);
  [[nodiscard]] JointMotor Motor() const { return motor_; }
  void SetMotor(JointMotor motor);
  // Current joint angle in degrees (0 while not in the world).
  [[nodiscard]] float JointAngle() const;

 protected:
  b2Joint* CreateBox2D(b2World& world, const Placement& placement) override;

 private:
  void ApplyLimits();
  void ApplyMotor();

  bool useLimits_ = false;
  JointAngleLimits limits_;
  bool useMotor_ = false;
  JointMotor motor_;
};

}  // namespace platform
