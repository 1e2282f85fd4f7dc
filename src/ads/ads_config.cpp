/*
 * Turns the JSON ad settings into one AdsConfig that the ad code reads through AdsSettings.
 * ReadAdsConfig follows one key path per text field with TextAt, which logs an entry it cannot use
 * and gives an empty string, so callers get a whole struct rather than an error. The unit ids are
 * also checked for their form, which warns but rejects nothing. AdsSettings reads the file on its
 * first call and returns that same object afterwards, so a later edit of the file is not seen
 * while the game runs.
 */
#include "ads/ads_config.h"

#include <cctype>

#include "core/asset_file.h"
#include "platform/log.h"
#include "platform/sdk/ads_sdk.h"

namespace game {
namespace {

using nlohmann::json;

// The text at `path` ("units", "banner") under `root`, or empty with a log line.
std::string TextAt(const json& root, std::initializer_list<const char*> path) {
  // Walks down by pointer, without copying subtrees, while `where` grows with it: for "units",
  // "banner" the log names "units" if the group is missing and "units.banner" if only the entry
  // is.
  const json* at = &root;
  std::string where;
  for (const char* key : path) {
    where += where.empty() ? key : std::string(".") + key;
    // Both tests guard the lookup below: the const operator[] of nlohmann::json needs an object
    // that holds the key.
    if (!at->is_object() || !at->contains(key)) {
      platform::Log().error("ad settings: {} missing; left empty", where);
      return {};
    }
    at = &(*at)[key];
  }
  // A number or null stops here; get<std::string> would throw on it.
  if (!at->is_string()) {
    platform::Log().error("ad settings: {} is not a text; left empty", where);
    return {};
  }
  return at->get<std::string>();
}

// The id stays in the config either way. A missing entry arrives as an empty text, so it gets this
// warning on top of TextAt's error.
void CheckUnit(const std::string& id, const char* name) {
  if (!IsAdUnitId(id)) {
    platform::Log().warn("ad settings: the {} unit id ({}) is not 16 hexadecimal digits", name,
                         platform::MaskedId(id));
  }
}

}  // namespace

bool IsAdUnitId(const std::string& id) {
  if (id.size() != 16) return false;
  for (char c : id) {
    // The cast matters: std::isxdigit is undefined for a negative char. Upper and lower case both
    // pass.
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

AdsConfig ReadAdsConfig(const std::string& file) {
  AdsConfig config;
  const std::optional<json> parsed = ReadJsonFile(file, "ad settings");
  if (!parsed) return config;
  const json& root = *parsed;
  config.sdkKey = TextAt(root, {"sdkKey"});
  config.bannerUnit = TextAt(root, {"units", "banner"});
  config.interstitialUnit = TextAt(root, {"units", "interstitial"});
  config.rewardedUnit = TextAt(root, {"units", "rewarded"});
  config.appOpenUnit = TextAt(root, {"units", "appOpen"});
  CheckUnit(config.bannerUnit, "banner");
  CheckUnit(config.interstitialUnit, "interstitial");
  CheckUnit(config.rewardedUnit, "rewarded");
  CheckUnit(config.appOpenUnit, "app-open");
  config.revenueSource = TextAt(root, {"revenue", "source"});
  config.revenueCurrency = TextAt(root, {"revenue", "currency"});
  config.impressionEvent = TextAt(root, {"adImpression", "event"});
  // Each test guards the next lookup; a failure at any level gives null and ends in the error
  // branch below.
  const json* names = root.contains("adImpression") && root["adImpression"].is_object() &&
                              root["adImpression"].contains("parameters")
                          ? &root["adImpression"]["parameters"]
                          : nullptr;
  // The names are used by position, so a list of five or seven is dropped whole.
  if (names && names->is_array() && names->size() == config.impressionParameters.size()) {
    for (std::size_t i = 0; i < config.impressionParameters.size(); ++i) {
      // An entry that is not a text leaves its own slot empty, without a log line, and the others
      // keep their places.
      if ((*names)[i].is_string()) config.impressionParameters[i] = (*names)[i].get<std::string>();
    }
  } else {
    platform::Log().error("ad settings: adImpression.parameters wants six names; left empty");
  }
  config.impressionPlatform = TextAt(root, {"adImpression", "platform"});
  config.impressionCurrency = TextAt(root, {"adImpression", "currency"});
  config.userProperty = TextAt(root, {"userProperty"});
  config.interstitialClosedEvent = TextAt(root, {"events", "interstitialClosed"});
  config.rewardEarnedEvent = TextAt(root, {"events", "rewardEarned"});
  config.itemUnlockedEvent = TextAt(root, {"events", "itemUnlocked"});
  config.coinVideoEvent = TextAt(root, {"events", "coinVideo"});
  return config;
}

const AdsConfig& AdsSettings() {
  static const AdsConfig settings = ReadAdsConfig(AssetPath("data/ads.json"));
  return settings;
}

}  // namespace game
