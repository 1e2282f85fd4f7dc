#include "core/root_manager.h"

#include "core/game_data.h"
#include "core/prefs_manager.h"
#include "platform/device/device.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"
#include "platform/sdk/ads_sdk.h"

namespace game {

void RootManager::Start() {
  version = RemoveAll(platform::Device::AppVersion(), versionCut);
  InNewVersion = PrefsManager::GetBool(PrefsManager::KEY_NEWVERSION, false, kSuffix);
}

void RootManager::ResetData() {
  // The fixed order: each write is saved before the next.
  GameData::SetResetOnlyValue(0);
  GameData::SetCoin(0);
  GameData::SetRemoveAds(0);
  GameData::SetTutorial(0);
  GameData::SetLevelCurrent(0);
  GameData::SetLevelUnlock(0);
}

void RootManager::SetData(const std::string& key, int value) { PrefsManager::SetInt(key, value, kSuffix); }

std::string RootManager::RemoveAll(std::string text, const std::string& cut) {
  if (cut.empty()) return text;
  std::string out;
  out.reserve(text.size());
  std::size_t from = 0;
  for (std::size_t at = text.find(cut); at != std::string::npos; at = text.find(cut, from)) {
    out.append(text, from, at - from);
    from = at + cut.size();
  }
  out.append(text, from, std::string::npos);
  return out;
}

namespace {

// The switchboard as the splash scene configures it for this build.
struct RootSwitches {
  bool isShowAds = true;        // the ad stand-ins may show (off with --ads off)
  bool isShowAoA = true;        // an app-open ad may show until another full-screen ad is in play
  bool isTestNotifile = false;  // no test notification in a player's build
};

}  // namespace

platform::Object* CreateRootManager(platform::Runtime& runtime) {
  const RootSwitches switches;
  platform::Object* holder = runtime.CreateObject("RootManager");
  auto* root = holder->Add<RootManager>();
  const platform::AdsSdk* ads = runtime.GetService<platform::AdsSdk>();
  root->isShowAds = switches.isShowAds && !(ads && ads->Mode() == platform::AdsMode::Off);
  root->isShowAoA = switches.isShowAoA;
  root->isTestNotifile = switches.isTestNotifile;
  return holder;
}

}  // namespace game
