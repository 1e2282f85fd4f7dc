#include "ranged/bullet_magic.h"

#include "core/damageable.h"
#include "platform/physics/contact.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"

namespace game {

void BulletMagic::Spawn_Topping(const TemplateRef& effect, const platform::Transform& at) {
  // Our effect templates are built unturned, so the identity is the template's own rotation.
  effect.Instantiate(at.Position());
}

void BulletMagic::OnContactEnter(const platform::Contact& contact) {
  // 1. A fighter's body part gets the effect.
  if (contact.object && contact.object->Get<IDamageable>()) Spawn_Topping(Effect, contact.object->GetTransform());
  // 2. The orb goes, whatever it struck.
  GetRuntime().Destroy(&Owner());
}

}  // namespace game
