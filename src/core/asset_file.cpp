/*
 * Loads a file whole into a string and parses it as JSON, handing failure up as an empty optional.
 * ReadJsonFile chains the two steps; the step that fails does the logging, so one failure gives
 * one log line.
 */
#include "core/asset_file.h"

#include <fstream>
#include <sstream>

#include "platform/log.h"

namespace game {

std::optional<std::string> ReadAssetText(const std::filesystem::path& file, std::string_view what) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    platform::Log().error("{} missing: cannot open {}; using an empty catalogue", what, file.string());
    return std::nullopt;
  }
  // An empty file yields an empty string here, which ParseJsonText then rejects.
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::optional<nlohmann::json> ParseJsonText(std::string_view text, std::string_view source, std::string_view what) {
  nlohmann::json parsed = nlohmann::json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
  // With exceptions off, a syntax error arrives as a discarded value; a JSON null is valid and
  // passes.
  if (parsed.is_discarded()) {
    platform::Log().error("{} damaged: {} is not valid JSON; using an empty catalogue", what, source);
    return std::nullopt;
  }
  return parsed;
}

std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& file, std::string_view what) {
  const auto text = ReadAssetText(file, what);
  if (!text) return std::nullopt;
  return ParseJsonText(*text, file.string(), what);
}

}  // namespace game
