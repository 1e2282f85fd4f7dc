/*
 * Sets up what the look-at scenes share: a camera, a flat floor that is both drawn and collided
 * with, and fighters entered in the controller's count.
 */
#include "lookat/plain_stage.h"

#include <memory>

#include "core/layers.h"
#include "fighter/templates.h"
#include "platform/physics/box_collider.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/runtime.h"
#include "sandbox/game_controller.h"

namespace game {

void BuildPlainStage(platform::Runtime& rt, float floorTop, float viewHalfHeight) {
  platform::Object* camera = rt.CreateObject("Main Camera");
  camera->SetTag("MainCamera");
  camera->GetTransform().SetPosition({0, 0, -10});
  camera->Add<platform::Camera>()->orthographicSize = viewHalfHeight;

  platform::Object* floor = rt.CreateObject("Ground");
  floor->SetTag(kTagGround);
  floor->SetLayer(kLayerGround);
  // The floor is one unit thick and placed by its centre: a floorTop of -8 puts the centre at -8.5
  // and the surface at -8.
  floor->GetTransform().SetPosition({0, floorTop - 0.5f, 0});
  // This scale sizes the unit collider and the one-pixel picture alike, so both cover the same
  // strip, x -30 to 30.
  floor->GetTransform().SetLocalScale({60.0f, 1.0f, 1.0f});
  floor->Add<platform::BoxCollider>(platform::Vec2(1.0f, 1.0f));
  auto ground = std::make_shared<platform::Texture>(1, 1);
  ground->SetPixel(0, 0, platform::Color::FromBytes(90, 70, 50));
  floor->Add<platform::SpriteRenderer>(platform::Sprite::Whole(ground, 1.0f));
}

void PlaceCountedRagdoll(platform::Runtime& rt, GameController& books, bool left, float x, float floorTop) {
  platform::Object* fighter = rt.Instantiate(FighterTemplateName(FighterKind::Ragdoll, left), {x, floorTop, 0});
  // When no fighter is made, nothing is counted.
  if (!fighter) return;
  if (left) {
    books.Addpeople_Left(fighter, 1);
  } else {
    books.Addpeople_Right(fighter, 1);
  }
}

}  // namespace game
