/*
 * Builds sprites along one path: Whole works out a rectangle covering the texture and hands it to
 * Create, which fits the rectangle to the texture and fills in a new sprite.
 */
#include "platform/render/sprite.h"

#include <algorithm>
#include <utility>

namespace platform {

std::shared_ptr<Sprite> Sprite::Whole(std::shared_ptr<Texture> texture, float pixelsPerUnit, Vec2 pivot) {
  // Read the size before std::move empties the pointer below; a null texture gives an empty
  // rectangle.
  const PixelRect rect{0, 0, texture ? texture->Width() : 0, texture ? texture->Height() : 0};
  return Create(std::move(texture), rect, pivot, pixelsPerUnit);
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, PixelRect rect, Vec2 pivot,
                                       float pixelsPerUnit, std::string name) {
  auto sprite = std::make_shared<Sprite>();
  if (texture) {
    // The corner is clamped first because the size limits depend on it: on a texture 64 wide, x =
    // 60 with width 10 ends as width 4.
    rect.x = std::clamp(rect.x, 0, texture->Width());
    rect.y = std::clamp(rect.y, 0, texture->Height());
    rect.width = std::clamp(rect.width, 0, texture->Width() - rect.x);
    rect.height = std::clamp(rect.height, 0, texture->Height() - rect.y);
  }
  sprite->texture = std::move(texture);
  sprite->rect = rect;
  sprite->pivot = pivot;
  // WorldSize divides by this, so zero, negative and NaN values fall back to 100.
  sprite->pixelsPerUnit = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
  sprite->name = std::move(name);
  return sprite;
}

}  // namespace platform
