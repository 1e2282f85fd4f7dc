// The game's data files: where they lie and how they are read. Every reader logs a clear
// line and falls back to an empty value when a file is missing or damaged; none throws.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/asset_dir.h"

namespace game {

// A path under the asset folder ("data/text.json" -> <assets>/data/text.json).
using platform::AssetPath;

// The parsed JSON of `file`, or nothing (logged) when it is missing or not valid JSON.
// `what` names the catalogue in the log line ("text catalogue").
[[nodiscard]] std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& file, std::string_view what);

// The two steps of ReadJsonFile: the file's bytes, or nothing (logged) when it cannot be
// opened; then the parsed JSON of `text`, or nothing (logged, naming `source`) when the text
// is not valid JSON.
[[nodiscard]] std::optional<std::string> ReadAssetText(const std::filesystem::path& file, std::string_view what);
[[nodiscard]] std::optional<nlohmann::json> ParseJsonText(std::string_view text, std::string_view source,
                                                          std::string_view what);

}  // namespace game
