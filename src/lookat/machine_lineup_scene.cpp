/*
 * Lays out the war machines and their projectiles as a still picture in three rows. Left machines
 * go above the stage floor, Right ones above a shelf, and the shots hang in a row over both. One
 * counter spaces the machine columns and is reset to space the shots.
 */
#include "lookat/machine_lineup_scene.h"

#include <memory>
#include <string>

#include "core/layers.h"
#include "lookat/plain_stage.h"
#include "machines/hazard_templates.h"
#include "machines/machine_templates.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"

namespace game {
namespace {

constexpr float kSpacing = 7.0f;        // world units between machines
constexpr float kViewHalfHeight = 16.0f;
constexpr float kFloorTop = -13.0f;
constexpr float kShelfTop = -2.0f;      // the Right row's shelf
constexpr float kShotsY = 10.0f;        // the projectiles' row, held still

void Shelf(platform::Runtime& rt, float top) {
  platform::Object* shelf = rt.CreateObject("Shelf");
  shelf->SetLayer(kLayerGround);
  // The position is the shelf's centre, half its 0.5 thickness below the top: for a top of -2 it
  // is -2.25. The one-unit collider takes its 60 by 0.5 size from the object's scale.
  shelf->GetTransform().SetPosition({0, top - 0.25f, 0});
  shelf->GetTransform().SetLocalScale({60.0f, 0.5f, 1.0f});
  shelf->Add<platform::BoxCollider>(platform::Vec2(1.0f, 1.0f));
  auto wood = std::make_shared<platform::Texture>(1, 1);
  wood->SetPixel(0, 0, platform::Color::FromBytes(110, 85, 60));
  shelf->Add<platform::SpriteRenderer>(platform::Sprite::Whole(wood, 1.0f));
}

void BuildLineup(platform::Runtime& rt) {
  BuildPlainStage(rt, kFloorTop, kViewHalfHeight);
  auto backdrop = std::make_shared<platform::Texture>(1, 1);
  backdrop->SetPixel(0, 0, platform::Color::FromBytes(120, 150, 170));
  platform::Object* sky = rt.CreateObject("Backdrop");
  sky->GetTransform().SetLocalScale({80.0f, 40.0f, 1.0f});
  // The negative sorting order keeps the backdrop behind sprites of a higher order.
  sky->Add<platform::SpriteRenderer>(platform::Sprite::Whole(backdrop, 1.0f))->sortingOrder = -10;
  Shelf(rt, kShelfTop);
  int n = 0;
  for (const MachineStem& stem : MachineStems()) {
    // Both sides of a stem share one column. Slot 0 is at x = -24.5 and slot 7 at 24.5, so eight
    // stems are centred.
    const float x = (static_cast<float>(n++) - 3.5f) * kSpacing;
    rt.Instantiate(std::string(stem.stem) + "_L", {x, kFloorTop + 3.0f, 0});
    rt.Instantiate(std::string(stem.stem) + "_R", {x, kShelfTop + 3.0f, 0});
  }
  n = 0;
  for (const char* shot : {"MachineBolt_L", "HwachaArrow_L", "CanonShell_L", "TankShell_L", "TrebuchetStone_L",
                           "MachineBolt_R", "HwachaArrow_R", "CanonShell_R", "TankShell_R", kMachineSmoke,
                           "landmine_L", "landmine_R", kLandMineBlast, "trap_L"}) {
    // The fourteen names run from x = -24 to x = 28. The counter advances even when a template
    // gives no object, which leaves a gap instead of shifting the later ones.
    platform::Object* obj = rt.Instantiate(shot, {(static_cast<float>(n++) - 6.0f) * 4.0f, kShotsY, 0});
    if (!obj) continue;
    // A static body is not moved by gravity or contacts, so the shot stays at its height. Objects
    // without a body are left as they are.
    if (auto* body = obj->Get<platform::RigidBody>()) body->SetType(platform::BodyType::Static);
  }
}

}  // namespace

void RegisterMachineLineupScene(platform::Runtime& runtime) { runtime.RegisterScene(kMachineLineupScene, BuildLineup); }

}  // namespace game
