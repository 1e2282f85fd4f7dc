// Drawn pictures of the interface, made from code: rounded rectangles for panels and buttons
// (white, tinted by the image colour). The home screen and the gameplay panel build with them.
#pragma once

#include <map>
#include <memory>
#include <tuple>

#include "platform/render/sprite.h"

namespace game {

// Coverage, 0..1, of the pixel whose centre is (x, y) by a rounded rectangle of `width` x
// `height` pixels with corners of `radius`, softened over one pixel at the edge.
[[nodiscard]] float RoundedCoverage(float x, float y, float width, float height, float radius);

// Pictures are made once per builder: every button of one size shares one texture. Keep
// the builder only while a scene is built (the images hold their own pictures).
class PanelArt {
 public:
  // A white rounded rectangle `width` x `height` pixels (canvas units at the 1920 x 1080
  // layout, typically 60..1900) with corners of `radius` pixels (typically 12..28).
  std::shared_ptr<platform::Sprite> Rounded(int width, int height, int radius);

 private:
  std::map<std::tuple<int, int, int>, std::shared_ptr<platform::Sprite>> rounded_;
};

}  // namespace game
