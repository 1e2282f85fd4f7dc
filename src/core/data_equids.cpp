/*
 * Builds the placement catalogue by walking a table generated from its field list.
 */
#include "core/data_equids.h"

#include <string>

namespace game {

std::span<const Equids::Field> Equids::Fields() {
  static constexpr Field kFields[] = {
#define LIMBCLASH_EQUIDS_ENTRY(name) Field{#name, &Equids::name},
      LIMBCLASH_EQUIDS_FIELDS(LIMBCLASH_EQUIDS_ENTRY)
#undef LIMBCLASH_EQUIDS_ENTRY
  };
  return kFields;
}

DataEquids DataEquids::Catalogue() {
  DataEquids catalogue;
  // The field's spelling is the template's name, so stormbreake_R refers to "stormbreake_R".
  for (const auto& field : Equids::Fields()) (catalogue.data.*field.member).SetName(std::string(field.name));
  return catalogue;
}

}  // namespace game
