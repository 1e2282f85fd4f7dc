/*
 * Deals the beam's damage once per trigger entry.
 */
#include "equipment/xmen_damage.h"

#include "core/damageable.h"
#include "platform/physics/contact.h"
#include "platform/scene/object.h"

namespace game {

void XmenDamage::OnTriggerEnter(const platform::Contact& contact) {
  if (!contact.object) return;
  platform::Object& target = *contact.object;
  // The two lookups are independent: with dame 20, an object carrying both interfaces takes 20 and
  // then 500.
  if (IDamageable* part = target.Get<IDamageable>()) part->TakeDamage(dame, kPartForce);
  if (IDamageableMachine* machine = target.Get<IDamageableMachine>()) machine->TakeDamage(kMachineDamage);
}

}  // namespace game
