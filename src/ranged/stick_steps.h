// The steps the sticking projectiles (arrows, the hwacha arrow, the ballista bolt) and the
// rocket share: facing along a vector, the halt, the attach to a transform, and the mount's
// attachment bone.
#pragma once

#include "platform/math.h"

namespace platform {
class Object;
class RigidBody;
}  // namespace platform

namespace game {

// Facing along r: a turn about z by atan2(r.y, r.x) x 57.29578 degrees, which points the
// local x axis (a tip or a nose) along r. A zero r faces 0 degrees.
[[nodiscard]] platform::Quat LookAlong(platform::Vec2 r);

// The halt: velocity and spin zero, and the body kinematic (nothing moves it but its parent).
void HaltBody(platform::RigidBody* body);

// The attach: the projectile's box collider becomes a trigger and its object a child of
// `parent`, keeping its world pose, so it rides `parent` from then on.
void AttachTo(platform::Object& projectile, platform::Object& parent);

// The attachment bone of the mount on `struck` (its IDamageableMount), or nullptr when
// `struck` is no mount or a mount without a bone (that case is logged once).
[[nodiscard]] platform::Object* MountBoneOf(platform::Object& struck);

}  // namespace game
