#include "pets/dragon_dame.h"

#include "core/damageable.h"
#include "core/layers.h"
#include "pets/pet_manager.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact.h"
#include "platform/scene/object.h"

namespace game {

const char* FireEnemyTag(bool left) { return left ? kTagPlayerRight : kTagPlayerLeft; }

void DragonDame::OnTriggerEnter(const platform::Contact& contact) {
  // A trigger's struck object is the entering collider's own object.
  if (!contact.collider) return;
  platform::Object& struck = contact.collider->Owner();
  // 1.-2. Body parts and hit-boxes, whatever their side.
  if (IDamageable* part = struck.Get<IDamageable>()) part->TakeDamage(damage, force);
  if (IDamageablePet* hitBox = struck.Get<IDamageablePet>()) hitBox->TakeDamage(damage);
  // 3. Creatures and machines only when they carry the enemy's unit tag.
  if (struck.Tag() != FireEnemyTag(isLeft)) return;
  // 4.-5.
  if (PetManager* creature = struck.Get<PetManager>()) creature->TakeDamage(damage);
  if (IDamageableMachine* machine = struck.Get<IDamageableMachine>()) machine->TakeDamage(damage);
}

}  // namespace game
