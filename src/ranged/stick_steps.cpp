/*
 * Helpers for a projectile that strikes something: MountBoneOf finds what to hang on, HaltBody
 * stops the body, and AttachTo hangs the object there.
 */
#include "ranged/stick_steps.h"

#include <cmath>

#include "core/damageable.h"
#include "platform/log.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/object.h"

namespace game {

platform::Quat LookAlong(platform::Vec2 r) {
  // r = (0, 2) gives 90 degrees and (-1, 0) gives 180.
  const float degrees = std::atan2(r.y, r.x) * 57.29578f;
  return platform::QuatFromEuler({0.0f, 0.0f, degrees});
}

void HaltBody(platform::RigidBody* body) {
  if (!body) return;
  body->SetVelocity({0.0f, 0.0f});
  // The turn the blow gave it goes too: a kinematic body would keep spinning on it for good.
  body->SetAngularVelocity(0.0f);
  body->SetType(platform::BodyType::Kinematic);
}

void AttachTo(platform::Object& projectile, platform::Object& parent) {
  // As a trigger the box no longer pushes against the parent it rides.
  if (auto* box = projectile.Get<platform::BoxCollider>()) box->SetTrigger(true);
  projectile.SetParent(&parent, true);
}

platform::Object* MountBoneOf(platform::Object& struck) {
  const auto* mount = struck.Get<IDamageableMount>();
  if (!mount) return nullptr;
  platform::Object* bone = mount->StickBone();
  if (!bone) {
    // One flag serves all mounts, so only the first boneless one is named in the log.
    static bool reported = false;
    if (!reported) {
      platform::Log().warn("mount '{}' has no bone to stick to; the projectile stays where it struck", struck.Name());
      reported = true;
    }
  }
  return bone;
}

}  // namespace game
