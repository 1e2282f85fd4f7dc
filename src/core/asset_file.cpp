#include "core/asset_file.h"

#include <fstream>

#include "platform/log.h"

namespace game {

std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& file, std::string_view what) {
  std::ifstream in(file);
  if (!in) {
    platform::Log().error("{} missing: cannot open {}; using an empty catalogue", what, file.string());
    return std::nullopt;
  }
  nlohmann::json parsed = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
  if (parsed.is_discarded()) {
    platform::Log().error("{} damaged: {} is not valid JSON; using an empty catalogue", what, file.string());
    return std::nullopt;
  }
  return parsed;
}

}  // namespace game
