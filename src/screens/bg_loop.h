// BGLoop: scrolls a background sideways without end. At its first start it takes the
// material of the image on its own object (the material itself, so what it sets shows on
// that image); each frame it moves the material's texture offset on by
// frame time x scrollSpeed / 10 texture widths. The offset is never wrapped: the drawing
// repeats the texture, so the picture needs edges that meet.
#pragma once

#include <memory>

#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace game {

class BGLoop : public platform::Component {
 public:
  float scrollSpeed = 0.5f;  // at 0.5 the picture moves on one full width every 20 s; negative scrolls back
  float offset = 0.0f;       // horizontal texture offset reached so far, texture widths; grows freely
  std::shared_ptr<platform::Material> mat;  // the scrolled material (the image's, from the first start)

  void Start() override;
  void Update() override;
};

}  // namespace game
