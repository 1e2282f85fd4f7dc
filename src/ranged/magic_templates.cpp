// The magic staff and its orb, the orb's burst, and the magic book item.
//
// The staff fires single orbs (BulletMagic); an orb that strikes a body part leaves a burst
// there, which hurts the parts it covers once each for a moment and then goes. An orb that
// strikes nothing goes after a while. The book item is a ranged item whose Gun2D starts
// nothing: taking it up wakes the fighter's own book (BookMagic), which does the magic.
#include <array>

#include "core/item_pictures.h"
#include "equipment/placed_item.h"
#include "core/layers.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"
#include "ranged/bullet_magic.h"
#include "ranged/magic_burst.h"
#include "ranged/special_templates.h"

namespace game {
namespace {

using K = ItemTypeRanged;

//   stem, kind, picture, pivot, muzzle, kg, shot speed, seconds between shots, recoil, sound,
//   bow, shot
constexpr std::array<SpecialWeapon, 2> kWeapons{{
    // Magic staff: a slow glowing orb every 2 s.
    {"Magic", K::Magic, "staff", 14, 5, 42, 6, 1.2f, 16, 2.0f, 0, "chime", false, "MagicOrb"},
    // Magic book: shoots nothing (its Gun2D starts nothing for this kind).
    {"bookMagic", K::bookMagic, "book", 7, 6, 7, 6, 0.4f, 0, 1.0f, 0, "", false, ""},
}};

// The orb: a light ball without gravity.
struct OrbTuning {
  float radius;        // world units
  float mass;          // kg
  float lifeSeconds;   // an orb that strikes nothing goes after this
};
constexpr OrbTuning kOrb{0.3f, 0.05f, 6.0f};

// The burst: a short flash that hurts what it covers.
struct BurstTuning {
  float radius;        // world units of its trigger
  int damageMin, damageMax;  // per part covered, [min, max)
  float hurtSeconds;   // it hurts parts it touches this long after it appears
  float lifeSeconds;   // and shows this long
};
constexpr BurstTuning kBurst{1.2f, 90, 130, 0.15f, 0.6f};

constexpr int kEffectSortingOrder = 22;  // in front of the shots

platform::Object* BuildOrb(platform::Runtime& rt, bool left) {
  platform::Object* obj = rt.CreateObject(SidedName("MagicOrb", left));
  obj->SetLayer(BulletLayer(left));
  auto* body = obj->Add<platform::RigidBody>();
  body->SetGravityScale(0.0f);
  body->SetMass(kOrb.mass);
  body->SetContinuous(true);
  obj->Add<platform::CircleCollider>(kOrb.radius);
  AddItemSprite(rt, *obj, MagicPicturePath("orb"), 4, 4)->sortingOrder = kEffectSortingOrder;
  obj->Add<BulletMagic>()->Effect = TemplateRef(SidedName(kMagicBurstEffect, left));
  rt.Destroy(obj, kOrb.lifeSeconds);
  return obj;
}

platform::Object* BuildBurst(platform::Runtime& rt, bool left) {
  platform::Object* obj = rt.CreateObject(SidedName(kMagicBurstEffect, left));
  obj->SetLayer(BulletLayer(left));
  obj->Add<platform::RigidBody>(platform::BodyType::Kinematic);
  obj->Add<platform::CircleCollider>(kBurst.radius)->SetTrigger(true);
  AddItemSprite(rt, *obj, MagicPicturePath("burst"), 10, 10)->sortingOrder = kEffectSortingOrder;
  auto* burst = obj->Add<MagicBurst>();
  burst->damage_Min = kBurst.damageMin;
  burst->damage_Max = kBurst.damageMax;
  burst->hurtSeconds = kBurst.hurtSeconds;
  burst->lifeSeconds = kBurst.lifeSeconds;
  return obj;
}

}  // namespace

void RegisterMagicTemplates(platform::Runtime& runtime) {
  for (const SpecialWeapon& row : kWeapons) RegisterSpecialWeapon(runtime, row);
  for (bool left : {true, false}) {
    runtime.RegisterTemplate(SidedName("MagicOrb", left),
                             [left](platform::Runtime& rt, const platform::Spawn&) { return BuildOrb(rt, left); });
    runtime.RegisterTemplate(SidedName(kMagicBurstEffect, left),
                             [left](platform::Runtime& rt, const platform::Spawn&) { return BuildBurst(rt, left); });
  }
}

}  // namespace game
