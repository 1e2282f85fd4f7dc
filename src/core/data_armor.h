// Armor: the pieces that a fighter's take-up operations place on its body: held special
// pieces, shield pieces, twelve pieces per armor set (ten for Roman, China and Tarn, which have
// no upper-leg pieces), special heads, bomb bodies and dual-gun pieces; 152 references.
// Armor, shield and held pieces serve both sides; heads, bomb bodies and dual guns have a Left
// (`_L`) and a Right (`_R`) variant, except that in stab_blade_L / stab_blade_R the letter
// names the hand (left and right lower arm), and m1911_L1 / m1911_L2 give the Left fighter's
// left and right lower-arm guns.
//
// The template names are the field names themselves (DataArmor::Catalogue()).
#pragma once

#include <span>

#include "core/catalogue_field.h"
#include "core/template_ref.h"

namespace game {

// Every field of Armor in declaration order (the one list of the names).
// clang-format off
#define LIMBCLASH_ARMOR_FIELDS(X) \
  /* held special pieces */ \
  X(stab_Woon) X(stab_arbiter) X(stab_blade_L) X(stab_blade_R) \
  /* shield pieces */ \
  X(shield_Iron) X(shield_Magic) X(shield_Police) X(shield_Power) \
  X(shield_Roman) X(shield_Wooden) \
  /* armor set Military */ \
  X(Military_Head) X(Military_Body1) X(Military_Body2) X(Military_Body3) \
  X(Military_Uplegleft) X(Military_UplegRight) X(Military_Lowerlegleft) X(Military_LowerlegRight) \
  X(Military_Uphandleft) X(Military_UphandRight) X(Military_LowerHandLeft) X(Military_LowerHandRight) \
  /* armor set Iron */ \
  X(Iron_Head) X(Iron_Body1) X(Iron_Body2) X(Iron_Body3) \
  X(Iron_Uplegleft) X(Iron_UplegRight) X(Iron_Lowerlegleft) X(Iron_LowerlegRight) \
  X(Iron_Uphandleft) X(Iron_UphandRight) X(Iron_LowerHandLeft) X(Iron_LowerHandRight) \
  /* armor set Leather */ \
  X(Leather_Head) X(Leather_Body1) X(Leather_Body2) X(Leather_Body3) \
  X(Leather_Uplegleft) X(Leather_UplegRight) X(Leather_Lowerlegleft) X(Leather_LowerlegRight) \
  X(Leather_Uphandleft) X(Leather_UphandRight) X(Leather_LowerHandLeft) X(Leather_LowerHandRight) \
  /* armor set Samurai */ \
  X(Samurai_Head) X(Samurai_Body1) X(Samurai_Body2) X(Samurai_Body3) \
  X(Samurai_Uplegleft) X(Samurai_UplegRight) X(Samurai_Lowerlegleft) X(Samurai_LowerlegRight) \
  X(Samurai_Uphandleft) X(Samurai_UphandRight) X(Samurai_LowerHandLeft) X(Samurai_LowerHandRight) \
  /* armor set Roman */ \
  X(Roman_Head) X(Roman_Body1) X(Roman_Body2) X(Roman_Body3) \
  X(Roman_Lowerlegleft) X(Roman_LowerlegRight) X(Roman_Uphandleft) X(Roman_UphandRight) \
  X(Roman_LowerHandLeft) X(Roman_LowerHandRight) \
  /* armor set Persiden */ \
  X(Persiden_Head) X(Persiden_Body1) X(Persiden_Body2) X(Persiden_Body3) \
  X(Persiden_Uplegleft) X(Persiden_UplegRight) X(Persiden_Lowerlegleft) X(Persiden_LowerlegRight) \
  X(Persiden_Uphandleft) X(Persiden_UphandRight) X(Persiden_LowerHandLeft) X(Persiden_LowerHandRight) \
  /* armor set Star */ \
  X(Star_Head) X(Star_Body1) X(Star_Body2) X(Star_Body3) \
  X(Star_Uplegleft) X(Star_UplegRight) X(Star_Lowerlegleft) X(Star_LowerlegRight) \
  X(Star_Uphandleft) X(Star_UphandRight) X(Star_LowerHandLeft) X(Star_LowerHandRight) \
  /* armor set China */ \
  X(China_Head) X(China_Body1) X(China_Body2) X(China_Body3) \
  X(China_Lowerlegleft) X(China_LowerlegRight) X(China_Uphandleft) X(China_UphandRight) \
  X(China_LowerHandLeft) X(China_LowerHandRight) \
  /* armor set Tarn */ \
  X(Tarn_Head) X(Tarn_Body1) X(Tarn_Body2) X(Tarn_Body3) \
  X(Tarn_Lowerlegleft) X(Tarn_LowerlegRight) X(Tarn_Uphandleft) X(Tarn_UphandRight) \
  X(Tarn_LowerHandLeft) X(Tarn_LowerHandRight) \
  /* special heads */ \
  X(Xmen_Head_L) X(Xmen_Head_R) X(Speaker_Head_L) X(Speaker_Head_R) \
  X(Camera_Head_L) X(Camera_Head_R) \
  /* armor set WW */ \
  X(WW_Head) X(WW_Body1) X(WW_Body2) X(WW_Body3) \
  X(WW_Uplegleft) X(WW_UplegRight) X(WW_Lowerlegleft) X(WW_LowerlegRight) \
  X(WW_Uphandleft) X(WW_UphandRight) X(WW_LowerHandLeft) X(WW_LowerHandRight) \
  /* armor set Suit */ \
  X(Suit_Head) X(Suit_Body1) X(Suit_Body2) X(Suit_Body3) \
  X(Suit_Uplegleft) X(Suit_UplegRight) X(Suit_Lowerlegleft) X(Suit_LowerlegRight) \
  X(Suit_Uphandleft) X(Suit_UphandRight) X(Suit_LowerHandLeft) X(Suit_LowerHandRight) \
  /* bomb bodies */ \
  X(bomb_Body_L) X(bomb_Body_R) \
  /* dual-gun pieces */ \
  X(m1911_L1) X(m1911_L2) X(m1911_R1) X(m1911_R2) \
  X(m249_L1) X(m249_L2) X(m249_R1) X(m249_R2)
// clang-format on

struct Armor {
#define LIMBCLASH_ARMOR_DECLARE(name) TemplateRef name;
  LIMBCLASH_ARMOR_FIELDS(LIMBCLASH_ARMOR_DECLARE)
#undef LIMBCLASH_ARMOR_DECLARE

  using Field = CatalogueField<Armor, TemplateRef>;
  // The 152 fields by name, in declaration order.
  [[nodiscard]] static std::span<const Field> Fields();
};

// The data asset that holds the armor-piece catalogue.
struct DataArmor {
  Armor data;

  // The game's armor pieces: every reference names the template of its field's name.
  [[nodiscard]] static DataArmor Catalogue();
};

}  // namespace game
