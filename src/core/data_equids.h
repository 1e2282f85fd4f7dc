// Equids: the catalogue of every placeable thing as a pair of object templates, the Left
// (green) variant followed by the Right (red) one: 95 pairs, 190 references. Fighters are
// `<kind>_Xanh_L` / `<kind>_Do_R`, every other item `<word>_L` / `<word>_R`; the stormbreaker's
// Right template is spelled `stormbreake_R`. The tap placement reads the template of the
// selected item for the tapped side; the campaign line-ups read the Right templates.
//
// The template names are the field names themselves: DataEquids::Catalogue() fills every
// reference that way, and each subsystem registers its templates under those names.
#pragma once

#include <span>

#include "core/catalogue_field.h"
#include "core/template_ref.h"

namespace game {

// Every field of Equids in declaration order (the one list of the names).
// clang-format off
#define LIMBCLASH_EQUIDS_FIELDS(X) \
  /* fighters */ \
  X(Ragdoll_Xanh_L) X(Ragdoll_Do_R) \
  X(Android_Xanh_L) X(Android_Do_R) \
  X(Bambo_Xanh_L) X(Bambo_Do_R) \
  X(Bone_Xanh_L) X(Bone_Do_R) \
  /* ranged weapons and throwables */ \
  X(cross_L) X(cross_R) \
  X(Bow_L) X(Bow_R) \
  X(Flame_L) X(Flame_R) \
  X(Java_L) X(Java_R) \
  X(Hatchet_L) X(Hatchet_R) \
  X(Machine_L) X(Machine_R) \
  X(Magic_L) X(Magic_R) \
  X(Ninja_L) X(Ninja_R) \
  X(Pistol_L) X(Pistol_R) \
  X(Rifle_L) X(Rifle_R) \
  X(Rocket_L) X(Rocket_R) \
  X(Shotgun_L) X(Shotgun_R) \
  X(Sniper_L) X(Sniper_R) \
  X(Sonic_L) X(Sonic_R) \
  X(stone_L) X(stone_R) \
  X(tesla_L) X(tesla_R) \
  X(xm25_L) X(xm25_R) \
  X(ShotgunAuto_L) X(ShotgunAuto_R) \
  X(Bzk_L) X(Bzk_R) \
  X(Grenade_L) X(Grenade_R) \
  X(Moloto_L) X(Moloto_R) \
  X(Revoler_L) X(Revoler_R) \
  X(m1911_L) X(m1911_R) \
  X(m249_L) X(m249_R) \
  X(bookMagic_L) X(bookMagic_R) \
  /* melee weapons */ \
  X(woon_L) X(woon_R) \
  X(arbiter_L) X(arbiter_R) \
  X(axe_L) X(axe_R) \
  X(cerberus_L) X(cerberus_R) \
  X(chainSword_L) X(chainSword_R) \
  X(chainSaw_L) X(chainSaw_R) \
  X(hammer_L) X(hammer_R) \
  X(knife_L) X(knife_R) \
  X(lightBlue_L) X(lightBlue_R) \
  X(lightRed_L) X(lightRed_R) \
  X(mace_L) X(mace_R) \
  X(pike_L) X(pike_R) \
  X(powerPan_L) X(powerPan_R) \
  X(scissors_L) X(scissors_R) \
  X(shovel_L) X(shovel_R) \
  X(stormbreaker_L) X(stormbreake_R) \
  X(sword_L) X(sword_R) \
  X(dual_sword_L) X(dual_sword_R) \
  X(ruyi_L) X(ruyi_R) \
  X(pollase_L) X(pollase_R) \
  X(pollase2_L) X(pollase2_R) \
  X(ice_L) X(ice_R) \
  X(yamato_L) X(yamato_R) \
  X(blade_L) X(blade_R) \
  /* armor sets */ \
  X(armor_Miliki_L) X(armor_Miliki_R) \
  X(armor_Iron_L) X(armor_Iron_R) \
  X(armor_Samurai_L) X(armor_Samurai_R) \
  X(armor_Roman_L) X(armor_Roman_R) \
  X(armor_Persion_L) X(armor_Persion_R) \
  X(armor_Leather_L) X(armor_Leather_R) \
  X(armor_Star_L) X(armor_Star_R) \
  X(armor_China_L) X(armor_China_R) \
  X(armor_Tarn_L) X(armor_Tarn_R) \
  X(armor_WW_L) X(armor_WW_R) \
  X(armor_Suit_L) X(armor_Suit_R) \
  /* shields */ \
  X(shield_Iron_L) X(shield_Iron_R) \
  X(shield_Magic_L) X(shield_Magic_R) \
  X(shield_Police_L) X(shield_Police_R) \
  X(shield_Power_L) X(shield_Power_R) \
  X(shield_Roman_L) X(shield_Roman_R) \
  X(shield_Wooden_L) X(shield_Wooden_R) \
  /* war machines, mines and traps */ \
  X(mcBallisa_L) X(mcBallisa_R) \
  X(trap_L) X(trap_R) \
  X(landmine_L) X(landmine_R) \
  X(trebuchet_L) X(trebuchet_R) \
  X(canon_L) X(canon_R) \
  X(hwacha_L) X(hwacha_R) \
  X(panzer_L) X(panzer_R) \
  X(Terminator_L) X(Terminator_R) \
  X(drone_L) X(drone_R) \
  X(robot_L) X(robot_R) \
  /* mounts and creatures */ \
  X(dragon_L) X(dragon_R) \
  X(horse_L) X(horse_R) \
  X(camel_L) X(camel_R) \
  X(wolf_L) X(wolf_R) \
  X(ele_L) X(ele_R) \
  X(saber_L) X(saber_R) \
  X(eagle_L) X(eagle_R) \
  X(toilet1_L) X(toilet1_R) \
  X(toilet3_L) X(toilet3_R) \
  X(ducati_L) X(ducati_R) \
  /* special heads */ \
  X(xmenBlast_L) X(xmenBlast_R) \
  X(speakerBlast_L) X(speakerBlast_R) \
  X(camera_L) X(camera_R) \
  /* bomb */ \
  X(bomb_L) X(bomb_R) \
  /* claymore */ \
  X(clay_L) X(clay_R)
// clang-format on

struct Equids {
#define LIMBCLASH_EQUIDS_DECLARE(name) TemplateRef name;
  LIMBCLASH_EQUIDS_FIELDS(LIMBCLASH_EQUIDS_DECLARE)
#undef LIMBCLASH_EQUIDS_DECLARE

  using Field = CatalogueField<Equids, TemplateRef>;
  // The 190 fields by name, in declaration order.
  [[nodiscard]] static std::span<const Field> Fields();
};

// The data asset that holds the placement catalogue.
struct DataEquids {
  Equids data;

  // The game's placement catalogue: every reference names the template of its field's name.
  [[nodiscard]] static DataEquids Catalogue();
};

}  // namespace game
