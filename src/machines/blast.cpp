/*
 * Shared by the claymore and the bomb: a test for colliders in a circle, the blast that pushes and
 * hurts what the circle holds, and an effect removed after a set time.
 */
#include "machines/blast.h"

#include <vector>

#include "core/damageable.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"
#include "platform/scene/runtime.h"

namespace game {

void Blast(platform::Vec2 origin, platform::Vec2 centre, float radius, std::uint32_t mask, int force) {
  // What the circle holds is taken first: a hit may break a limb off before the next push.
  std::vector<platform::Ref<platform::Object>> struck;
  // An object with two colliders in the circle is listed twice and gets its turn twice.
  for (platform::Collider* collider : platform::OverlapCircle(centre, radius, mask)) {
    struck.emplace_back(&collider->Owner());
  }
  for (const platform::Ref<platform::Object>& ref : struck) {
    platform::Object* object = ref.Get();
    // The reference is empty when an earlier hit has destroyed the object.
    if (!object) continue;
    if (platform::RigidBody* body = object->Get<platform::RigidBody>()) {
      // A part 10 units from the origin with force 250 gets a push of 2500.
      body->AddForce((object->GetTransform().Position2D() - origin) * static_cast<float>(force));
    }
    if (IDamageable* part = object->Get<IDamageable>()) part->TakeDamage(kBlastDamage, force);
  }
}

bool AnyInCircle(platform::Vec2 centre, float radius, std::uint32_t mask) {
  return !platform::OverlapCircle(centre, radius, mask).empty();
}

void ShowEffect(const TemplateRef& effectObj, const platform::Vec3& position, float seconds) {
  if (platform::Object* made = effectObj.InstantiateOwnRotation(position)) {
    platform::Runtime::Current().Destroy(made, seconds);
  }
}

}  // namespace game
