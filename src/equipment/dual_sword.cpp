/*
 * Forwards a blade's trigger contacts to StrikeHeld, reading the blade's layer afresh at each
 * contact, so a layer change starts or stops the striking.
 */
#include "equipment/dual_sword.h"

#include "core/layers.h"
#include "equipment/melee_strike.h"
#include "platform/physics/contact.h"
#include "platform/scene/object.h"

namespace game {

void DualSword::OnTriggerEnter(const platform::Contact& contact) {
  if (!contact.object || !IsHeldWeaponLayer(Owner().Layer())) return;
  StrikeHeld(*contact.object, damge_Min, damge_Max, force);
}

}  // namespace game
