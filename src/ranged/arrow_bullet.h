// ArrowBullet: the arrow of the bow and the crossbow. The launcher sets its body's velocity
// once; from then on the physics flies it and it turns its tip along its velocity every
// frame (ArrowFlight). Its first contact halts it (velocity zero, body kinematic) wherever
// it struck; in a fighter's body part it also becomes a trigger and a child of that part,
// and rides it. A halted arrow never turns again. It deals no damage and removes nothing: a
// common bullet beside it on the template does that.
#pragma once

#include "ranged/arrow_flight.h"

namespace game {

class ArrowBullet : public ArrowFlight {
 public:
  void OnContactEnter(const platform::Contact& contact) override;
};

}  // namespace game
