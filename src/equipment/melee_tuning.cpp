#include "equipment/melee_tuning.h"

#include <array>

#include "equipment/dual_sword.h"
#include "equipment/stabbing_manager.h"
#include "platform/log.h"

namespace game {

namespace {

using K = ItemTypeStabbing;

// One row per melee kind, in kind order.
//                                  kind             min  max  force    what it tunes
constexpr std::array<StabbingTuning, kItemTypeStabbingCount> kStabbing{{
    {K::Point_2, 60, 90, 1500},        // the planted spike: lies still, strikes on contact only
    {K::Woonden, 45, 70, 1500},        // wooden club: light, blunt
    {K::Arbiter, 110, 150, 2500},      // the great sword
    {K::Axe, 120, 170, 3000},          // heavy, slow chop
    {K::Cerberus, 60, 90, 2000},       // the three-headed blade's body (its heads bite apart: Cerberus_Col)
    {K::ChainSword, 80, 110, 1500},    // stays solid while held, strikes on contact
    {K::ChainSaw, 90, 130, 1500},      // grinding, little push
    {K::Hammer, 140, 200, 4000},       // the heaviest blows, big knock-back
    {K::Knife, 55, 75, 1000},          // fast and light
    {K::LightBlue, 85, 115, 1500},     // light sword, blue
    {K::LightRed, 85, 115, 1500},      // light sword, red
    {K::Mace, 110, 150, 3500},         // heavy, blunt
    {K::Pike, 80, 110, 2500},          // long reach
    {K::PowerPan, 60, 90, 3000},       // a comic pan: modest damage, big push
    {K::Scissor, 65, 90, 1200},        // light
    {K::Shovel, 60, 85, 2500},         // blunt, pushes
    {K::Stormbreaker, 150, 210, 4000}, // the heaviest axe
    {K::Sword, 80, 110, 2000},         // the plain sword
    {K::Dual_Sword, 0, 0, 0},          // hidden once taken up: the blades strike (BladeTuning)
    {K::Ruyi, 0, 0, 0},                // hidden once taken up: the hand-held staff strikes (BladeTuning)
    {K::Pollase, 100, 140, 2500},      // pole axe
    {K::ICE, 50, 70, 1000},            // light, but freezes what it touches
    {K::Pollase2, 100, 140, 2500},     // pole axe, second look
    {K::Yamato, 95, 125, 1800},        // fast long blade
    {K::Blade, 0, 0, 0},               // hidden once taken up: the spawned blade strikes (BladeTuning)
}};

// The hand-held blades spawned in place of a hidden item.
//                                  kind             min  max  force
constexpr std::array<BladeTuning, 3> kBlades{{
    {K::Dual_Sword, 60, 85, 1500},  // each of the two swords: two hands, so a little lighter than the sword
    {K::Blade, 90, 120, 2000},      // the spawned single blade
    {K::Ruyi, 70, 100, 3000},       // the hand-held spinning staff, where its template strikes
}};

}  // namespace

const StabbingTuning& StabbingTuningOf(ItemTypeStabbing kind) {
  const int index = static_cast<int>(kind);
  if (index < 0 || index >= kItemTypeStabbingCount) {
    platform::Log().warn("melee tuning: unknown kind {}, using the sword's", index);
    return kStabbing[static_cast<int>(K::Sword)];
  }
  return kStabbing[static_cast<std::size_t>(index)];
}

void ApplyStabbingTuning(StabbingManager& weapon) {
  const StabbingTuning& row = StabbingTuningOf(weapon.itemTypeStabbing);
  weapon.damge_Min = row.damageMin;
  weapon.damge_Max = row.damageMax;
  weapon.force = row.force;
}

const BladeTuning& BladeTuningOf(ItemTypeStabbing kind) {
  for (const BladeTuning& row : kBlades) {
    if (row.kind == kind) return row;
  }
  platform::Log().warn("blade tuning: no blade for kind {}, using the dual sword's", static_cast<int>(kind));
  return kBlades[0];
}

void ApplyBladeTuning(DualSword& blade, ItemTypeStabbing kind) {
  const BladeTuning& row = BladeTuningOf(kind);
  blade.damge_Min = row.damageMin;
  blade.damge_Max = row.damageMax;
  blade.force = row.force;
}

}  // namespace game
