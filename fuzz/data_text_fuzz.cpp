// The text catalogue: any bytes as text.json.
#include <cstdint>
#include <string_view>

#include "core/data_text.h"
#include "fuzz_quiet.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz_support::QuietLog();
  const game::DataText asset =
      game::DataText::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz input");
  // Every price read is one a placement may charge: never negative.
  for (const auto& item : game::TextManager::Items()) {
    if (asset.text.*item.coin < 0) __builtin_trap();
  }
  return 0;
}
