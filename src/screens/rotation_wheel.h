// RotationWheel: keeps the object it sits on turning clockwise at 500 degrees per second
// (about 1.4 turns a second), for wheels and spinners that only decorate.
#pragma once

#include "platform/scene/component.h"

namespace game {

class RotationWheel : public platform::Component {
 public:
  static constexpr float kDegreesPerSecond = 500.0f;  // clockwise

  void Update() override;
};

}  // namespace game
