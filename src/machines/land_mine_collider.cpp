#include "machines/land_mine_collider.h"

#include "core/damageable.h"
#include "core/ranged_target.h"
#include "platform/physics/contact.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"

namespace game {

platform::RigidBody* LandMineCollider::MiddleTorsoOf(const platform::Object& part) {
  // The fighter sits above its parts; its middle torso is the part named after it.
  const auto* fighter = dynamic_cast<const platform::Component*>(part.GetInParent<IRangedTarget>());
  if (!fighter) return nullptr;
  const platform::Object* body2 = fighter->Owner().FindChild("Body2");
  return body2 ? body2->Get<platform::RigidBody>() : nullptr;
}

void LandMineCollider::OnContactEnter(const platform::Contact& contact) {
  if (goneOff_ || !contact.object) return;
  platform::Object& struck = *contact.object;
  // 1. Only a fighter's body part sets it off.
  IDamageable* part = struck.Get<IDamageable>();
  if (!part) return;
  goneOff_ = true;
  // 2. The touching part takes the hit.
  part->TakeDamage(damage, force);
  // 3. The fighter is thrown by its middle torso along the mine's up axis.
  if (platform::RigidBody* body2 = MiddleTorsoOf(struck)) {
    const platform::Vec3 up = GetTransform().Up();
    body2->AddForce(platform::Vec2(up.x, up.y) * kThrow);
  }
  // 4.-5. The effect stays behind; the mine goes.
  Spawn_Topping(effect);
  GetRuntime().Destroy(&Owner());
}

void LandMineCollider::Spawn_Topping(const TemplateRef& effectObj) {
  if (!effectObj) return;
  effectObj.InstantiateOwnRotation(GetTransform().Position());
}

}  // namespace game
