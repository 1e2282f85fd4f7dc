/*
 * Generates a table from the skin's field list and writes a sprite path into each field.
 */
#include "core/data_magic.h"

namespace game {

std::span<const Magic::Field> Magic::Fields() {
  static constexpr Field kFields[] = {
#define LIMBCLASH_MAGIC_ENTRY(name) Field{#name, &Magic::name},
      LIMBCLASH_MAGIC_FIELDS(LIMBCLASH_MAGIC_ENTRY)
#undef LIMBCLASH_MAGIC_ENTRY
  };
  return kFields;
}

Data_Magic Data_Magic::Skin(std::string_view skin) {
  Data_Magic asset;
  for (const auto& field : Magic::Fields()) {
    // Skin "bone" gives Head_L the path "sprites/skins/bone/Head_L.svg"; the skin name is not
    // checked.
    asset.data.*field.member = "sprites/skins/" + std::string(skin) + "/" + std::string(field.name) + ".svg";
  }
  return asset;
}

}  // namespace game
