// Material: a shared texture with an offset, for pictures that scroll (backgrounds).
// The offset is kept as given, never wrapped; drawing repeats the texture, so an offset
// of 180 (whole turns of the texture) draws like 0.
#pragma once

#include <memory>

#include "platform/math.h"
#include "platform/render/texture.h"

namespace platform {

struct Material {
  std::shared_ptr<Texture> texture;
  Vec2 textureOffset{0, 0};  // in texture widths/heights; grows freely
  Vec2 textureScale{1, 1};   // repeats across the drawn rectangle
};

}  // namespace platform
