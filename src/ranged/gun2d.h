// Gun2D: the fire component of a held gun or thrower. Only the calls the fighter's battle
// loop makes exist so far, and they do nothing; the ranged weapons work fills them in with
// the fire routines per weapon kind.
#pragma once

#include "platform/scene/component.h"

namespace game {

class Gun2D : public platform::Component {
 public:
  // Starts the weapon's repeating fire (its first delay and period by weapon kind).
  void Battle() {}
  // Stops every fire routine and timed call of the weapon, its attack sound and muzzle effect.
  void StopAllAction() {}
};

}  // namespace game
