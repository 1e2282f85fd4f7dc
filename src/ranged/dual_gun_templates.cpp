// The dual guns. Pictures come from tools/throwable_sheets.py (sprites/throwables/), drawn
// lying with the barrel toward +x; the grip pixel is the pivot and the muzzle pixel is where
// the spawn point sits. A piece is put in the hand turned -90 degrees (facing right) or +90
// (facing left) and mirrored by facing, so its +x runs down the forearm: its picture sits the
// forearm's length along +x, in the fist.
//
// A piece lies on its side's fighter layer (so a side change that moves the fighter's objects
// to the other side's layer makes it fire that side's bullets) and carries no collider: a
// collider on a child of a body part would join the part's own body.
#include "ranged/dual_gun_templates.h"

#include <array>
#include <string>

#include "core/item_pictures.h"
#include "core/layers.h"
#include "equipment/placed_item.h"
#include "equipment/ranged_manager.h"
#include "platform/audio/audio_service.h"
#include "platform/audio/audio_source.h"
#include "platform/log.h"
#include "platform/physics/circle_collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"
#include "ranged/bullet_ak47.h"
#include "ranged/double_gun.h"
#include "ranged/gun2d.h"
#include "ranged/gun_templates.h"
#include "ranged/projectile_body.h"

namespace game {
namespace {

using D = ItemTypeDoubleGun;
using platform::Vec2;

struct Picture {
  const char* file;
  int x, y;
};

// One dual gun: its item, the two pieces and their bullet. Damage ranges are [min, max);
// push is handed to a struck head or torso on half of the hits.
struct DualGunTuning {
  const char* stem;      // Equids and Armor name without the side ("m249": m249_L, m249_L1, ...)
  D item;
  Picture picture;       // the gun, pivot at its grip
  int muzzleX, muzzleY;  // pixel the bullets leave from
  float mass;            // kg of the placed item
  float bulletSpeed;     // world units per second
  float time;            // seconds: M1911 shot period, M249 reload pause
  int limit;             // M249: a burst has limit - 1 bullets
  const char* sound;     // synthesised clip of the shot
  bool loopSound;        // the sound loops for a burst
  int damageMin, damageMax;
  int push;
  // The item's ranged kind.
  [[nodiscard]] constexpr ItemTypeRanged Kind() const {
    return item == D::M249 ? ItemTypeRanged::M249 : ItemTypeRanged::M1911;
  }
};

constexpr std::array<DualGunTuning, 2> kDualGuns{{
    // Pistols: a shot from each hand every 0.8 s.
    {"m1911", D::M1911, {"m1911", 4, 3}, 14, 7, 0.8f, 40, 0.8f, 0, "pistol", false, 40, 60, 2500},
    // Machine guns: bursts of 7 bullets 0.1 s apart from each hand, 2 s to reload (a battle
    // of 15 a side with two of them each still runs thirty times faster than real time).
    {"m249", D::M249, {"m249", 11, 4}, 28, 7, 2.0f, 45, 2.0f, 8, "mgburst", true, 30, 45, 2000},
}};

constexpr float kFistReach = 0.75f;    // world units from a forearm's pivot to its fist
constexpr float kBulletMass = 0.05f;   // kg: a bullet barely shoves what it strikes
constexpr float kBulletRadius = 0.1f;  // world units
constexpr int kPieceSortingOrder = 22; // in front of the hands and the held items
constexpr float kDualVolume = 0.6f;
const char* const kHands[] = {"1", "2"};  // 1: the left lower arm, 2: the right

std::string SideName(const std::string& stem, bool left) { return stem + (left ? "_L" : "_R"); }
std::string ShotName(const DualGunTuning& t, bool left) { return SideName(std::string(t.stem) + "_Shot", left); }
std::string PicturePath(const char* file) { return std::string("sprites/throwables/") + file + ".xpm"; }
const char* EnemyTagOf(bool left) { return left ? kTagPlayerRight : kTagPlayerLeft; }

platform::Object* BuildShot(platform::Runtime& rt, const DualGunTuning& t, bool left) {
  platform::Object* obj = ProjectileBody(rt, ShotName(t, left), left, kBulletMass, 0.0f);
  obj->Add<platform::CircleCollider>(kBulletRadius);
  AddProjectilePicture(*obj, "sprites/guns/bullet.xpm", 4, 2, !left, kPieceSortingOrder);
  auto* bullet = obj->Add<Bullet_Ak47>();
  bullet->damage_Min = t.damageMin;
  bullet->damage_Max = t.damageMax;
  bullet->force = t.push;
  bullet->effect = TemplateRef(kGunDustEffect);
  return obj;
}

// The placed item: only the marker the fighter walks to and takes up.
platform::Object* BuildItem(platform::Runtime& rt, const DualGunTuning& t, bool left) {
  const std::string name = SideName(t.stem, left);
  platform::Object* obj = PlacedItem(rt, name, PickKind::Ranged, left, t.mass);
  DressItem(rt, *obj, PicturePath(t.picture.file), t.picture.x, t.picture.y);
  auto* item = obj->Add<RangedManager>();
  item->itemTypeRanged = t.Kind();
  item->direction = 1;
  auto* gun = obj->Add<Gun2D>();
  gun->rb = obj->Get<platform::RigidBody>();
  gun->RangGun = item;
  gun->bulletSpeed = t.bulletSpeed;
  gun->time = t.time;
  gun->bulletObj_L = TemplateRef(ShotName(t, true));
  gun->bulletObj_R = TemplateRef(ShotName(t, false));
  gun->bulletSpawnPoint = rt.CreateObject("SpawnPoint", obj);
  if (const char* missing = gun->MissingReference()) {
    platform::Log().error("dual gun item {} has no {}; it is not built", name, missing);
    rt.Destroy(obj);
    return nullptr;
  }
  return obj;
}

// A piece for a hand: the gun picture in the fist, the spawn point at its muzzle.
platform::Object* BuildPiece(platform::Runtime& rt, const DualGunTuning& t, bool left, const std::string& name) {
  platform::Object* obj = rt.CreateObject(name);
  obj->SetLayer(left ? kLayerPlayerLeft : kLayerPlayerRight);
  platform::Object* picture = rt.CreateObject("Gun", obj);
  picture->GetTransform().SetLocalPosition({kFistReach, 0.0f, 0.0f});
  AddProjectilePicture(*picture, PicturePath(t.picture.file), t.picture.x, t.picture.y, false, kPieceSortingOrder);
  const Vec2 muzzle(kFistReach + static_cast<float>(t.muzzleX - t.picture.x) / kPixelsPerUnit,
                    static_cast<float>(t.muzzleY - t.picture.y) / kPixelsPerUnit);
  auto* gun = obj->Add<DoubleGun>();
  gun->item = t.item;
  gun->bulletSpeed = t.bulletSpeed;
  gun->time = t.time;
  gun->limit = t.limit;
  gun->str = EnemyTagOf(left);
  gun->bulletObj_L = TemplateRef(ShotName(t, true));
  gun->bulletObj_R = TemplateRef(ShotName(t, false));
  platform::Object* point = rt.CreateObject("SpawnPoint", obj);
  point->GetTransform().SetLocalPosition({muzzle.x, muzzle.y, 0.0f});
  gun->bulletSpawnPoint = point;
  platform::Object* flash = rt.CreateObject("Flash", obj);
  flash->GetTransform().SetLocalPosition({muzzle.x + 0.3f, muzzle.y, 0.0f});
  AddProjectilePicture(*flash, "sprites/guns/flash.xpm", 4, 4, false, kPieceSortingOrder);
  flash->SetActive(false);
  gun->effect = flash;
  auto* audio = obj->Add<platform::AudioSource>();
  audio->clip = platform::AudioLibrary::Get(t.sound);
  audio->loop = t.loopSound;
  audio->SetVolume(kDualVolume);
  gun->audio = audio;
  if (const char* missing = gun->MissingReference()) {
    platform::Log().error("dual gun piece {} has no {}; it is not built", name, missing);
    rt.Destroy(obj);
    return nullptr;
  }
  return obj;
}

}  // namespace

std::span<const char* const> DualGunTemplateStems() {
  static const std::array<const char*, kDualGuns.size()> kStems = {kDualGuns[0].stem, kDualGuns[1].stem};
  return kStems;
}

void RegisterDualGunTemplates(platform::Runtime& runtime) {
  for (const DualGunTuning& t : kDualGuns) {
    for (bool left : {true, false}) {
      SetItemPicture(SideName(t.stem, left), PicturePath(t.picture.file));
      runtime.RegisterTemplate(SideName(t.stem, left), [&t, left](platform::Runtime& rt, const platform::Spawn&) {
        return BuildItem(rt, t, left);
      });
      runtime.RegisterTemplate(ShotName(t, left), [&t, left](platform::Runtime& rt, const platform::Spawn&) {
        return BuildShot(rt, t, left);
      });
      // The Armor pieces, by their field names: m249_L1 (left hand), m249_L2 (right hand).
      for (const char* hand : kHands) {
        const std::string piece = SideName(t.stem, left) + hand;
        runtime.RegisterTemplate(piece, [&t, left, piece](platform::Runtime& rt, const platform::Spawn&) {
          return BuildPiece(rt, t, left, piece);
        });
      }
    }
  }
}

}  // namespace game
