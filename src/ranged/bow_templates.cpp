// The bow, the crossbow and the bazooka, with the arrow, the crossbow bolt and the rocket.
//
// An arrow flies under gravity, tip first (ArrowBullet), sticks where it strikes and rides a
// body part it strikes; the common bullet beside it (isMachine) hurts what it strikes and
// removes it 3 s after its first contact, so arrows do not pile up in the arena (one that
// strikes nothing goes after 10 s). The rocket
// turns its nose along its flight (ArrowBzk), carries the homing steering with no target
// set (BzkBullet: it flies on its launch velocity) and bursts as a common rocket bullet.
#include <array>

#include "core/item_pictures.h"
#include "equipment/placed_item.h"
#include "core/layers.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"
#include "ranged/arrow_bullet.h"
#include "ranged/arrow_bzk.h"
#include "ranged/bullet_ak47.h"
#include "ranged/bzk_bullet.h"
#include "ranged/gun_templates.h"
#include "ranged/special_templates.h"

namespace game {
namespace {

using K = ItemTypeRanged;

// The weapons. Bare fists deal 30 and kicks 50; a Ragdoll's head has 400 health.
//   stem, kind, picture, pivot, muzzle, kg, shot speed, seconds between shots, recoil, sound,
//   bow, shot
constexpr std::array<SpecialWeapon, 3> kWeapons{{
    // Bow: the bow's own row (after 1 s, every 1.5 s), a quick light arrow.
    {"Bow", K::Bow, "bow", 8, 14, 10, 14, 0.6f, 32, 1.5f, 0, "twang", true, "Arrow"},
    // Crossbow: slower, a flatter, harder bolt.
    {"cross", K::Cross, "crossbow", 11, 5, 27, 11, 1.6f, 42, 1.8f, -20, "twang", false, "CrossBolt"},
    // Bazooka: a slow heavy rocket that bursts.
    {"Bzk", K::bzk, "bazooka", 16, 5, 40, 8, 2.0f, 20, 3.0f, -80, "whoosh", false, "BzkRocket"},
}};

// What the arrows do on striking. Damage [min, max); push on half the hits on a head or torso.
struct ArrowTuning {
  const char* stem;     // template stem
  const char* picture;  // sprites/magic/<picture>.xpm, tip toward +x
  int pivotX, pivotY;
  float length, width;  // world units of its box
  float gravity;        // gravity scale: the arrow's drop
  float mass;           // kg
  int damageMin, damageMax, push;
};
constexpr std::array<ArrowTuning, 2> kArrows{{
    {"Arrow", "arrow", 11, 2, 2.0f, 0.25f, 0.5f, 0.08f, 70, 100, 2000},
    {"CrossBolt", "bolt", 8, 2, 1.5f, 0.25f, 0.25f, 0.1f, 120, 160, 3000},
}};

// The rocket.
struct RocketTuning {
  float radius;  // world units of its box's height (length 1.4)
  int damageMin, damageMax, push;
  float turnRate, steerSpeed;  // BzkBullet's speed and speed2 (used only with a target)
};
constexpr RocketTuning kRocket{0.4f, 350, 450, 8000, 5.0f, 20.0f};

constexpr float kShotMass = 0.05f;
constexpr float kArrowLifeSeconds = 10.0f;  // an arrow that strikes nothing (flown off the arena) goes
constexpr int kShotSortingOrder = 21;  // in front of the weapons

platform::Object* ShotBody(platform::Runtime& rt, const std::string& name, bool left, float gravity, float mass,
                           platform::Vec2 box, const char* picture, int pivotX, int pivotY) {
  platform::Object* obj = rt.CreateObject(name);
  obj->SetLayer(BulletLayer(left));
  auto* body = obj->Add<platform::RigidBody>();
  body->SetGravityScale(gravity);
  body->SetMass(mass);
  body->SetContinuous(true);
  obj->Add<platform::BoxCollider>(box);
  auto* renderer = AddItemSprite(rt, *obj, MagicPicturePath(picture), pivotX, pivotY);
  renderer->sortingOrder = kShotSortingOrder;
  return obj;
}

platform::Object* BuildArrow(platform::Runtime& rt, const ArrowTuning& t, bool left) {
  // The tip is turned along the velocity every frame, so no side needs a mirrored picture.
  platform::Object* obj = ShotBody(rt, SidedName(t.stem, left), left, t.gravity, t.mass, {t.length, t.width},
                                   t.picture, t.pivotX, t.pivotY);
  obj->Add<ArrowBullet>();
  auto* bullet = obj->Add<Bullet_Ak47>();
  bullet->damage_Min = t.damageMin;
  bullet->damage_Max = t.damageMax;
  bullet->force = t.push;
  bullet->isMachine = true;
  rt.Destroy(obj, kArrowLifeSeconds);
  return obj;
}

platform::Object* BuildRocket(platform::Runtime& rt, bool left) {
  platform::Object* obj = ShotBody(rt, SidedName("BzkRocket", left), left, 0.0f, kShotMass, {1.4f, kRocket.radius},
                                   "missile", 8, 3);
  obj->Add<ArrowBzk>();
  auto* steer = obj->Add<BzkBullet>();
  steer->speed = kRocket.turnRate;
  steer->speed2 = kRocket.steerSpeed;
  steer->isLeft = left;
  auto* bullet = obj->Add<Bullet_Ak47>();
  bullet->damage_Min = kRocket.damageMin;
  bullet->damage_Max = kRocket.damageMax;
  bullet->force = kRocket.push;
  bullet->isRocket = true;
  bullet->effect = TemplateRef(kGunDustEffect);
  bullet->effectRock = TemplateRef(kGunExplosionEffect);
  return obj;
}

}  // namespace

void RegisterBowTemplates(platform::Runtime& runtime) {
  for (const SpecialWeapon& row : kWeapons) RegisterSpecialWeapon(runtime, row);
  for (bool left : {true, false}) {
    for (const ArrowTuning& t : kArrows) {
      runtime.RegisterTemplate(SidedName(t.stem, left),
                               [&t, left](platform::Runtime& rt, const platform::Spawn&) { return BuildArrow(rt, t, left); });
    }
    runtime.RegisterTemplate(SidedName("BzkRocket", left),
                             [left](platform::Runtime& rt, const platform::Spawn&) { return BuildRocket(rt, left); });
  }
}

}  // namespace game
