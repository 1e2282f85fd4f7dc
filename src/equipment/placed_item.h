// The body every placed item starts from: the object the tap placement instantiates, before
// its template adds its pictures, colliders and item component.
#pragma once

#include <string>

#include "core/fighter_art.h"
#include "core/item_tags.h"

namespace platform {
class Object;
class Runtime;
class SpriteRenderer;
}  // namespace platform

namespace game {

// A placed item named `name`: on the item layer with the item tag of `kind` for its side
// (`left` true: the Left side's), and a dynamic body of `mass` kg that drops to the floor.
platform::Object* PlacedItem(platform::Runtime& rt, const std::string& name, PickKind kind, bool left, float mass);

// Item pictures are 10 pixels per world unit (one pixel is 0.1 units, as on the fighter
// sheets) and drawn with the fighters, in front of every body part.
inline constexpr float kPixelsPerUnit = 10.0f;
inline constexpr int kItemSortingLayer = kFighterSortingLayer;
inline constexpr int kItemSortingOrder = 20;

// The picture at `assetPath` (relative to assets/) as a sprite on `obj` drawn with the items,
// its pivot at pixel (pivotX, pivotY) (x from the left, y from the bottom).
platform::SpriteRenderer* AddItemSprite(platform::Runtime& rt, platform::Object& obj, const std::string& assetPath,
                                        int pivotX, int pivotY);
// The same sprite, pivot at the grip pixel
// (gripX, gripY) (x from the left, y from the bottom), and a box collider around the picture
// less its one-pixel rim.
void DressItem(platform::Runtime& rt, platform::Object& obj, const std::string& assetPath, int gripX, int gripY);

}  // namespace game
