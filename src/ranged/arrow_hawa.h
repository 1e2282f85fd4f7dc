// ArrowHawa: the arrow of the hwacha war machine. It flies and turns as ArrowBullet does;
// on contact it halts, sticks to a creature's attachment bone (bone2 of the PetManager it
// struck) and, in a fighter's body part, to that part (the part wins on an object that is
// both). A trigger contact with a creature (one whose colliders are triggers) halts it and
// sticks it to the creature's bone too, even when it has stuck somewhere already.
#pragma once

#include "ranged/arrow_flight.h"

namespace platform {
class Object;
}

namespace game {

class ArrowHawa : public ArrowFlight {
 public:
  void OnContactEnter(const platform::Contact& contact) override;
  void OnTriggerEnter(const platform::Contact& contact) override;

 private:
  // Halts and sticks to the creature's bone when `struck` is a creature with one.
  void StickToMount(platform::Object& struck);
};

}  // namespace game
