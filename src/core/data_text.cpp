/*
 * Turns a JSON object into a text catalogue, driven by two static field tables that the header's
 * name lists expand into. Load reads the file and hands its text to Parse, which looks up each
 * table row by key and writes through that row's member pointer. A bad entry costs only its own
 * field, while unreadable text or a root that is not an object yields an empty record. Names that
 * are absent or unknown are gathered first and reported together.
 */
#include "core/data_text.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "core/asset_file.h"
#include "platform/log.h"

namespace game {
namespace {

constexpr std::string_view kWhat = "text catalogue";

// Joins the first few names of a list for one log line.
std::string Sample(const std::vector<std::string>& names) {
  constexpr std::size_t kShown = 5;
  std::string joined;
  // Seven names give the first five and then ", ...", while exactly five are listed without the
  // dots.
  for (std::size_t i = 0; i < names.size() && i < kShown; ++i) joined += (i ? ", " : "") + names[i];
  if (names.size() > kShown) joined += ", ...";
  return joined;
}

void ReadText(const nlohmann::json& root, std::string_view key, std::string& out, std::vector<std::string>& missing) {
  const auto it = root.find(key);
  if (it == root.end()) {
    missing.emplace_back(key);
  } else if (!it->is_string()) {
    platform::Log().warn("{}: '{}' is not a text; left empty", kWhat, key);
  } else {
    out = it->get<std::string>();
  }
}

void ReadCoin(const nlohmann::json& root, std::string_view key, std::int32_t& out, std::vector<std::string>& missing) {
  const auto it = root.find(key);
  if (it == root.end()) {
    // The type test must come first, so that the range tests only ever see integers: 2.5 and "30"
    // stop there. The upper bound keeps the conversion below from narrowing a larger number such
    // as 3000000000.
    missing.emplace_back(key);
  } else if (!it->is_number_integer() || *it < 0 || *it > INT32_MAX) {
    platform::Log().warn("{}: '{}' is not a price of 0 coins or more; left at 0", kWhat, key);
  } else {
    out = it->get<std::int32_t>();
  }
}

}  // namespace

std::span<const TextManager::TitleField> TextManager::Titles() {
  static constexpr TitleField kTitles[] = {
#define LIMBCLASH_TEXT_TITLE_ENTRY(name) TitleField{#name, &TextManager::name},
      LIMBCLASH_TEXT_TITLES(LIMBCLASH_TEXT_TITLE_ENTRY)
#undef LIMBCLASH_TEXT_TITLE_ENTRY
  };
  return kTitles;
}

std::span<const TextManager::ItemField> TextManager::Items() {
  // Each item word expands to one row: knife gives the keys "knife" and "knife_coin" with pointers
  // to the two members of those names, so keys and fields cannot drift apart.
  static constexpr ItemField kItems[] = {
#define LIMBCLASH_TEXT_ITEM_ENTRY(name) ItemField{#name, #name "_coin", &TextManager::name, &TextManager::name##_coin},
      LIMBCLASH_TEXT_ITEMS(LIMBCLASH_TEXT_ITEM_ENTRY)
#undef LIMBCLASH_TEXT_ITEM_ENTRY
  };
  return kItems;
}

DataText DataText::Load(const std::filesystem::path& file) {
  const auto text = ReadAssetText(file, kWhat);
  return text ? Parse(*text, file.string()) : DataText{};
}

DataText DataText::Parse(std::string_view text, std::string_view source) {
  DataText asset;
  const auto root = ParseJsonText(text, source, kWhat);
  if (!root) return asset;
  if (!root->is_object()) {
    platform::Log().error("{} damaged: {} is not a JSON object; using an empty catalogue", kWhat, source);
    return asset;
  }

  std::vector<std::string> missing;
  std::set<std::string, std::less<>> known;
  for (const auto& title : TextManager::Titles()) {
    ReadText(*root, title.name, asset.text.*title.member, missing);
    known.emplace(title.name);
  }
  for (const auto& item : TextManager::Items()) {
    ReadText(*root, item.name, asset.text.*item.text, missing);
    ReadCoin(*root, item.coinName, asset.text.*item.coin, missing);
    // Both keys of an item count as known even when absent or mistyped, so the check for stray
    // keys below reports only names outside the tables.
    known.emplace(item.name);
    known.emplace(item.coinName);
  }
  if (!missing.empty()) {
    platform::Log().warn("{}: {} lacks {} entries ({}); they stay empty", kWhat, source, missing.size(),
                         Sample(missing));
  }

  // A key that names no field is most likely a misspelt one.
  std::vector<std::string> unknown;
  for (const auto& [key, value] : root->items()) {
    if (!known.contains(key)) unknown.push_back(key);
  }
  if (!unknown.empty()) {
    platform::Log().warn("{}: {} has {} entries that name no field ({}); ignored", kWhat, source,
                         unknown.size(), Sample(unknown));
  }
  return asset;
}

DataText DataText::Load() { return Load(AssetPath("data/text.json")); }

}  // namespace game
