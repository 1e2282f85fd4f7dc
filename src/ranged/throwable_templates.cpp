// The throwables. Pictures come from tools/throwable_sheets.py (sprites/throwables/, 10 pixels
// per unit), drawn flying toward +x with the pivot at the centre; the same picture is held in
// the fist (the gun's in-hand sprite `ninja`, hidden while a throw is in the air).
//
// What each throwable throws:
//   stone            a StoneObj: hurts an opposing body part it strikes
//   javelin          MoveJavan (tip along its flight) and a StoneObj with isJava (sticks in)
//   hatchet, star    MoveHatche (spins until it strikes an opposing part) and a StoneObj
//   grenade, molotov the common bullet with isToilet: it bursts (effectRock) at every contact
//                    and hurts the body part it strikes; there is no blast around it
#include "ranged/throwable_templates.h"

#include <array>
#include <string>

#include "core/item_pictures.h"
#include "core/layers.h"
#include "equipment/placed_item.h"
#include "equipment/ranged_manager.h"
#include "platform/audio/audio_service.h"
#include "platform/audio/audio_source.h"
#include "platform/log.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/circle_collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"
#include "ranged/bullet_ak47.h"
#include "ranged/gun2d.h"
#include "ranged/gun_templates.h"
#include "ranged/move_hatche.h"
#include "ranged/move_javan.h"
#include "ranged/projectile_body.h"
#include "ranged/stone_obj.h"

