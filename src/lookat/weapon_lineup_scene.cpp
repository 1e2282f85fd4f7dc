/*
 * Builds a still display of items: a camera, a flat backdrop, then one instance per template name
 * in a grid. The names come first from the melee enum and then from a fixed list, and a name's
 * index alone decides its slot.
 */
#include "lookat/weapon_lineup_scene.h"

#include <string>
#include <vector>

#include "core/item_types.h"
#include "equipment/melee_templates.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"

namespace game {
namespace {

constexpr float kSpacing = 2.2f;  // world units between pictures
constexpr float kRowGap = 5.5f;   // world units between rows
constexpr float kViewHalfHeight = 9.0f;
constexpr int kPerRow = 14;

void BuildLineup(platform::Runtime& rt) {
  platform::Object* camera = rt.CreateObject("Main Camera");
  camera->SetTag("MainCamera");
  camera->GetTransform().SetPosition({0, 0, -10});
  camera->Add<platform::Camera>()->orthographicSize = kViewHalfHeight;

  auto backdrop = std::make_shared<platform::Texture>(1, 1);
  backdrop->SetPixel(0, 0, platform::Color::FromBytes(120, 150, 170));
  platform::Object* sky = rt.CreateObject("Backdrop");
  sky->GetTransform().SetLocalScale({60.0f, 30.0f, 1.0f});
  sky->Add<platform::SpriteRenderer>(platform::Sprite::Whole(backdrop, 1.0f))->sortingOrder = -10;

  std::vector<std::string> names;
  // Value 0 is skipped, and each kind is shown in its Left form.
  for (int k = 1; k < kItemTypeStabbingCount; ++k) names.push_back(MeleeTemplateName(static_cast<ItemTypeStabbing>(k), true));
  for (const char* n : {"stab_Woon", "stab_arbiter", "stab_blade_L", "stab_blade_R", "xmenBlast_L", "camera_L",
                        "speakerBlast_L", "bomb_L", "xmenBlast_R", "camera_R", "speakerBlast_R", "bomb_R",
                        "Xmen_Head_L", "Camera_Head_R", "bomb_Body_L", "bomb_Body_R"}) {
    names.emplace_back(n);
  }
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Index 15 falls in row 1, column 1, which gives x = (1 - 6.5) * 2.2 = -12.1 and y = 5 - 5.5 =
    // -0.5.
    const int row = static_cast<int>(i) / kPerRow;
    const int col = static_cast<int>(i) % kPerRow;
    // Subtracting half of the last column number centres a full row on x 0, from -14.3 to 14.3.
    const float x = (static_cast<float>(col) - (kPerRow - 1) * 0.5f) * kSpacing;
    // Rows 0 to 2 sit at 5, -0.5 and -6; a fourth, at -11.5, would lie below the view's edge at
    // -9.
    const float y = 5.0f - static_cast<float>(row) * kRowGap;
    platform::Object* obj = rt.Instantiate(names[i], {x, y, 0});
    // A name that makes nothing leaves a gap; later items keep their places.
    if (obj == nullptr) continue;
    // Held still, so each picture stands as drawn.
    if (auto* rb = obj->Get<platform::RigidBody>()) rb->SetType(platform::BodyType::Static);
  }
}

}  // namespace

void RegisterWeaponLineupScene(platform::Runtime& runtime) { runtime.RegisterScene(kWeaponLineupScene, BuildLineup); }

}  // namespace game
