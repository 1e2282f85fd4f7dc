// ArrowFlight: what the arrows and the rocket share: their own body (looked up when they
// start), the hit flag, and every frame, while not hit, the turn of the object's local +x
// (a tip or a nose) along the body's velocity (a still body faces 0 degrees). ArrowBullet,
// ArrowHawa and ArrowBzk are each one of these.
#pragma once

#include "platform/physics/rigid_body.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace game {

class ArrowFlight : public platform::Component {
 public:
  platform::Ref<platform::RigidBody> rb;  // its own body, looked up when it starts
  bool isHit = false;                     // halted: the alignment is skipped; never cleared

  void Start() override;
  void Update() override;

 protected:
  // The halt: isHit, and the body still and kinematic.
  void Halt();
};

}  // namespace game
