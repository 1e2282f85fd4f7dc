// Sprite: a rectangle of a texture with a pivot and a pixels-per-unit scale.
#pragma once

#include <memory>
#include <string>

#include "platform/math.h"
#include "platform/render/texture.h"

namespace platform {

struct PixelRect {
  int x = 0, y = 0;          // lower-left corner, y from the bottom of the texture
  int width = 0, height = 0;
};

struct Sprite {
  std::shared_ptr<Texture> texture;
  PixelRect rect;               // region of the texture
  Vec2 pivot{0.5f, 0.5f};       // 0..1 within the rect; (0.5, 0.5) is the centre
  float pixelsPerUnit = 100.0f; // texture pixels per world unit
  std::string name;

  // A sprite over the whole texture.
  static std::shared_ptr<Sprite> Whole(std::shared_ptr<Texture> texture, float pixelsPerUnit = 100.0f,
                                       Vec2 pivot = {0.5f, 0.5f});
  // A sprite over `rect` of the texture (clipped to the texture).
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, PixelRect rect, Vec2 pivot = {0.5f, 0.5f},
                                        float pixelsPerUnit = 100.0f, std::string name = {});
  // Size in world units.
  [[nodiscard]] Vec2 WorldSize() const {
    return {static_cast<float>(rect.width) / pixelsPerUnit, static_cast<float>(rect.height) / pixelsPerUnit};
  }
};

}  // namespace platform
