#include "screens/bg_loop.h"

#include "platform/scene/object.h"
#include "platform/time.h"
#include "platform/ui/image.h"

namespace game {

void BGLoop::Start() {
  // An object without an image keeps the material it was given.
  if (const auto* image = Owner().Get<platform::Image>()) mat = image->material;
}

void BGLoop::Update() {
  offset = offset + (platform::Time::DeltaTime() * scrollSpeed) / 10.0f;
  if (mat) mat->textureOffset = {offset, 0.0f};
}

}  // namespace game
