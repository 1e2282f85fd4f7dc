// The placed weapon every bow, crossbow, bazooka, staff and book row builds: the common
// item (PlacedItem, sprite and box), its RangedManager and Gun2D, one spawn point at the
// muzzle, and the shot sound.
#include "core/item_pictures.h"
#include "equipment/placed_item.h"
#include "equipment/ranged_manager.h"
#include "platform/audio/audio_service.h"
#include "platform/audio/audio_source.h"
#include "platform/log.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"
#include "ranged/gun2d.h"
#include "ranged/special_templates.h"

namespace game {

namespace {
constexpr float kWeaponVolume = 0.7f;
// The bow's grip switches its box off. A body with no shape on would not turn at all (no
// rotational inertia) and would lock the forearm it is welded to, hanging, so the bow shot
// into the floor: a small trigger circle keeps it turnable and touches nothing.
constexpr float kBowTurnRadius = 0.3f;
}  // namespace

std::string MagicPicturePath(const char* file) { return std::string("sprites/magic/") + file + ".xpm"; }
std::string SidedName(const char* stem, bool left) { return std::string(stem) + (left ? "_L" : "_R"); }

platform::Object* BuildSpecialWeapon(platform::Runtime& rt, const SpecialWeapon& row, bool left) {
  const std::string name = SidedName(row.stem, left);
  platform::Object* obj = PlacedItem(rt, name, PickKind::Ranged, left, row.mass);
  DressItem(rt, *obj, MagicPicturePath(row.picture), row.pivotX, row.pivotY);
  if (row.isBow) obj->Add<platform::CircleCollider>(kBowTurnRadius)->SetTrigger(true);
  auto* item = obj->Add<RangedManager>();
  item->itemTypeRanged = row.kind;
  item->direction = 1;  // toward the enemy side until the holder turns round
  auto* gun = obj->Add<Gun2D>();
  gun->rb = obj->Get<platform::RigidBody>();
  gun->RangGun = item;
  gun->isBow = row.isBow;
  gun->bulletSpeed = row.bulletSpeed;
  gun->time = row.time;
  gun->force = row.recoil;
  platform::Object* point = rt.CreateObject("SpawnPoint", obj);
  point->GetTransform().SetLocalPosition({static_cast<float>(row.muzzleX - row.pivotX) / kPixelsPerUnit,
                                          static_cast<float>(row.muzzleY - row.pivotY) / kPixelsPerUnit, 0.0f});
  gun->bulletSpawnPoint = point;
  if (*row.shot != '\0') {
    gun->bulletObj_L = TemplateRef(SidedName(row.shot, true));
    gun->bulletObj_R = TemplateRef(SidedName(row.shot, false));
  }
  if (*row.sound != '\0') {
    auto* audio = obj->Add<platform::AudioSource>();
    audio->clip = platform::AudioLibrary::Get(row.sound);
    audio->SetVolume(kWeaponVolume);
    gun->audio = audio;
  }
  // The book shoots nothing, so it needs no shot; every other row does.
  if (*row.shot != '\0') {
    if (const char* missing = gun->MissingReference()) {
      platform::Log().error("weapon template {} has no {}; it is not built", name, missing);
      rt.Destroy(obj);
      return nullptr;
    }
  }
  return obj;
}

void RegisterSpecialWeapon(platform::Runtime& runtime, const SpecialWeapon& row) {
  for (bool left : {true, false}) {
    SetItemPicture(SidedName(row.stem, left), MagicPicturePath(row.picture));
    runtime.RegisterTemplate(SidedName(row.stem, left), [&row, left](platform::Runtime& rt, const platform::Spawn&) {
      return BuildSpecialWeapon(rt, row, left);
    });
  }
}

}  // namespace game
