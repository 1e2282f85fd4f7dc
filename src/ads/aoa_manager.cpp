/*
 * Runs a load-ahead cycle for the app-open ad: the SDK's initialised event leads to the first
 * load, each dismissal leads to the next, and showing uses only what is already loaded. The SDK is
 * looked up again at every step, and a missing one ends that step quietly.
 */
#include "ads/aoa_manager.h"

#include "ads/ads_config.h"
#include "core/game_data.h"
#include "core/root_manager.h"
#include "platform/log.h"
#include "platform/sdk/ads_sdk.h"

namespace game {

using platform::AdsSdk;

const std::string& AOAManager::AppOpenAdUnitId() { return AdsSettings().appOpenUnit; }

void AOAManager::Start() {
  AdsSdk* sdk = AdsSdk::Current();
  if (!sdk) return;
  // Subscribed before InitializeSdk, so a report raised during that call still reaches the
  // handler.
  sdk->initialized.Subscribe(this, &AOAManager::OnSdkInitialized);
  sdk->SetSdkKey(SdkKey);
  sdk->InitializeSdk();
}

void AOAManager::OnSdkInitialized(const platform::SdkConfiguration&) {
  // The ad service starts the same SDK: a second report must not subscribe again.
  if (sdkSetUp_) return;
  sdkSetUp_ = true;
  if (AdsSdk* sdk = AdsSdk::Current()) sdk->appOpen.hidden.Subscribe(this, &AOAManager::OnAppOpenDismissedEvent);
  RequestAppOpenAd();
}

void AOAManager::OnAppOpenDismissedEvent(const std::string&, const platform::AdInfo&) { RequestAppOpenAd(); }

void AOAManager::OnAppPause(bool paused) {
  if (!paused) ShowAdIfReady();
}

void AOAManager::RequestAppOpenAd() {
  if (AdsSdk* sdk = AdsSdk::Current()) sdk->LoadAppOpenAd(AppOpenAdUnitId());
}

void AOAManager::ShowAdIfReady() {
  if (GameData::RemoveAds() != 0) return;
  const RootManager* root = RootManager::Instance();
  if (!root || !root->isShowAds) return;
  AdsSdk* sdk = AdsSdk::Current();
  if (!sdk) return;
  if (!sdk->IsAppOpenAdReady(AppOpenAdUnitId())) {
    // The ad asked for here serves a later call; this one ends without showing.
    RequestAppOpenAd();
    return;
  }
  // Tested last, so the request above still goes out while isShowAoA is false.
  if (root->isShowAoA) sdk->ShowAppOpenAd(AppOpenAdUnitId());
}

void AOAManager::GameActive() {
  for (const platform::Ref<platform::Object>& entry : obj) {
    if (platform::Object* live = entry.Get()) live->SetActive(true);
  }
}

}  // namespace game
