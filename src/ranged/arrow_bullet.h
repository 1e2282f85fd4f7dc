// ArrowBullet: the arrow of the bow and the crossbow. The launcher sets its body's velocity
// once; from then on the physics flies it and it turns its tip (local +x) along its velocity
// every frame. Its first contact halts it (velocity zero, body kinematic) wherever it
// struck; in a fighter's body part it also becomes a trigger and a child of that part, and
// rides it. A halted arrow never turns again. It deals no damage and removes nothing: a
// common bullet beside it on the template does that.
#pragma once

#include "platform/physics/rigid_body.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace game {

class ArrowBullet : public platform::Component {
 public:
  platform::Ref<platform::RigidBody> rb;  // its own body, looked up when it starts
  bool isHit = false;                     // halted; set by a contact, never cleared

  void Start() override;
  void Update() override;
  void OnContactEnter(const platform::Contact& contact) override;
};

}  // namespace game
