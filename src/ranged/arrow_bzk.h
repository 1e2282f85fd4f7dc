// ArrowBzk: turns a rocket's nose (its local +x) along its velocity, every frame, for its
// whole life (nothing sets isHit). A zero velocity faces 0 degrees.
#pragma once

#include "platform/physics/rigid_body.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace game {

class ArrowBzk : public platform::Component {
 public:
  platform::Ref<platform::RigidBody> rb;  // its own body, looked up when it starts
  bool isHit = false;                     // while true the alignment is skipped

  void Start() override;
  void Update() override;
};

}  // namespace game
