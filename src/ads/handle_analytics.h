// HandleAnalytics: the app's one door to the analytics SDK, kept across scene loads (its
// base registers the first instance and marks its object persistent; a copy a later scene
// brings removes its own object). At its first frame it asks the SDK to check its
// dependencies; an available answer switches collection on and sets the sign-up-method user
// property. Events are handed to the SDK at once, whether or not the check has answered;
// a failing SDK is logged, never passed on to the caller.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/singleton.h"
#include "platform/sdk/analytics_sdk.h"

namespace game {

class HandleAnalytics : public PersistentSingleton<HandleAnalytics> {
 public:
  // Event names of the app; no code reads them (each caller passes its own).
  static constexpr const char* INTERSTITIAL_ADS = "ads_inter_show";
  static constexpr const char* REWARD_ADS = "ads_reward_show_";
  static constexpr const char* SELECT_ITEM_CHARACTER = "select_item_character";
  static constexpr const char* SELECT_ITEM_STABB = "select_item_stabbing";
  static constexpr const char* SELECT_ITEM_RANGED = "select_item_ranged";
  static constexpr const char* SELECT_ITEM_ARMOR = "select_item_equipment";
  static constexpr const char* SELECT_ITEM_MACHINE = "select_item_machine";
  static constexpr const char* SELECT_ITEM_PET = "select_item_PET";

  // The last check's answer; unavailable until it comes.
  platform::DependencyStatus dependencyStatus = platform::DependencyStatus::UnavailableOther;

  // Starts the dependency check.
  void Start() override;

  // An event with this name and no parameter.
  void LogEventWithString(std::string_view eventName);
  // An event with one numeric parameter; the value is widened to a 64-bit float.
  void LogEventWithFloat(const std::string& eventName, const std::string& parameterName, float value);
  // The SDK's level-start event with the level parameter.
  void LogLevelStart(std::int32_t level);
  // The SDK's level-up event (not a level-end one) with the level parameter.
  void LogLevelEnd(std::int32_t level);
  // Do nothing.
  void LogCurrentScreen(const std::string& screenName, const std::string& screenClass);
  void LogEventParameter(const std::string& eventName, const platform::AnalyticsParameter& parameter);

  void OnCheckDependencies(platform::DependencyStatus status);
  void InitializeAnalytics();

 private:
  // Hands one event to the SDK; a refusal is logged.
  template <class... Args>
  static void Send(const std::string& eventName, Args&&... args);
};

}  // namespace game
