// The bows, the crossbow, the bazooka, the magic staff and the magic book item, Left and
// Right by their catalogue names (cross, Bow, Bzk, Magic, bookMagic), with what they shoot:
// the arrow and the crossbow bolt (ArrowBullet), the rocket (ArrowBzk and BzkBullet), the
// orb (BulletMagic) and its burst. Pictures from tools/magic_sheets.py (sprites/magic/).
#pragma once

#include <string>

#include "core/item_types.h"

namespace platform {
class Object;
class Runtime;
}  // namespace platform

namespace game {

// One placed ranged weapon of these families, as its template table row holds it.
struct SpecialWeapon {
  const char* stem;       // catalogue name without the side suffix
  ItemTypeRanged kind;
  const char* picture;    // under sprites/magic/, without ".xpm"
  int pivotX, pivotY;     // the grip pixel
  int muzzleX, muzzleY;   // the pixel the shots leave from
  float mass;             // kg of the loose weapon
  float bulletSpeed;      // world units per second
  float time;             // seconds between shots (the bow keeps its own 1.5 s)
  int recoil;             // force on the weapon along its right axis at each shot
  const char* sound;      // synthesised clip of the shot ("" for none)
  bool isBow;             // fires on the bow's fixed row
  const char* shot;       // template stem of the shot, "<shot>_L" / "_R" ("" for none)
};

// "sprites/magic/<file>.xpm".
[[nodiscard]] std::string MagicPicturePath(const char* file);
// "<stem>_L" or "<stem>_R".
[[nodiscard]] std::string SidedName(const char* stem, bool left);
// A placed weapon (RangedManager, Gun2D, its body and box) by its row; nullptr (logged) when
// a gun row lacks a reference Gun2D needs.
platform::Object* BuildSpecialWeapon(platform::Runtime& rt, const SpecialWeapon& row, bool left);
// Registers the weapon of `row` on both sides, with its catalogue pictures; `row` must
// outlive the runtime's templates (a table row).
void RegisterSpecialWeapon(platform::Runtime& runtime, const SpecialWeapon& row);

void RegisterBowTemplates(platform::Runtime& runtime);    // cross, Bow, Bzk and their shots
void RegisterMagicTemplates(platform::Runtime& runtime);  // Magic, bookMagic, the orb and its burst

inline constexpr const char* kMagicBurstEffect = "MagicBurst";  // "_L" / "_R": where an orb strikes

}  // namespace game
