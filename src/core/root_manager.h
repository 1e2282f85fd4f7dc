// RootManager: the switchboard kept for the life of the app. It sits on an object of the
// splash scene, registers in its wake step (marking the object persistent; no Init), and a
// copy that a later scene brings along removes its own object.
//
// Its switches are not stored: each run starts from the values configured on the splash
// scene's object. Readers find it through `RootManager::Instance()`, which reads nullptr
// when the splash scene never ran (tests, or the gameplay scene started directly), so every
// reader tests it first:
//   if (const RootManager* root = RootManager::Instance(); root && root->isCampaigns) ...
#pragma once

#include <string>

#include "core/singleton.h"

namespace platform {
class Object;
class Runtime;
}  // namespace platform

namespace game {

class RootManager : public PersistentSingleton<RootManager> {
 public:
  // Configured on the splash scene's object; the values here apply before that.
  bool isShowAds = false;       // ads may be shown at all
  bool isCapInter = false;      // an interstitial may be shown now
  bool isShowAoA = false;       // an app-open ad may be shown now
  bool isTestNotifile = false;  // the notification planner adds one test notification
  bool isInapp = false;         // no meaning in the game
  std::string version = "0.1";  // the app's version with every versionCut removed (set at start)
  bool isCampaigns = false;     // true: campaign mode; false: sandbox mode
  bool InNewVersion = false;    // the stored new-version flag, read at start

  // Removed from the app's version text at start ("0.1.0" becomes "010"); empty removes nothing.
  std::string versionCut = ".";

  // Key suffix of the stored new-version flag and of SetData's writes.
  static constexpr const char* kSuffix = "root";

  void Start() override;

  // Sets Coin, RemoveAds, Tutorial, LevelCurrent, LevelUnlock and the reset-only value back
  // to 0, each saved at once; Sound, Music, TextNew, MapIndex and the spares stay.
  void ResetData();
  // Stores `value` under `key` with this switchboard's suffix (saved at once); read back
  // with PrefsManager::GetInt(key, fallback, RootManager::kSuffix).
  void SetData(const std::string& key, int value);

  // `text` with every occurrence of `cut` removed (an empty cut removes nothing).
  [[nodiscard]] static std::string RemoveAll(std::string text, const std::string& cut);
};

// The switchboard's object, "RootManager", with the switches the splash scene sets for this
// build (ads may show unless the ad stand-in runs with --ads off, the app-open ad may show,
// no test notification). It keeps itself across scene loads; made while
// one is registered, the copy removes its own object.
platform::Object* CreateRootManager(platform::Runtime& runtime);

// Sandbox mode as the switchboard says it; false in campaign mode and while no
// switchboard exists (a mode-dependent step then does nothing).
[[nodiscard]] inline bool IsSandboxMode() {
  const RootManager* root = RootManager::Instance();
  return root && !root->isCampaigns;
}

}  // namespace game
