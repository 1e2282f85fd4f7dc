// What a fighter puts on for each armor set and each shield: the tables of the armor and
// shield take-up (character_armor.cpp).
//
// An armor set places one Armor catalogue piece per body part it covers, at a fixed offset
// (world units) from the part's centre; the x offset may differ by facing. Three sets and four
// shields are heavy enough to slow the walking clip.
#pragma once

#include <array>

#include "core/body_part.h"
#include "core/data_armor.h"
#include "core/item_types.h"

namespace game {

// The order in which a set's pieces are put on.
inline constexpr std::array<BodyPart, kBodyPartCount> kArmorWearOrder{
    BodyPart::Head,          BodyPart::UpHandLeft,     BodyPart::UpHandRight, BodyPart::LowerHandLeft,
    BodyPart::LowerHandRight, BodyPart::Body1,         BodyPart::Body2,       BodyPart::Body3,
    BodyPart::UpLegLeft,     BodyPart::UpLegRight,     BodyPart::LowerLegLeft, BodyPart::LowerLegRight,
};

// Walk-clip speed by body kind: Android, Bambo, Ragdoll and Bone. Negative: kept as it was.
using WalkSpeeds = std::array<float, 3>;
inline constexpr WalkSpeeds kWalkSpeedKept{-1.0f, -1.0f, -1.0f};

// One body part's piece of a set.
struct ArmorPiece {
  TemplateRef Armor::*piece = nullptr;  // the catalogue field; nullptr: the part stays bare
  float xFacingRight = 0.0f;            // x offset from the part's centre while facing right
  float xFacingLeft = 0.0f;             // x offset while facing left
  float y = 0.0f;                       // y offset, either facing

  [[nodiscard]] float X(bool faceRight) const { return faceRight ? xFacingRight : xFacingLeft; }
};

// One armor set: its pieces in kArmorWearOrder and its walk speeds.
struct ArmorSet {
  ItemTypeArmor kind;
  std::array<ArmorPiece, kBodyPartCount> pieces;  // index i is the part kArmorWearOrder[i]
  WalkSpeeds walkSpeed;
};

// One shield: its catalogue piece and its walk speeds.
struct ShieldKind {
  ItemTypeShield kind;
  TemplateRef Armor::*piece;
  WalkSpeeds walkSpeed;
};

// The row of a set or shield kind; nullptr for a number outside the kinds.
[[nodiscard]] const ArmorSet* ArmorSetOf(ItemTypeArmor kind);
[[nodiscard]] const ShieldKind* ShieldKindOf(ItemTypeShield kind);

// Whether a shield bearer may hold a ranged weapon of `kind` (and a holder of one may take a
// shield): the pistols, the throwables and the javelin.
[[nodiscard]] bool RangedKindAllowsShield(ItemTypeRanged kind);
// Whether a holder of a melee weapon of `kind` may take a shield: not with a weapon that needs
// both hands or both forearms (chainsaw, blade pair, dual swords).
[[nodiscard]] bool StabbingKindAllowsShield(ItemTypeStabbing kind);

// Shield pose and placement.
inline constexpr float kShieldForearmTarget = 90.0f;  // degrees, LowerHandLeft; negated facing left
inline constexpr float kShieldForearmMass = 0.2f;     // kg, LowerHandLeft: the guard arm is light
inline constexpr float kShieldDrop = 1.0f;            // the shield sits this far below the forearm's centre

}  // namespace game
