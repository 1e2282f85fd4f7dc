// AdsManager: start-up and the interstitial (rewarded videos in ads_rewarded.cpp; banner,
// resume-app ad and revenue in ads_banner_revenue.cpp).
#include "ads/ads_manager.h"

#include <utility>

#include "ads/ads_config.h"
#include "ads/handle_analytics.h"
#include "core/interstitial_capping.h"
#include "core/root_manager.h"
#include "platform/device/device.h"
#include "platform/log.h"
#include "platform/sdk/ads_sdk.h"
#include "platform/ui/button.h"

namespace game {

using platform::AdsSdk;

// ---------------------------------------------------------------- the rewarded callback

VideoRewardCallback::VideoRewardCallback(platform::Component& caller, std::function<void(bool)> call)
    : caller_(&caller), call_(std::move(call)) {}

void VideoRewardCallback::operator()(bool rewarded) const {
  // Drops both an empty callback and one whose component is gone; calling an empty std::function
  // would throw.
  if (!Pending()) return;
  const std::function<void(bool)> call = call_;  // the call may replace this callback
  call(rewarded);
}

// ---------------------------------------------------------------- ids and helpers

const std::string& AdsManager::Id_banner() { return AdsSettings().bannerUnit; }
const std::string& AdsManager::Id_Instertitial() { return AdsSettings().interstitialUnit; }
const std::string& AdsManager::Id_VideoReward() { return AdsSettings().rewardedUnit; }
const std::string& AdsManager::Id_AOA() { return AdsSettings().appOpenUnit; }

void AdsManager::SetShown(const platform::Ref<platform::Object>& overlay, bool shown) {
  if (platform::Object* live = overlay.Get()) live->SetActive(shown);
}

void AdsManager::LogAnalytics(const std::string& eventName) {
  if (HandleAnalytics* analytics = HandleAnalytics::Instance()) analytics->LogEventWithString(eventName);
}

// Ads are on only while a switchboard says so; without one (a test scene) they count as off.
bool AdsManager::AdsOn() {
  const RootManager* root = RootManager::Instance();
  return root && root->isShowAds;
}

void AdsManager::SetShowAoA(bool on) {
  if (RootManager* root = RootManager::Instance()) root->isShowAoA = on;
}

// ---------------------------------------------------------------- start-up

void AdsManager::Start() {
  countLoadIntertitical = 0;
  AdsSdk* sdk = AdsSdk::Current();
  if (!sdk) {
    platform::Log().warn("ads: no ad SDK; the ad service stays idle");
  } else {
    // Subscribing comes before InitializeSdk, so the report that triggers the whole set-up cannot
    // be missed, and the key is in place before the SDK starts.
    sdk->initialized.Subscribe(this, &AdsManager::OnSdkInitialized);
    sdk->SetSdkKey(SdkKey);
    sdk->InitializeSdk();
  }
  // Bound outside the SDK branch, so the loading overlay can be closed even when no SDK was found.
  if (platform::Button* close = btn_X_ads.Get()) close->onClick.Bind(this, &AdsManager::OnClickCloseLoadingAds);
}

void AdsManager::OnSdkInitialized(const platform::SdkConfiguration& configuration) {
  (void)configuration;
  // Two managers start the one SDK: a second report must not register every handler again,
  // or each event would run twice.
  if (sdkSetUp_) return;
  // Set before the three set-up calls, so a report that arrives while they run is turned away too.
  sdkSetUp_ = true;
  platform::Log().info("ads: ad service ready");
  // Each of these registers its handlers first and then creates its banner or asks for its first
  // ad, so early results are heard.
  InitializeBanner();
  InitializeInterstitial();
  InitializeRewardedAds();
}

void AdsManager::OnAppFocus(bool focused) {
  if (focused && platform::Device::PlatformName() == "android") {
    platform::Log().error("ads: the app got focus back");
  }
}

// ---------------------------------------------------------------- interstitial

void AdsManager::InitializeInterstitial() {
  AdsSdk* sdk = AdsSdk::Current();
  if (!sdk) return;
  sdk->interstitial.loaded.Subscribe(this, &AdsManager::OnInterstitialLoaded);
  sdk->interstitial.loadFailed.Subscribe(this, &AdsManager::OnInterstitialLoadFailed);
  sdk->interstitial.displayFailed.Subscribe(this, &AdsManager::OnInterstitialDisplayFailed);
  sdk->interstitial.hidden.Subscribe(this, &AdsManager::OnInterstitialHidden);
  sdk->interstitial.revenuePaid.Subscribe(this, &AdsManager::OnInterstitialRevenuePaid);
  RequestInterstitial();
}

void AdsManager::RequestInterstitial() {
  if (AdsSdk* sdk = AdsSdk::Current()) sdk->LoadInterstitial(Id_Instertitial());
}

void AdsManager::LoadInter() { RequestInterstitial(); }

void AdsManager::showIntertital() {
  if (!AdsOn()) return;
  AdsSdk* sdk = AdsSdk::Current();
  if (!sdk) return;
  // Readiness is tested before the capping, so a call the capping would refuse still gets a load
  // under way when no ad is ready.
  if (!sdk->IsInterstitialReady(Id_Instertitial())) {
    RequestInterstitial();
    return;
  }
  // No null test is needed: AdsOn returned true above, which it does only when a RootManager
  // exists.
  const RootManager* root = RootManager::Instance();
  if (!root->isCapInter) return;
  // Keeps the app-open ad off while the interstitial is up; OnInterstitialHidden switches it on
  // again.
  SetShowAoA(false);
  sdk->ShowInterstitial(Id_Instertitial());
}

// A successful load ends the run of failures, which gives the next failure its one retry back.
void AdsManager::OnInterstitialLoaded(const std::string&, const platform::AdInfo&) { countLoadIntertitical = 0; }

void AdsManager::OnInterstitialLoadFailed(const std::string&, const platform::AdErrorInfo&) {
  ++countLoadIntertitical;
  // One automatic retry per run of failures: the first makes the count 1 and loads again, the
  // second makes it 2 and stops. If showIntertital or LoadInter then asks and that load fails as
  // well, the count is 3 and there is still no retry, until a load succeeds.
  if (countLoadIntertitical <= 1) RequestInterstitial();
}

void AdsManager::OnInterstitialDisplayFailed(const std::string&, const platform::AdErrorInfo&,
                                             const platform::AdInfo&) {
  // Not reloaded, isShowAoA stays off; only a resume-app overlay waiting on it comes down.
  CompleteResumeApp();
}

void AdsManager::OnInterstitialHidden(const std::string&, const platform::AdInfo&) {
  // A resume-app interstitial can close outside the gameplay scene: no capping there.
  if (IInterstitialCapping* capping = IInterstitialCapping::Find(GetRuntime())) capping->CappingInter();
  // Runs for both kinds of interstitial. It undoes the switch-off in showIntertital;
  // showIntertitialFocus never switches the app-open ad off, so after a resume-app ad it only
  // confirms the setting.
  SetShowAoA(true);
  LogAnalytics(AdsSettings().interstitialClosedEvent);
  // After an ordinary interstitial no completion is kept and this does nothing; after a resume-app
  // one it hides the overlay.
  CompleteResumeApp();
}

void AdsManager::OnInterstitialRevenuePaid(const std::string&, const platform::AdInfo& info) {
  // Same pair and order as for the banner: the attribution record, then the analytics event.
  TrackAdRevenue(info);
  Analytics_SendEvent_ViewAds(info);
}

void AdsManager::CompleteResumeApp() {
  if (!_completeResumeApp) return;
  // The completion is moved out and the member emptied before the call, so it runs once, and one
  // stored during the call is not wiped afterwards. The explicit nullptr is needed because a
  // moved-from std::function is left in an unspecified state.
  const std::function<void()> complete = std::move(_completeResumeApp);
  _completeResumeApp = nullptr;
  complete();
}

}  // namespace game
