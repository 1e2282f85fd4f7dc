/*
 * Schedules the unpicked check at start and hands out the shield's health on contact.
 */
#include "equipment/shield_manager.h"

#include "core/damageable.h"
#include "equipment/pickable.h"
#include "platform/physics/contact.h"
#include "platform/scene/object.h"

namespace game {

void ShieldManager::Start() { Invoke(&ShieldManager::DestroyIfNotPicked, kUnpickedLifeSeconds); }

void ShieldManager::DestroyIfNotPicked() { DestroyUnlessPicked(*this, isPicked); }

void ShieldManager::OnContactEnter(const platform::Contact& contact) {
  if (!contact.object) return;
  auto* part = contact.object->Get<IDamageable>();
  // Objects without IDamageable leave i at 0, so touching them does not use up the grant.
  if (!part || i != 0) return;
  part->TakeDamage_Shield(healthy);
  i = 1;
}

}  // namespace game
