// Cerberus_Col: the contact damage of a part of the three-headed blade. When the part's
// solid collider touches a body part on the enemy side's fighter layer, that part takes
// TakeDamage_Stab(Damage, 1000); nothing else is struck and nothing is rolled. It makes no
// held test, so a blade still lying in the arena bites an enemy who walks into it.
#pragma once

#include <cstdint>

#include "platform/scene/component.h"

namespace game {

class Cerberus_Col : public platform::Component {
 public:
  static constexpr int kForce = 1000;  // knock-back of every hit, physics force units

  std::int32_t Damage = 0;  // damage of every hit, health points
  bool isLeft = false;      // a part of the Left side's blade

  Cerberus_Col() { SkipFrameSteps(); }
  void OnContactEnter(const platform::Contact& contact) override;
};

}  // namespace game
