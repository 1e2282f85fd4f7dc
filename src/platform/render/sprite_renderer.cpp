/*
 * Places a sprite in the world and draws it. UnitToWorld builds the picture's rectangle in local
 * units and carries it through the object's transform; Draw projects that to pixels and hands it
 * to DrawTexturedRect with the texture and coordinates chosen by AreaOf.
 */
#include "platform/render/sprite_renderer.h"

#include "platform/render/textured_quad.h"
#include "platform/scene/object.h"

namespace platform {

std::shared_ptr<Texture> SpriteRenderer::MakeWritableCopy() {
  if (!sprite || !sprite->texture) return nullptr;
  auto copy = sprite->texture->Copy();
  // Replaces the pointer with a new Sprite instead of editing the old one, which other renderers
  // may share.
  sprite = Sprite::Create(copy, sprite->rect, sprite->pivot, sprite->pixelsPerUnit, sprite->name);
  return copy;
}

Affine2D SpriteRenderer::UnitToWorld() const {
  Vec2 size{0, 0};
  Vec2 pivot{0.5f, 0.5f};
  if (sprite) {
    // The sprite sets the size even when the material's texture replaces its picture; the
    // material's size counts only without a sprite.
    size = sprite->WorldSize();
    pivot = sprite->pivot;
  } else if (material && material->texture) {
    size = {material->texture->Width() / 100.0f, material->texture->Height() / 100.0f};
  }
  // The picture in local units, lower-left corner and axes, mirrored about the pivot.
  Affine2D local;
  // A 2 x 1 picture with a centred pivot starts at (-1, -0.5). With flipX the origin becomes x = 1
  // and col0.x = -2, so it covers the same span from right to left.
  local.origin = {-pivot.x * size.x, -pivot.y * size.y};
  local.col0 = {size.x, 0};
  local.col1 = {0, size.y};
  if (flipX) {
    local.origin.x = -local.origin.x;
    local.col0.x = -local.col0.x;
  }
  if (flipY) {
    local.origin.y = -local.origin.y;
    local.col1.y = -local.col1.y;
  }
  const Affine2D world = GetTransform().World2D();
  Affine2D out;
  out.origin = world.Apply(local.origin);
  out.col0 = world.ApplyVector(local.col0);
  out.col1 = world.ApplyVector(local.col1);
  return out;
}

void SpriteRenderer::Draw(DrawContext& context, const CameraView& view) {
  const TexturedArea area = AreaOf(sprite.get(), material.get());
  if (!area.texture) return;
  const Affine2D pixels = ProjectToPixels(UnitToWorld(), GetTransform().Position().z, view);
  DrawTexturedRect(context, *area.texture, pixels, area.uv, color);
}

}  // namespace platform
