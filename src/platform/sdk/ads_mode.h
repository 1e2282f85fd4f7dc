// How the simulated ad network answers loads (the executable's --ads flag).
#pragma once

#include <string_view>

namespace platform {

enum class AdsMode {
  Fill,    // a load is ready after its latency (the executable's default)
  NoFill,  // every load fails with the no-fill code (tests' and benchmarks' default)
  Off,     // as no-fill; the game also switches its ads off (RootManager::isShowAds)
};
// "fill", "no-fill", "off"; parsing returns false for anything else.
[[nodiscard]] const char* AdsModeName(AdsMode mode);
[[nodiscard]] bool ParseAdsMode(std::string_view text, AdsMode& mode);

}  // namespace platform
