// RotationLoad: turns the two images of a loading indicator clockwise at `speed` degrees
// per second (a negative speed turns them the other way), each about its own pivot, by the
// same angle in the same frame. Both images are set by the scene that builds it.
#pragma once

#include <cstdint>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/image.h"

namespace game {

class RotationLoad : public platform::Component {
 public:
  platform::Ref<platform::Image> load;   // first image turned
  platform::Ref<platform::Image> load2;  // second image turned
  std::int32_t speed = 0;                // degrees per second, clockwise; 0 stands still

  void Update() override;
};

}  // namespace game
