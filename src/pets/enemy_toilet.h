// EnemyToilet: turns the 2D rigid body on its own object a little toward a fixed angle every
// frame: the share force x frame time of the way (all of it at 1 or more), the shorter way
// round the circle.
#pragma once

#include "platform/physics/rigid_body.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace game {

class EnemyToilet : public platform::Component {
 public:
  float targetRotation{};               // degrees about z to hold
  platform::Ref<platform::RigidBody> rb;  // found when the component starts
  float force{};                        // share of the way per second

  void Start() override;
  void Update() override;
};

}  // namespace game
