#include "screens/rotation_load.h"

#include "platform/scene/object.h"
#include "platform/time.h"

namespace game {

namespace {

// Clockwise on screen is a negative turn about z.
void TurnClockwise(platform::Image* image, float degrees) {
  if (image) image->Owner().GetTransform().RotateZ(-degrees);
}

}  // namespace

void RotationLoad::Update() {
  const auto rate = static_cast<float>(speed);
  TurnClockwise(load.Get(), platform::Time::DeltaTime() * rate);
  TurnClockwise(load2.Get(), platform::Time::DeltaTime() * rate);
}

}  // namespace game