namespace game {
namespace {

using K = ItemTypeRanged;
using platform::Vec2;

enum class Flight {
  Stone,     // StoneObj
  Javelin,   // MoveJavan + StoneObj(isJava), box collider
  Spinning,  // MoveHatche + StoneObj
  Bursting,  // Bullet_Ak47 with isToilet
};

// A picture under sprites/throwables/ and its pivot pixel.
struct Picture {
  const char* file;
  int x, y;
};

// What is thrown. Damage ranges are [min, max); push is handed to a struck head or torso with
// every hit. Bare fists deal 30 and kicks 50; a Ragdoll's head has 400 health and its middle
// torso 1600.
struct ThrownTuning {
  Flight flight;
  float mass;        // kg
  float gravity;     // gravity scale in flight
  float radius;      // world units of the circle (the javelin: its box follows the picture)
  int damageMin, damageMax;
  int push;
  float spin;        // MoveHatche speed on the Left template, degrees a second (the Right one turns the other way)
  float ownTurn;     // the Left template's own rotation, degrees (the Right one is mirrored):
                     // the forward throw flies along it
  const char* burst; // the burst effect of a bursting throwable
};

struct ThrowableTuning {
  const char* stem;     // Equids name without the side suffix
  K kind;
  bool isStone;         // thrown by the throw table (the star is shot by Shoot)
  Picture picture;      // held and thrown
  float mass;           // kg of the loose item
  float bulletSpeed;    // world units per second
  float time;           // seconds: the throw period of stone, grenade, molotov; the star's shot period
  float spawnTurn;      // degrees the spawn point is turned about z in the held item
  ThrownTuning thrown;
};

constexpr std::array<ThrowableTuning, 6> kThrowables{{
    // Javelin: one heavy throw every 1.5 s that sticks in.
    {"Java", K::Javalin, true, {"javelin", 17, 2}, 1.0f, 27, 1.5f, 0.0f,
     {Flight::Javelin, 0.6f, 1.0f, 0.0f, 150, 220, 5000, 0.0f, 0.0f, nullptr}},
    // Hatchet: a spinning hatchet every 1.5 s.
    {"Hatchet", K::hatche, true, {"hatchet", 10, 5}, 1.0f, 25, 1.5f, 0.0f,
     {Flight::Spinning, 0.5f, 1.0f, 0.35f, 90, 130, 4000, -900.0f, 0.0f, nullptr}},
    // Stone: a quick stone every 1.2 s, thrown 10 degrees upward whatever the arm does (10
    // downward when its fighter has turned round, as the direction flips the whole flight).
    {"stone", K::Stone, true, {"stone", 4, 3}, 0.6f, 20, 1.2f, 0.0f,
     {Flight::Stone, 0.4f, 1.0f, 0.25f, 40, 70, 3000, 0.0f, 10.0f, nullptr}},
    // Grenade: lobbed every 2 s, bursts where it lands.
    {"Grenade", K::grenade, true, {"grenade", 4, 4}, 0.6f, 16, 2.0f, 0.0f,
     {Flight::Bursting, 0.4f, 1.0f, 0.3f, 120, 170, 6000, 0.0f, 0.0f, kGunExplosionEffect}},
    // Molotov: lobbed every 2 s, bursts into flame where it lands.
    {"Moloto", K::molotov, true, {"molotov", 4, 5}, 0.6f, 16, 2.0f, 0.0f,
     {Flight::Bursting, 0.4f, 1.0f, 0.3f, 80, 120, 3000, 0.0f, 0.0f, kMolotovFireEffect}},
    // Throwing star: shot like a gun every 1 s, spinning fast.
    {"Ninja", K::Ninja, false, {"star", 5, 5}, 0.4f, 26, 1.0f, 0.0f,
     {Flight::Spinning, 0.2f, 0.6f, 0.25f, 40, 60, 2000, -1440.0f, 0.0f, nullptr}},
}};

constexpr int kThrownSortingOrder = 21;  // in front of the items in hand
constexpr float kThrowVolume = 0.6f;

std::string SideName(const std::string& stem, bool left) { return stem + (left ? "_L" : "_R"); }
std::string ThrownName(const ThrowableTuning& t, bool left) { return SideName(std::string(t.stem) + "_Thrown", left); }
std::string PicturePath(const char* file) { return std::string("sprites/throwables/") + file + ".xpm"; }

// The javelin's box: its picture less the one-pixel rim, centred on the pivot's row.
void AddJavelinBox(platform::Object& obj, const Picture& picture) {
  constexpr int kWidth = 34, kHeight = 5;  // the javelin picture's size in pixels
  const Vec2 size(static_cast<float>(kWidth - 2) / kPixelsPerUnit, static_cast<float>(kHeight - 2) / kPixelsPerUnit);
  const float centreX = (static_cast<float>(kWidth) * 0.5f - static_cast<float>(picture.x) - 0.5f) / kPixelsPerUnit;
  obj.Add<platform::BoxCollider>(size)->SetOffset({centreX, 0.0f});
}

void AddStone(platform::Object& obj, const ThrownTuning& t, bool left, bool isJava) {
  auto* stone = obj.Add<StoneObj>();
  stone->damage_Min = t.damageMin;
  stone->damage_Max = t.damageMax;
  stone->force = t.push;
  stone->isLeft = left;
  stone->isJava = isJava;
}

platform::Object* BuildThrown(platform::Runtime& rt, const ThrowableTuning& t, bool left) {
  const ThrownTuning& th = t.thrown;
  platform::Object* obj = ProjectileBody(rt, ThrownName(t, left), left, th.mass, th.gravity);
  // A Right throw flies against its own right axis: the picture is mirrored to lead with its
  // front, except the javelin's, whose tip MoveJavan turns along the flight.
  const bool flip = !left && th.flight != Flight::Javelin;
  AddProjectilePicture(*obj, PicturePath(t.picture.file), t.picture.x, t.picture.y, flip, kThrownSortingOrder);
  if (th.flight == Flight::Javelin) {
    AddJavelinBox(*obj, t.picture);
  } else {
    obj->Add<platform::CircleCollider>(th.radius);
  }
  switch (th.flight) {
    case Flight::Stone: AddStone(*obj, th, left, false); break;
    case Flight::Javelin:
      obj->Add<MoveJavan>();
      AddStone(*obj, th, left, true);
      break;
    case Flight::Spinning: {
      auto* spin = obj->Add<MoveHatche>();
      spin->speed = left ? th.spin : -th.spin;
      spin->isLeft = left;
      AddStone(*obj, th, left, false);
      break;
    }
    case Flight::Bursting: {
      auto* shell = obj->Add<Bullet_Ak47>();
      shell->damage_Min = th.damageMin;
      shell->damage_Max = th.damageMax;
      shell->force = th.push;
      shell->isToilet = true;
      shell->effectRock = TemplateRef(th.burst);
      break;
    }
  }
  // The template's own rotation, which the forward throw keeps: mirrored on the Right.
  obj->GetTransform().SetLocalEuler({0.0f, 0.0f, left ? th.ownTurn : -th.ownTurn});
  return obj;
}

platform::Object* BuildThrowable(platform::Runtime& rt, const ThrowableTuning& t, bool left) {
  const std::string name = SideName(t.stem, left);
  platform::Object* obj = PlacedItem(rt, name, PickKind::Ranged, left, t.mass);
  DressItem(rt, *obj, PicturePath(t.picture.file), t.picture.x, t.picture.y);
  auto* item = obj->Add<RangedManager>();
  item->itemTypeRanged = t.kind;
  item->direction = 1;  // throws toward the enemy side until the holder turns round
  auto* gun = obj->Add<Gun2D>();
  gun->rb = obj->Get<platform::RigidBody>();
  gun->RangGun = item;
  gun->isStone = t.isStone;
  gun->bulletSpeed = t.bulletSpeed;
  gun->time = t.time;
  gun->ninja = obj->Get<platform::SpriteRenderer>();
  gun->bulletObj_L = TemplateRef(ThrownName(t, true));
  gun->bulletObj_R = TemplateRef(ThrownName(t, false));
  platform::Object* point = rt.CreateObject("SpawnPoint", obj);
  point->GetTransform().SetLocalEuler({0.0f, 0.0f, t.spawnTurn});
  gun->bulletSpawnPoint = point;
  auto* audio = obj->Add<platform::AudioSource>();
  audio->clip = platform::AudioLibrary::Get("throw");
  audio->SetVolume(kThrowVolume);
  gun->audio = audio;
  if (const char* missing = gun->MissingReference()) {
    platform::Log().error("throwable template {} has no {}; it is not built", name, missing);
    rt.Destroy(obj);
    return nullptr;
  }
  return obj;
}

}  // namespace

std::span<const char* const> ThrowableTemplateStems() {
  static const std::array<const char*, kThrowables.size()> kStems = [] {
    std::array<const char*, kThrowables.size()> stems{};
    for (std::size_t i = 0; i < kThrowables.size(); ++i) stems[i] = kThrowables[i].stem;
    return stems;
  }();
  return kStems;
}

void RegisterThrowableTemplates(platform::Runtime& runtime) {
  for (const ThrowableTuning& t : kThrowables) {
    for (bool left : {true, false}) {
      SetItemPicture(SideName(t.stem, left), PicturePath(t.picture.file));
      runtime.RegisterTemplate(SideName(t.stem, left), [&t, left](platform::Runtime& rt, const platform::Spawn&) {
        return BuildThrowable(rt, t, left);
      });
      runtime.RegisterTemplate(ThrownName(t, left), [&t, left](platform::Runtime& rt, const platform::Spawn&) {
        return BuildThrown(rt, t, left);
      });
    }
  }
  runtime.RegisterTemplate(kMolotovFireEffect, [](platform::Runtime& rt, const platform::Spawn&) {
    platform::Object* obj = rt.CreateObject(kMolotovFireEffect);
    AddProjectilePicture(*obj, PicturePath("fire_burst"), 10, 3, false, kThrownSortingOrder);
    return obj;
  });
}

}  // namespace game
