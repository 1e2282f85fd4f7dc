/*
 * Sets up a camera, a floor and a row of eight fighters, one per kind and side. Registration only
 * hands BuildLineup to the runtime; because the fighters are instantiated by template name, their
 * templates must be registered before the scene is built.
 */
#include "fighter/lineup_scene.h"

#include "core/layers.h"
#include "fighter/templates.h"
#include "platform/physics/box_collider.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/runtime.h"

namespace game {
namespace {

constexpr float kSpacing = 3.8f;       // world units between fighters
constexpr float kFloorTop = -5.0f;     // y of the floor's surface
constexpr float kViewHalfHeight = 9.0f;

void BuildLineup(platform::Runtime& rt) {
  platform::Object* camera = rt.CreateObject("Main Camera");
  camera->SetTag("MainCamera");
  camera->GetTransform().SetPosition({0, 0, -10});
  camera->Add<platform::Camera>()->orthographicSize = kViewHalfHeight;

  platform::Object* floor = rt.CreateObject("Ground");
  floor->SetTag(kTagGround);
  floor->SetLayer(kLayerGround);
  // The floor is 1 unit tall and placed by its centre: -5.5 puts its top at -5.
  floor->GetTransform().SetPosition({0, kFloorTop - 0.5f, 0});
  floor->GetTransform().SetLocalScale({60.0f, 1.0f, 1.0f});
  floor->Add<platform::BoxCollider>(platform::Vec2(1.0f, 1.0f));
  // One pixel at 1 pixel per unit matches the 1 x 1 collider, so the object's scale stretches both
  // to 60 x 1.
  auto ground = std::make_shared<platform::Texture>(1, 1);
  ground->SetPixel(0, 0, platform::Color::FromBytes(90, 70, 50));
  floor->Add<platform::SpriteRenderer>(platform::Sprite::Whole(ground, 1.0f));

  int slot = 0;
  for (FighterKind kind : {FighterKind::Ragdoll, FighterKind::Android, FighterKind::Bambo, FighterKind::Bone}) {
    for (bool left : {true, false}) {
      // Centres slots 0 to 7 on x = 0: slot 0 lands at -13.3, slot 7 at 13.3.
      const float x = (static_cast<float>(slot) - 3.5f) * kSpacing;
      rt.Instantiate(FighterTemplateName(kind, left), {x, kFloorTop, 0});
      ++slot;
    }
  }
}

}  // namespace

void RegisterFighterLineupScene(platform::Runtime& runtime) { runtime.RegisterScene(kFighterLineupScene, BuildLineup); }

}  // namespace game
