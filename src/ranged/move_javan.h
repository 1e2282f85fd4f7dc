// MoveJavan: a thrown javelin's flight. Until its first contact it turns its tip (local x)
// along its velocity every frame; at the first contact, whatever it strikes, it stops dead
// and from then on falls and tumbles as a free body (unless a StoneObj beside it has stuck it
// into a body part).
#pragma once

#include "platform/physics/rigid_body.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace game {

class MoveJavan : public platform::Component {
 public:
  platform::Ref<platform::RigidBody> rb;  // its own body, looked up at the start
  bool isHit = false;                     // true from the first contact on

  void Start() override;
  void Update() override;
  void OnContactEnter(const platform::Contact& contact) override;
};

}  // namespace game
