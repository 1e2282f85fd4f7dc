/*
 * Times the check on an untaken armor item and hands out its strength on contact.
 */
#include "equipment/armor_manager.h"

#include "core/damageable.h"
#include "equipment/pickable.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact.h"
#include "platform/scene/object.h"

namespace game {

void ArmorManager::Start() { Invoke(&ArmorManager::DestroyIfNotPicked, kUnpickedLifeSeconds); }

void ArmorManager::DestroyIfNotPicked() { DestroyUnlessPicked(*this, isPicked); }

void ArmorManager::OnTriggerEnter(const platform::Contact& contact) {
  if (!contact.collider) return;
  auto* part = contact.collider->Owner().Get<IDamageable>();
  // A collider whose owner is not damageable leaves i at 0, so it does not use up the grant.
  if (!part || i != 0) return;
  part->TakeDamage_Armor(healthy);
  i = 1;
}

}  // namespace game
