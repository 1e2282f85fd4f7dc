// TextManager: the text catalogue: seven category titles, then per item its display name
// `<item>` and its coin price `<item>_coin` (the campaign charges it when the item is placed);
// 197 fields. The item words are this record's own and differ in places from the Equids words
// (`Wooden`, `javalin`, `magicStaff`, `machineGun`, `cerber`, `dua_sword`, `dua_ruyi`,
// `a_military`, `p_Woft`); the item buttons pair each item's templates with its text fields.
// Four button pairs cross on purpose: the power pan shows `Mace`, the mace `chainMace`, the WW
// armor `a_suit` and the suit `a_ww`, so the texts under those fields name the item whose
// button shows them.
//
// The values come from assets/data/text.json, keyed by the field names.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "core/catalogue_field.h"

namespace game {

// The category titles in declaration order. The gameplay panel reads the first six;
// `machine` titles both pages of machines and bombs.
#define LIMBCLASH_TEXT_TITLES(X) X(character) X(stabbing) X(ranged) X(equipment) X(machine) X(pet) X(magic)

// The 95 item words in declaration order (the one list of the names).
// clang-format off
#define LIMBCLASH_TEXT_ITEMS(X) \
  /* fighters */ \
  X(ragdoll) X(android) X(bamboo) X(bone) \
  /* melee weapons */ \
  X(Wooden) X(knife) X(sword) X(axe) X(pike) X(chainSword) \
  X(hammer) X(scissors) X(chainMace) X(shovel) X(chainSaw) X(Mace) \
  X(lightRed) X(lightBlue) X(Arbiter) X(stormbreaker) X(cerber) X(dua_sword) \
  X(dua_ruyi) X(pollase) X(pollase2) X(yamato) X(ice) X(blade) \
  /* ranged weapons */ \
  X(bow) X(cross) X(stone) X(ninja) X(javalin) X(hatchet) \
  X(magicStaff) X(pistol) X(shotgun) X(shotgunAuto) X(rifle) X(sniper) \
  X(machineGun) X(rocket) X(tesla) X(flame) X(sonic) X(xm25) \
  X(bzk) X(revoler) X(m1911) X(m249) X(bookMagic) \
  /* armor sets */ \
  X(a_leather) X(a_iron) X(a_samurai) X(a_roman) X(a_persian) X(a_military) \
  X(a_star) X(a_tarn) X(a_china) \
  /* shields */ \
  X(s_wooden) X(s_iron) X(s_roman) X(s_magic) X(s_police) X(s_power) \
  /* armor sets, continued */ \
  X(a_ww) X(a_suit) \
  /* war machines, mines and traps */ \
  X(m_trap) X(m_landmine) X(m_ballista) X(m_trebuchet) X(m_canon) X(m_hwacha) \
  X(m_panzer) X(m_Terminator) X(m_dragon) X(m_drone) X(m_robot) \
  /* mounts */ \
  X(p_Horse) X(p_Camel) X(p_Ducati) X(p_Woft) X(p_Elephants) X(p_Saber) \
  X(p_Eagle) \
  /* creatures */ \
  X(m_toilet1) X(m_toilet3) \
  /* special heads, throwables and bomb */ \
  X(x_Blast) X(x_Speaker) X(x_Camera) X(x_Grenade) X(x_Moloto) X(x_Bomb) \
  /* claymore */ \
  X(m_clay)
// clang-format on

struct TextManager {
#define LIMBCLASH_TEXT_DECLARE_TITLE(name) std::string name;
#define LIMBCLASH_TEXT_DECLARE_ITEM(name) \
  std::string name;                      \
  std::int32_t name##_coin = 0;
  LIMBCLASH_TEXT_TITLES(LIMBCLASH_TEXT_DECLARE_TITLE)
  LIMBCLASH_TEXT_ITEMS(LIMBCLASH_TEXT_DECLARE_ITEM)
#undef LIMBCLASH_TEXT_DECLARE_TITLE
#undef LIMBCLASH_TEXT_DECLARE_ITEM

  using TitleField = CatalogueField<TextManager, std::string>;
  // One item: its name field and its price field (`<name>_coin`).
  struct ItemField {
    std::string_view name;        // the name field's name ("knife")
    std::string_view coinName;    // the price field's name ("knife_coin")
    std::string TextManager::*text;
    std::int32_t TextManager::*coin;
  };
  // The 7 titles and the 95 items, in declaration order.
  [[nodiscard]] static std::span<const TitleField> Titles();
  [[nodiscard]] static std::span<const ItemField> Items();
};

// The data asset that holds the text catalogue.
struct DataText {
  TextManager text;

  // Reads a text catalogue file (a JSON object keyed by the field names). A missing or damaged
  // file logs one line and gives an empty record; a missing, mistyped or negative entry logs
  // and keeps its empty text or price 0.
  [[nodiscard]] static DataText Load(const std::filesystem::path& file);
  // The same from the file's text; `source` names it in the log lines.
  [[nodiscard]] static DataText Parse(std::string_view text, std::string_view source);
  // The game's own catalogue, assets/data/text.json.
  [[nodiscard]] static DataText Load();
};

}  // namespace game
