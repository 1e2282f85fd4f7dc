/*
 * Expands the armor field list into a table of names and members, then names each reference from
 * it.
 */
#include "core/data_armor.h"

#include <string>

namespace game {

std::span<const Armor::Field> Armor::Fields() {
  // Static, because the returned span points into it after the call.
  static constexpr Field kFields[] = {
#define LIMBCLASH_ARMOR_ENTRY(name) Field{#name, &Armor::name},
      LIMBCLASH_ARMOR_FIELDS(LIMBCLASH_ARMOR_ENTRY)
#undef LIMBCLASH_ARMOR_ENTRY
  };
  return kFields;
}

DataArmor DataArmor::Catalogue() {
  DataArmor catalogue;
  for (const auto& field : Armor::Fields()) (catalogue.data.*field.member).SetName(std::string(field.name));
  return catalogue;
}

}  // namespace game
