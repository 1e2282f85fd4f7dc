// The tuning of the melee parts and the laser head: one table per component kind. The weapon
// templates read these when they set their components up, so a battle's feel is changed here
// and nowhere else.
//
// Scale: a bare fist deals 30 and a kick 50; a Ragdoll's head has 400 health and its middle
// torso 1600. Light blades hit a little harder than a kick and fast, heavy weapons
// (hammers, axes, the great blades) two to five kicks' worth, so an armed fighter beats a
// bare-handed one most of the time and heavier weapons hit harder. Damage ranges are
// [min, max): max itself is never dealt; min at or above max deals min.
#pragma once

#include <cstdint>

#include "core/item_types.h"

namespace game {

class StabbingManager;
class DualSword;

// StabbingManager, per melee kind.
struct StabbingTuning {
  ItemTypeStabbing kind;
  std::int32_t damageMin;  // health points, included
  std::int32_t damageMax;  // health points, excluded
  std::int32_t force;      // knock-back per body-part hit, physics force units
};
[[nodiscard]] const StabbingTuning& StabbingTuningOf(ItemTypeStabbing kind);
// Sets the weapon's damage range and knock-back from the table for its kind.
void ApplyStabbingTuning(StabbingManager& weapon);

// DualSword, per hand-held blade: the two dual swords (one per hand) and the spawned blade.
struct BladeTuning {
  ItemTypeStabbing kind;   // Dual_Sword or Blade
  std::int32_t damageMin;  // health points, included
  std::int32_t damageMax;  // health points, excluded
  std::int32_t force;      // knock-back per body-part hit, physics force units
};
[[nodiscard]] const BladeTuning& BladeTuningOf(ItemTypeStabbing kind);
void ApplyBladeTuning(DualSword& blade, ItemTypeStabbing kind);

// Cerberus_Col: the fixed damage of each of the three heads of the three-headed blade.
inline constexpr std::int32_t kCerberusHeadDamage = 70;  // health points a bite, knock-back 1000

// RuyiRotation: the staff's spin once the battle starts.
inline constexpr float kRuyiSpeed = -540.0f;  // degrees a second; negative turns clockwise on screen

// XmenDamage: the laser head's beam.
inline constexpr std::int32_t kBeamDamage = 120;  // health points per contact on a body part

}  // namespace game
