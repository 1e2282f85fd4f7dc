// AdsConfig: the ad settings of assets/data/ads.json: the mediation SDK key, the four ad
// unit ids, the revenue report's source and currency, the ad-impression event's name,
// parameter names and fixed values, the user property, the ad service's two event
// names and the reward pop-ups' two. Read once; a missing or damaged file, or a missing entry, logs one line and leaves
// that setting empty (the ad service then asks the stand-in for nothing it could fill).
// Key and ids are never logged whole.
#pragma once

#include <array>
#include <string>

namespace game {

struct AdsConfig {
  std::string sdkKey;
  std::string bannerUnit;
  std::string interstitialUnit;
  std::string rewardedUnit;
  std::string appOpenUnit;
  std::string revenueSource;    // the attribution record's source
  std::string revenueCurrency;  // the currency of every revenue report
  std::string impressionEvent;  // the ad-impression analytics event
  std::array<std::string, 6> impressionParameters;  // its six parameter names, in order
  std::string impressionPlatform;  // the fixed value of parameter 0
  std::string impressionCurrency;  // the fixed value of parameter 5
  std::string userProperty;        // the sign-up-method user property's value
  std::string interstitialClosedEvent;  // logged when an interstitial closes
  std::string rewardEarnedEvent;        // logged when a rewarded video pays
  std::string itemUnlockedEvent;        // logged when the reward pop-up unlocks items
  std::string coinVideoEvent;           // logged when the coins pop-up pays a video
};

// The settings, read from the asset folder on first use.
[[nodiscard]] const AdsConfig& AdsSettings();

// Reads the settings from `file` (tests give their own); logs what is missing or malformed.
[[nodiscard]] AdsConfig ReadAdsConfig(const std::string& file);

// True for an ad unit id of exactly 16 hexadecimal digits.
[[nodiscard]] bool IsAdUnitId(const std::string& id);

}  // namespace game
