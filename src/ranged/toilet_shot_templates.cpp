/*
 * Registers a builder for each side under that side's template name. The builder puts a circle
 * collider, a picture and a Bullet_Ak47 on the common projectile body. No StoneObj is added, so
 * the damage range and push are set on the bullet itself.
 */
#include "ranged/toilet_shot_templates.h"

#include "core/template_ref.h"
#include "core/toilet_shot.h"
#include "platform/physics/circle_collider.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"
#include "ranged/bullet_ak47.h"
#include "ranged/gun_templates.h"
#include "ranged/projectile_body.h"

namespace game {
namespace {

constexpr float kShotMass = 0.05f;
constexpr float kShotRadius = 0.15f;
constexpr int kShotDamageMin = 18, kShotDamageMax = 30, kShotForce = 120;
constexpr int kShotSortingOrder = 22;

platform::Object* BuildToiletShot(platform::Runtime& rt, bool left) {
  // Gravity scale 0 keeps the shot from dropping as it flies.
  platform::Object* obj = ProjectileBody(rt, left ? kToiletShotLeft : kToiletShotRight, left, kShotMass, 0.0f);
  obj->Add<platform::CircleCollider>(kShotRadius);
  AddProjectilePicture(*obj, "sprites/guns/bullet.xpm", 4, 2, !left, kShotSortingOrder);
  auto* bullet = obj->Add<Bullet_Ak47>();
  bullet->damage_Min = kShotDamageMin;
  bullet->damage_Max = kShotDamageMax;
  bullet->force = kShotForce;
  bullet->isToilet = true;
  bullet->effect = TemplateRef(kGunDustEffect);
  bullet->effectRock = TemplateRef(kGunExplosionEffect);
  return obj;
}

}  // namespace

void RegisterToiletShotTemplates(platform::Runtime& runtime) {
  for (bool left : {true, false}) {
    // The lambda captures left by value because the registered builder outlives the loop variable.
    runtime.RegisterTemplate(left ? kToiletShotLeft : kToiletShotRight,
                             [left](platform::Runtime& rt, const platform::Spawn&) { return BuildToiletShot(rt, left); });
  }
}

}  // namespace game
