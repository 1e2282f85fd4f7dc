// DragonDame: the Dragon's fire breath (also the Wolf's and the Saber's bite). It sits on the
// attack object with a trigger collider and hurts whatever enters while the object is on: a
// fighter's body part (damage and a push), a creature's hit-box, and, when it carries the
// enemy unit tag of the fire's side, a creature as a whole and a war machine. A collider
// already inside when the object is switched on counts as entering, so each breath hits
// what it covers once. Which objects can enter at all is the layers' business: the fire sits
// on its side's held-weapon layer, which never meets its own side.
#pragma once

#include "platform/scene/component.h"

namespace game {

// The unit tag a fire of this side treats as the enemy's.
const char* FireEnemyTag(bool left);

class DragonDame : public platform::Component {
 public:
  int damage{};   // health points taken from each thing hit
  int force{};    // push given to a hit body part
  bool isLeft{};  // the side of the fire

  DragonDame() { SkipFrameSteps(); }

  void OnTriggerEnter(const platform::Contact& contact) override;
};

}  // namespace game
