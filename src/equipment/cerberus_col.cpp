/*
 * Turns a solid contact into a fixed-damage stab, after filtering by layer.
 */
#include "equipment/cerberus_col.h"

#include "core/damageable.h"
#include "core/layers.h"
#include "platform/physics/contact.h"
#include "platform/scene/object.h"

namespace game {

void Cerberus_Col::OnContactEnter(const platform::Contact& contact) {
  // The opposing side's layer is the only one accepted, so parts of the blade's own fighter fail
  // the test below.
  const int enemyLayer = isLeft ? kLayerPlayerRight : kLayerPlayerLeft;
  if (!contact.object || contact.object->Layer() != enemyLayer) return;
  if (IDamageable* part = contact.object->Get<IDamageable>()) part->TakeDamage_Stab(Damage, kForce);
}

}  // namespace game
