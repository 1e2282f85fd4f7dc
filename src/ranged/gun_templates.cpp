// The held guns. Pictures come from tools/gun_sheets.py (sprites/guns/, 10 pixels per unit),
// drawn lying with the barrel toward +x; the grip pixel is the pivot and the muzzle pixel
// is where the spawn point sits.
#include "ranged/gun_templates.h"

#include <array>

#include "core/item_pictures.h"
#include "core/layers.h"
#include "equipment/placed_item.h"
#include "equipment/ranged_manager.h"
#include "platform/audio/audio_service.h"
#include "platform/audio/audio_source.h"
#include "platform/log.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"
#include "ranged/bullet_ak47.h"
#include "ranged/gun2d.h"

namespace game {
namespace {

using K = ItemTypeRanged;
using platform::Vec2;

// A picture under sprites/guns/ and its pivot pixel.
struct Picture {
  const char* file;
  int x, y;
};

// What a gun launches. Damage ranges are [min, max); push is the force handed to a struck
// head or torso on half of the hits (an armored fighter takes 3000 less, for good, so a push
// at 3000 or more never pulls it). Bare fists deal 30 and kicks 50; a Ragdoll's head has 400
// health and its middle torso 1600.
struct ShotTuning {
  Picture picture;
  float radius;        // world units of the bullet's circle
  int damageMin, damageMax;
  int push;
  bool isRocket;       // bursts into an explosion on a body part
  bool isTesla;        // lights the struck part's electric effect
};

// One gun: its item, its firing and its bullet. bulletSpeed stays at or under 70 units/s:
// above 75 the physics world substeps every body while the bullet flies.
struct GunTuning {
  const char* stem;       // Equids name without the side suffix
  K kind;
  Picture picture;        // the gun, pivot at its grip
  int muzzleX, muzzleY;   // pixel the shots leave from
  float mass;             // kg of the loose gun
  float bulletSpeed;      // world units per second
  float time;             // seconds: period of single shots, reload pause of bursts
  int limit;              // automatic guns: a burst has limit - 1 shots
  int recoil;             // force on the gun along its right axis at each shot
  const char* sound;      // synthesised clip of the attack sound
  bool loopSound;         // the sound loops for a burst
  ShotTuning shot;
};

constexpr std::array<GunTuning, 12> kGuns{{
    // Pistol: quick light shots.
    {"Pistol", K::Piston, {"pistol", 5, 3}, 14, 7, 0.8f, 40, 0.6f, 0, -20, "shot", false,
     {{"bullet", 4, 2}, 0.1f, 45, 65, 3000, false, false}},
    // Revolver: slower, heavier shots.
    {"Revoler", K::revoler, {"revolver", 5, 3}, 14, 7, 0.9f, 45, 0.9f, 0, -30, "shot", false,
     {{"bullet", 4, 2}, 0.1f, 85, 115, 4000, false, false}},
    // Machine gun: bursts of 12 shots, 1.2 s to reload.
    {"Machine", K::Machine, {"machine", 14, 5}, 32, 7, 2.0f, 45, 1.2f, 13, -15, "burst", true,
     {{"bullet", 4, 2}, 0.1f, 30, 45, 3000, false, false}},
    // Rifle: bursts of 5 harder shots.
    {"Rifle", K::Rifle, {"rifle", 14, 5}, 34, 7, 1.8f, 55, 1.4f, 6, -20, "burst", true,
     {{"bullet_long", 5, 2}, 0.1f, 55, 75, 3500, false, false}},
    // Sniper: a slow, very hard, fast shot.
    {"Sniper", K::Sniper, {"sniper", 14, 5}, 42, 7, 2.0f, 70, 2.2f, 0, -60, "shot", false,
     {{"bullet_long", 5, 2}, 0.1f, 260, 360, 6000, false, false}},
    // Shotgun: five pellets a volley.
    {"Shotgun", K::Shotgun, {"shotgun", 14, 5}, 32, 7, 2.0f, 35, 1.6f, 0, -60, "shotgun", false,
     {{"pellet", 2, 2}, 0.1f, 35, 50, 3000, false, false}},
    // Automatic shotgun: three volleys a burst.
    {"ShotgunAuto", K::ShotgunAuto, {"shotgun_auto", 14, 5}, 30, 7, 2.2f, 35, 1.5f, 4, -50, "shotgun", false,
     {{"pellet", 2, 2}, 0.1f, 30, 45, 3000, false, false}},
    // Rocket launcher: a slow rocket that bursts.
    {"Rocket", K::Rocket, {"rocket", 15, 5}, 38, 8, 3.0f, 22, 2.5f, 0, -80, "rocket", false,
     {{"rocket_shell", 9, 3}, 0.25f, 300, 400, 8000, true, false}},
    // Grenade launcher: quicker, lighter bursting shells.
    {"xm25", K::XM25, {"xm25", 12, 4}, 29, 7, 2.4f, 28, 1.4f, 0, -50, "rocket", false,
     {{"grenade_shell", 6, 3}, 0.2f, 120, 160, 5000, true, false}},
    // Sonic gun: a wide wave that shoves hard.
    {"Sonic", K::Sonic, {"sonic", 12, 5}, 28, 8, 2.0f, 25, 1.0f, 0, -30, "sonic", false,
     {{"sonic_ring", 4, 7}, 0.35f, 90, 120, 7000, false, false}},
    // Tesla gun: a bolt that lights the struck part.
    {"tesla", K::Tesla, {"tesla", 12, 5}, 28, 7, 2.0f, 30, 1.2f, 0, -30, "tesla", false,
     {{"bolt", 7, 4}, 0.2f, 100, 130, 3000, false, true}},
    // Flamethrower: a jet every 0.5 s, each living 2 s on the muzzle.
    {"Flame", K::Flame, {"flamer", 16, 5}, 32, 8, 2.0f, 10, 0.5f, 0, 0, "flame", false,
     {{"jet", 0, 7}, 0.0f, 40, 60, 3000, false, false}},
}};

// The five spawn points of the shotguns, turned this many degrees about z, in launch order.
constexpr std::array<float, 5> kPelletTurns{{0.0f, 4.0f, -4.0f, 8.0f, -8.0f}};

constexpr float kBulletMass = 0.05f;  // kg: a bullet barely shoves what it strikes
constexpr float kJetLength = 4.0f;    // world units of the flame jet's box along the muzzle
constexpr float kJetWidth = 1.2f;     // and across it
constexpr int kShotSortingOrder = 21; // in front of the guns
constexpr float kGunVolume = 0.7f;

std::string SideName(const std::string& stem, bool left) { return stem + (left ? "_L" : "_R"); }
std::string ShotName(const GunTuning& t, bool left) { return SideName(std::string(t.stem) + "_Shot", left); }
std::string PicturePath(const char* file) { return std::string("sprites/guns/") + file + ".xpm"; }

// A sprite of `picture` on `obj`, pivot at its pixel; `flip` mirrors it left to right.
platform::SpriteRenderer* AddPicture(platform::Object& obj, const Picture& picture, bool flip, int order) {
  auto* renderer = AddItemSprite(obj.GetRuntime(), obj, PicturePath(picture.file), picture.x, picture.y);
  renderer->sortingOrder = order;
  renderer->flipX = flip;
  return renderer;
}

// A bullet: a light body without gravity, a small circle, its picture (a Right bullet flies
// against its spawn point's axis, so its picture is mirrored).
platform::Object* BuildShot(platform::Runtime& rt, const GunTuning& t, bool left) {
  platform::Object* obj = rt.CreateObject(ShotName(t, left));
  obj->SetLayer(BulletLayer(left));
  const bool jet = t.kind == K::Flame;
  auto* body = obj->Add<platform::RigidBody>(jet ? platform::BodyType::Kinematic : platform::BodyType::Dynamic);
  body->SetGravityScale(0.0f);
  body->SetMass(kBulletMass);
  if (jet) {
    // The jet rides the muzzle: its box reaches kJetLength ahead of it.
    obj->Add<platform::BoxCollider>(Vec2(kJetLength, kJetWidth))->SetOffset({kJetLength * 0.5f, 0.0f});
  } else {
    body->SetContinuous(true);
    obj->Add<platform::CircleCollider>(t.shot.radius);
  }
  AddPicture(*obj, t.shot.picture, !left && !jet, kShotSortingOrder);
  auto* bullet = obj->Add<Bullet_Ak47>();
  bullet->damage_Min = t.shot.damageMin;
  bullet->damage_Max = t.shot.damageMax;
  bullet->force = t.shot.push;
  bullet->isFlame = jet;
  bullet->isRocket = t.shot.isRocket;
  bullet->isTesla = t.shot.isTesla;
  bullet->effect = TemplateRef(kGunDustEffect);
  bullet->effectRock = TemplateRef(kGunExplosionEffect);
  return obj;
}

platform::Object* SpawnPoint(platform::Object& gun, const char* name, Vec2 at, float turn) {
  platform::Object* point = gun.GetRuntime().CreateObject(name, &gun);
  point->GetTransform().SetLocalPosition({at.x, at.y, 0.0f});
  point->GetTransform().SetLocalEuler({0.0f, 0.0f, turn});
  return point;
}

platform::Object* BuildGun(platform::Runtime& rt, const GunTuning& t, bool left) {
  const std::string name = SideName(t.stem, left);
  platform::Object* obj = PlacedItem(rt, name, PickKind::Ranged, left, t.mass);
  DressItem(rt, *obj, PicturePath(t.picture.file), t.picture.x, t.picture.y);
  auto* item = obj->Add<RangedManager>();
  item->itemTypeRanged = t.kind;
  item->direction = 1;  // fires toward the enemy side until the holder turns round
  auto* gun = obj->Add<Gun2D>();
  gun->rb = obj->Get<platform::RigidBody>();
  gun->RangGun = item;
  gun->bulletSpeed = t.bulletSpeed;
  gun->time = t.time;
  gun->limit = t.limit;
  gun->force = t.recoil;
  gun->bulletObj_L = TemplateRef(ShotName(t, true));
  gun->bulletObj_R = TemplateRef(ShotName(t, false));
  const Vec2 muzzle(static_cast<float>(t.muzzleX - t.picture.x) / kPixelsPerUnit,
                    static_cast<float>(t.muzzleY - t.picture.y) / kPixelsPerUnit);
  if (t.kind == K::Shotgun || t.kind == K::ShotgunAuto) {
    Gun2D::ObjectRef* points[] = {&gun->bulletSpawnPoint, &gun->bulletSpawnPoint1, &gun->bulletSpawnPoint2,
                                  &gun->bulletSpawnPoint3, &gun->bulletSpawnPoint4};
    for (std::size_t i = 0; i < kPelletTurns.size(); ++i) {
      *points[i] = SpawnPoint(*obj, "SpawnPoint", muzzle, kPelletTurns[i]);
    }
  } else {
    gun->bulletSpawnPoint = SpawnPoint(*obj, "SpawnPoint", muzzle, 0.0f);
  }
  if (t.kind != K::Flame) {
    platform::Object* flash = rt.CreateObject("Flash", obj);
    flash->GetTransform().SetLocalPosition({muzzle.x + 0.3f, muzzle.y, 0.0f});
    AddPicture(*flash, {"flash", 4, 4}, false, kShotSortingOrder);
    flash->SetActive(false);
    gun->effect = flash;
  }
  auto* audio = obj->Add<platform::AudioSource>();
  audio->clip = platform::AudioLibrary::Get(t.sound);
  audio->loop = t.loopSound;
  audio->SetVolume(kGunVolume);
  gun->audio = audio;
  if (const char* missing = gun->MissingReference()) {
    platform::Log().error("gun template {} has no {}; it is not built", name, missing);
    rt.Destroy(obj);
    return nullptr;
  }
  return obj;
}

platform::Object* BuildEffect(platform::Runtime& rt, const char* name, const Picture& picture) {
  platform::Object* obj = rt.CreateObject(name);
  AddPicture(*obj, picture, false, kShotSortingOrder);
  return obj;
}

}  // namespace

std::span<const char* const> GunTemplateStems() {
  static const std::array<const char*, kGuns.size()> kStems = [] {
    std::array<const char*, kGuns.size()> stems{};
    for (std::size_t i = 0; i < kGuns.size(); ++i) stems[i] = kGuns[i].stem;
    return stems;
  }();
  return kStems;
}

std::string GunTemplateName(ItemTypeRanged kind, bool left) {
  for (const GunTuning& t : kGuns) {
    if (t.kind == kind) return SideName(t.stem, left);
  }
  return {};
}

void RegisterGunTemplates(platform::Runtime& runtime) {
  for (const GunTuning& t : kGuns) {
    for (bool left : {true, false}) {
      SetItemPicture(SideName(t.stem, left), PicturePath(t.picture.file));
      runtime.RegisterTemplate(SideName(t.stem, left), [&t, left](platform::Runtime& rt, const platform::Spawn&) {
        return BuildGun(rt, t, left);
      });
      runtime.RegisterTemplate(ShotName(t, left), [&t, left](platform::Runtime& rt, const platform::Spawn&) {
        return BuildShot(rt, t, left);
      });
    }
  }
  runtime.RegisterTemplate(kGunDustEffect, [](platform::Runtime& rt, const platform::Spawn&) {
    return BuildEffect(rt, kGunDustEffect, {"dust", 5, 2});
  });
  runtime.RegisterTemplate(kGunExplosionEffect, [](platform::Runtime& rt, const platform::Spawn&) {
    return BuildEffect(rt, kGunExplosionEffect, {"explosion", 12, 12});
  });
}

}  // namespace game
