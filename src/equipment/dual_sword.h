// DualSword: the damage of a hand-held blade (the dual swords and the blade a fighter
// spawns into its hands in place of the item it took up). On a trigger contact, while the
// blade sits on a held-weapon layer, it strikes every damage interface of the touched object,
// each with its own roll: a body part through TakeDamage_Stab(roll, force), a war machine, a
// mount and a creature through TakeDamage(roll). No side test and no freeze: the layer matrix
// keeps the blade off its own side. The fighter sets the layer of the blade's root object,
// so this component sits there.
#pragma once

#include <cstdint>

#include "platform/scene/component.h"

namespace game {

class DualSword : public platform::Component {
 public:
  std::int32_t damge_Min = 0;  // damage roll, lower bound (included), health points
  std::int32_t damge_Max = 0;  // upper bound (excluded); at or below damge_Min the hit deals damge_Min
  std::int32_t force = 0;      // knock-back passed with every body-part hit, physics force units

  DualSword() { SkipFrameSteps(); }
  void OnTriggerEnter(const platform::Contact& contact) override;
};

}  // namespace game
