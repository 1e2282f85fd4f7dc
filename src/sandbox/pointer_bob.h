// PointerBob: moves an interface element to and fro along one direction, so a small arrow
// reads as pointing at what lies that way (the coin button's pointer).
#pragma once

#include "platform/math.h"
#include "platform/scene/component.h"

namespace game {

class PointerBob : public platform::Component {
 public:
  platform::Vec2 towards{-1.0f, 0.0f};  // unit direction of the push, canvas axes
  float amplitude = 10.0f;              // canvas units
  float speed = 5.0f;                   // radians a second

  void Start() override;
  void LateUpdate() override;

 private:
  platform::Vec2 rest_{0.0f, 0.0f};  // the element's own place
};

}  // namespace game
