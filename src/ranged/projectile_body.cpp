/*
 * Builds the common base of a projectile: ProjectileBody makes the object and its body, then
 * AddProjectilePicture draws on it, and the caller adds the collider and behaviour.
 */
#include "ranged/projectile_body.h"

#include "core/layers.h"
#include "equipment/placed_item.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"

namespace game {

platform::Object* ProjectileBody(platform::Runtime& rt, const std::string& name, bool left, float mass, float gravity) {
  platform::Object* obj = rt.CreateObject(name);
  obj->SetLayer(BulletLayer(left));
  auto* body = obj->Add<platform::RigidBody>(platform::BodyType::Dynamic);
  body->SetGravityScale(gravity);
  body->SetMass(mass);
  // Continuous detection keeps a small, fast body from passing through a thin collider between two
  // physics steps.
  body->SetContinuous(true);
  return obj;
}

platform::SpriteRenderer* AddProjectilePicture(platform::Object& obj, const std::string& assetPath, int pivotX,
                                               int pivotY, bool flip, int order) {
  platform::SpriteRenderer* renderer = AddItemSprite(obj.GetRuntime(), obj, assetPath, pivotX, pivotY);
  // Set after AddItemSprite so that these values win.
  renderer->sortingOrder = order;
  renderer->flipX = flip;
  return renderer;
}

}  // namespace game
