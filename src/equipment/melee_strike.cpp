/*
 * Rolls melee damage and delivers it through whichever damage interfaces the struck object
 * carries. StrikeHeld chains the two halves, while a weapon with work to do in between calls them
 * itself.
 */
#include "equipment/melee_strike.h"

#include "core/damageable.h"
#include "platform/random.h"
#include "platform/scene/object.h"

namespace game {

int RollDamage(int damageMin, int damageMax) {
  // Covers fixed damage and empty ranges: 0 and 0 give 0, while 60 and 85 go on to roll 60 to 84.
  if (damageMin >= damageMax) return damageMin;
  return platform::Random::Range(damageMin, damageMax);
}

bool StrikeBodyPart(platform::Object& target, int damageMin, int damageMax, int force) {
  IDamageable* part = target.Get<IDamageable>();
  // False means no damage was dealt here; the target may still be a machine, mount or creature.
  if (!part) return false;
  part->TakeDamage_Stab(RollDamage(damageMin, damageMax), force);
  return true;
}

void StrikeMachineMountCreature(platform::Object& target, int damageMin, int damageMax) {
  // Each interface is looked up just before its call: a hit may remove components.
  if (IDamageableMachine* machine = target.Get<IDamageableMachine>()) {
    machine->TakeDamage(RollDamage(damageMin, damageMax));
  }
  if (IDamageableMount* mount = target.Get<IDamageableMount>()) mount->TakeDamage(RollDamage(damageMin, damageMax));
  if (IDamageablePet* pet = target.Get<IDamageablePet>()) pet->TakeDamage(RollDamage(damageMin, damageMax));
}

bool StrikeHeld(platform::Object& target, int damageMin, int damageMax, int force) {
  // The result is kept until the other interfaces are struck, so a body-part hit does not end the
  // strike.
  const bool struckPart = StrikeBodyPart(target, damageMin, damageMax, force);
  StrikeMachineMountCreature(target, damageMin, damageMax);
  return struckPart;
}

}  // namespace game
