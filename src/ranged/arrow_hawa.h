// ArrowHawa: the arrow of the hwacha war machine. It flies and turns as ArrowBullet does;
// on contact it halts, sticks to a creature's attachment bone (bone2 of the PetManager it
// struck) and, in a fighter's body part, to that part (the part wins on an object that is
// both). A trigger contact with a creature (one whose colliders are triggers) halts it and
// sticks it to the creature's bone too, even when it has stuck somewhere already.
#pragma once

#include "platform/physics/rigid_body.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace game {

class ArrowHawa : public platform::Component {
 public:
  platform::Ref<platform::RigidBody> rb;  // its own body, looked up when it starts
  bool isHit = false;                     // halted; set by a contact, never cleared

  void Start() override;
  void Update() override;
  void OnContactEnter(const platform::Contact& contact) override;
  void OnTriggerEnter(const platform::Contact& contact) override;

 private:
  void Halt();
  // Halts and sticks to the creature's bone when `struck` is a creature with one.
  void StickToMount(platform::Object& struck);
};

}  // namespace game
