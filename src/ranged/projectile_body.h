// What every projectile template of the throwables and the dual guns starts from: an object
// on its side's bullet layer (it meets the other side's fighters, the ground and unassigned
// things, never its own side) with a dynamic body, and its picture.
#pragma once

#include <string>

namespace platform {
class Object;
class Runtime;
class SpriteRenderer;
}  // namespace platform

namespace game {

// A projectile named `name` for a side (`left` true: the Left side's): a dynamic body of
// `mass` kg with `gravity` as its gravity scale, on the side's bullet layer.
platform::Object* ProjectileBody(platform::Runtime& rt, const std::string& name, bool left, float mass, float gravity);

// The picture at `assetPath` (relative to assets/) on `obj`, pivot at pixel (pivotX, pivotY),
// mirrored left to right when `flip`, drawn at `order` among the items.
platform::SpriteRenderer* AddProjectilePicture(platform::Object& obj, const std::string& assetPath, int pivotX,
                                               int pivotY, bool flip, int order);

}  // namespace game
