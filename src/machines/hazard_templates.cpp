#include "machines/hazard_templates.h"

#include <string>

#include "core/item_pictures.h"
#include "core/layers.h"
#include "core/template_ref.h"
#include "equipment/placed_item.h"
#include "machines/land_mine_collider.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"

namespace game {
namespace {

using platform::Object;
using platform::Vec2;

constexpr int kHazardSortingOrder = 2;  // under the fighters' feet
constexpr int kBlastSortingOrder = 22;

// The land mine: it throws a fighter high, and a healthy one lives through it.
struct LandMineTuning {
  int damage = 40;          // health points on the touching part (a lower leg)
  int force = 0;            // push on the touching part (the throw does the rest)
  float mass = 3.0f;        // kg: heavy enough that a walk does not kick it away
  Vec2 box{1.4f, 0.4f};     // world units, the casing
  float blastSeconds = 1.0f;  // the blast's life
};
constexpr LandMineTuning kLandMine{};

std::string Sided(const char* stem, bool left) { return std::string(stem) + (left ? "_L" : "_R"); }
std::string Picture(const std::string& file) { return "sprites/hazards/" + file + ".xpm"; }

Object* HazardBody(platform::Runtime& rt, const std::string& name, float mass, Vec2 box) {
  Object* obj = rt.CreateObject(name);
  obj->SetLayer(kLayerItem);
  obj->Add<platform::RigidBody>()->SetMass(mass);
  obj->Add<platform::BoxCollider>(box);
  return obj;
}

Object* BuildLandMine(platform::Runtime& rt, bool left) {
  Object* mine = HazardBody(rt, Sided("landmine", left), kLandMine.mass, kLandMine.box);
  const std::string picture = Sided("landmine", left);
  AddItemSprite(rt, *mine, Picture(picture), 7, 2)->sortingOrder = kHazardSortingOrder;
  auto* collider = mine->Add<LandMineCollider>();
  collider->damage = kLandMine.damage;
  collider->force = kLandMine.force;
  collider->effect = TemplateRef(kLandMineBlast);
  return mine;
}

// The blast outlives the mine and removes itself.
Object* BuildBlast(platform::Runtime& rt) {
  Object* blast = rt.CreateObject(kLandMineBlast);
  AddItemSprite(rt, *blast, Picture("blast"), 12, 2)->sortingOrder = kBlastSortingOrder;
  blast->GetTransform().SetLocalScale({1.5f, 1.5f, 1.0f});
  rt.Destroy(blast, kLandMine.blastSeconds);
  return blast;
}

}  // namespace

void RegisterHazardTemplates(platform::Runtime& runtime) {
  runtime.RegisterTemplate(kLandMineBlast, [](platform::Runtime& rt, const platform::Spawn&) { return BuildBlast(rt); });
  for (bool left : {true, false}) {
    runtime.RegisterTemplate(Sided("landmine", left),
                             [left](platform::Runtime& rt, const platform::Spawn&) { return BuildLandMine(rt, left); });
    SetItemPicture(Sided("landmine", left), Picture(Sided("landmine", left)));
  }
}

}  // namespace game
