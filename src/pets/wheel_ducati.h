// WheelDucati: a motorbike wheel, turning about its own z axis every frame at `speed`
// degrees per second (the hit-box's dash turns it the other way for a second).
#pragma once

#include "platform/scene/component.h"

namespace game {

class WheelDucati : public platform::Component {
 public:
  int speed{};  // degrees per second, counter-clockwise positive

  void Update() override;
};

}  // namespace game
