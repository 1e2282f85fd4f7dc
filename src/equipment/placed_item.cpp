/*
 * Builds the shared base of placed items and dresses objects with a picture and a matching
 * collider. PlacedItem makes the object with its layer, tag and body; DressItem then adds the
 * sprite through AddItemSprite and sizes a box from the same texture. Worn pieces use DressItem
 * without PlacedItem, so they get no body of their own.
 */
#include "equipment/placed_item.h"

#include <filesystem>

#include "core/layers.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/render_service.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"

namespace game {

platform::Object* PlacedItem(platform::Runtime& rt, const std::string& name, PickKind kind, bool left, float mass) {
  platform::Object* obj = rt.CreateObject(name);
  obj->SetLayer(kLayerItem);
  obj->SetTag(ItemTag(kind, left));
  obj->Add<platform::RigidBody>()->SetMass(mass);
  return obj;
}

platform::SpriteRenderer* AddItemSprite(platform::Runtime& rt, platform::Object& obj, const std::string& assetPath,
                                        int pivotX, int pivotY) {
  using platform::Vec2;
  auto texture = platform::RenderService::Of(rt).LoadTexture(assetPath);
  const int w = texture->Width();
  const int h = texture->Height();
  // Turns the grip pixel into a fraction of the picture, with the half pixel aiming at the pixel's
  // centre: pixel 4 of 20 gives 4.5 / 20 = 0.225. An empty texture falls back to the middle,
  // avoiding a division by zero.
  const Vec2 pivot(w > 0 ? (static_cast<float>(pivotX) + 0.5f) / static_cast<float>(w) : 0.5f,
                   h > 0 ? (static_cast<float>(pivotY) + 0.5f) / static_cast<float>(h) : 0.5f);
  auto* renderer = obj.Add<platform::SpriteRenderer>(
      platform::Sprite::Create(texture, platform::PixelRect{0, 0, w, h}, pivot, kPixelsPerUnit,
                               std::filesystem::path(assetPath).stem().string()));
  renderer->sortingLayer = kItemSortingLayer;
  renderer->sortingOrder = kItemSortingOrder;
  return renderer;
}

void DressItem(platform::Runtime& rt, platform::Object& obj, const std::string& assetPath, int gripX, int gripY) {
  using platform::Vec2;
  const platform::SpriteRenderer* renderer = AddItemSprite(rt, obj, assetPath, gripX, gripY);
  const auto& texture = renderer->sprite->texture;
  const int w = texture ? texture->Width() : 0;
  const int h = texture ? texture->Height() : 0;
  // Read back from the sprite so that the picture and the box share one grip point.
  const Vec2 pivot = renderer->sprite->pivot;
  // The box leaves out the one-pixel rim.
  const Vec2 size(static_cast<float>(w - 2) / kPixelsPerUnit, static_cast<float>(h - 2) / kPixelsPerUnit);
  // The object's origin lies at the grip, so the box must shift to the picture's middle: with
  // width 20 and pivot 0.225, that is 10 - 4.5 = 5.5 pixels to the right, before scaling to world
  // units.
  const Vec2 centre((static_cast<float>(w) * 0.5f - pivot.x * static_cast<float>(w)) / kPixelsPerUnit,
                    (static_cast<float>(h) * 0.5f - pivot.y * static_cast<float>(h)) / kPixelsPerUnit);
  auto* box = obj.Add<platform::BoxCollider>(size);
  box->SetOffset(centre);
}

}  // namespace game
