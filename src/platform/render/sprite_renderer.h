// SpriteRenderer: draws a sprite at its object, with the object's full 2D world matrix
// (rotation, negative scale and 180 degree turns mirror it as they should).
#pragma once

#include <memory>

#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"

namespace platform {

class SpriteRenderer : public Renderer {
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(std::shared_ptr<Sprite> shown) : sprite(std::move(shown)) {}

  std::shared_ptr<Sprite> sprite;      // what is shown; null shows nothing (unless the material has a texture)
  Color color;                         // tint, multiplied into every pixel; white leaves the picture as it is
  bool flipX = false;                  // mirrors the picture about the pivot, left to right
  bool flipY = false;                  // mirrors it about the pivot, top to bottom
  std::shared_ptr<Material> material;  // optional and usually shared: its texture and offset replace the sprite's

  // Gives this renderer its own copy of the sprite's texture and shows it through a new
  // sprite with the same rect, pivot and pixels per unit, so painting it marks no other
  // renderer of the same sheet. Returns the copy (nullptr without a sprite).
  std::shared_ptr<Texture> MakeWritableCopy();

  // The sprite's rectangle in world units: the image of the unit square (lower-left of the
  // picture at (0, 0)), flips included.
  [[nodiscard]] Affine2D UnitToWorld() const;

  void Draw(DrawContext& context, const CameraView& view) override;
};

}  // namespace platform
