/*
 * Copies a placement already worked out in body frames into a Box2D weld.
 */
#include "platform/physics/fixed_joint.h"

#include <box2d/box2d.h>

#include "platform/physics/body_pose.h"

namespace platform {

b2Joint* FixedJoint::CreateBox2D(b2World& world, const Placement& p) {
  b2WeldJointDef def;
  def.bodyA = p.bodyA;
  def.bodyB = p.bodyB;
  def.localAnchorA = physics_detail::ToB2(p.localAnchorA);
  def.localAnchorB = physics_detail::ToB2(p.localAnchorB);
  def.referenceAngle = p.referenceAngle;
  def.collideConnected = p.collideConnected;
  // Box2D takes zero stiffness as no spring, so the angle is held as a hard constraint.
  def.stiffness = 0.0f;  // rigid
  def.damping = 0.0f;
  return world.CreateJoint(&def);
}

}  // namespace platform
