// The armor-set and shield templates: the 34 placed items (`armor_<set>_L` / `_R` and
// `shield_<kind>_L` / `_R`, as in Equids; the Military set is `armor_Miliki_*` and the Persiden
// set `armor_Persion_*`), and the Armor pieces a fighter puts on: every `<Set>_<piece>` of the
// eleven sets (ten pieces for Roman, China and Tarn) and the six held shields `shield_<kind>`.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/item_types.h"

namespace platform {
class Runtime;
}

namespace game {

// Registers every template above with the runtime, and the catalogue picture of each item.
void RegisterArmorTemplates(platform::Runtime& runtime);

// The registered name of a set's or a shield's placed item for a side ("armor_Iron_L").
[[nodiscard]] std::string ArmorItemName(ItemTypeArmor set, bool left);
[[nodiscard]] std::string ShieldItemName(ItemTypeShield kind, bool left);
// The health a set or a shield gives, once, to every body part of the first fighter it touches.
[[nodiscard]] std::int32_t ArmorStrength(ItemTypeArmor set);
[[nodiscard]] std::int32_t ShieldStrength(ItemTypeShield kind);
// The picture (relative to assets/) of an Armor piece or held shield by its catalogue name
// ("Iron_Head", "shield_Roman"); empty for a name this file does not build.
[[nodiscard]] std::string ArmorPiecePicture(std::string_view pieceName);

}  // namespace game
