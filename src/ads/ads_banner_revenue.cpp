// AdsManager: the banner (created when the SDK starts, never shown), the resume-app ad (an
// interstitial behind a short overlay; nothing starts it yet) and the revenue reports of
// every paid impression: one attribution record, then one ad-impression analytics event.
#include <exception>
#include <utility>
#include <vector>

#include "ads/ads_config.h"
#include "ads/ads_manager.h"
#include "core/game_data.h"
#include "core/prefs_manager.h"
#include "core/root_manager.h"
#include "platform/log.h"
#include "platform/sdk/ads_sdk.h"
#include "platform/sdk/analytics_sdk.h"
#include "platform/sdk/attribution_sdk.h"

namespace game {

using platform::AdsSdk;

// ---------------------------------------------------------------- banner

void AdsManager::InitializeBanner() {
  // OnSdkInitialized calls this once, behind its sdkSetUp_ check, so each banner handler is
  // registered a single time.
  AdsSdk* sdk = AdsSdk::Current();
  if (!sdk) return;
  // The handlers go in before CreateBanner, so a load result reported as soon as the banner exists
  // already finds them.
  sdk->banner.loaded.Subscribe(this, &AdsManager::OnBannerLoaded);
  sdk->banner.loadFailed.Subscribe(this, &AdsManager::OnBannerLoadFailed);
  sdk->banner.clicked.Subscribe(this, &AdsManager::OnBannerClicked);
  sdk->banner.revenuePaid.Subscribe(this, &AdsManager::OnBannerRevenuePaid);
  sdk->CreateBanner(Id_banner(), platform::BannerPosition::BottomCenter);
  sdk->SetBannerBackgroundColor(Id_banner(), platform::Color{0, 0, 0, 1});
}

// Does nothing with ads off, which includes the case of no RootManager, or without an SDK.
void AdsManager::HideBanner() {
  if (!AdsOn()) return;
  if (AdsSdk* sdk = AdsSdk::Current()) sdk->HideBanner(Id_banner());
}

void AdsManager::showBanner() {
  // The banner is never put on screen: with ads allowed and no connection it is hidden.
  if (GameData::RemoveAds() != 0 || !AdsOn() || PrefsManager::IsInternetAvailable()) return;
  if (AdsSdk* sdk = AdsSdk::Current()) sdk->HideBanner(Id_banner());
}

void AdsManager::OnBannerLoaded(const std::string&, const platform::AdInfo&) {
  platform::Log().info("ads: banner loaded");
}

void AdsManager::OnBannerLoadFailed(const std::string&, const platform::AdErrorInfo& error) {
  platform::Log().info("ads: banner did not load: {}", platform::AdErrorCodeName(error.code));
}

void AdsManager::OnBannerClicked(const std::string&, const platform::AdInfo&) {
  platform::Log().info("ads: banner clicked");
}

void AdsManager::OnBannerRevenuePaid(const std::string&, const platform::AdInfo& info) {
  platform::Log().info("ads: banner revenue");
  // Attribution goes first: the analytics step can fail on its own without costing the impression
  // its record.
  TrackAdRevenue(info);
  Analytics_SendEvent_ViewAds(info);
}

// ---------------------------------------------------------------- resume-app ad

void AdsManager::showIntertitialFocus() {
  // The overlay comes down first, so the offline and not-ready paths leave none on screen; it goes
  // up again only when an interstitial is ready.
  SetShown(loadAd_ResumeApp, false);
  if (!PrefsManager::IsInternetAvailable()) return;
  platform::Log().info("ads: resume-app ad asked for");
  const AdsSdk* sdk = AdsSdk::Current();
  if (sdk && sdk->IsInterstitialReady(Id_Instertitial())) {
    // A second call during the wait replaces the first one; otherwise both routines would reach
    // their own show.
    if (Running(loadingResumeApp)) StopRoutine(loadingResumeApp);
    SetShown(loadAd_ResumeApp, true);
    loadingResumeApp = StartRoutine(LoadingResumeApp([this] { HideLoadingResumeApp(); }));
    return;
  }
  // This call shows nothing: the load it asks for can only serve a later call.
  platform::Log().info("ads: no interstitial for the resume-app ad; one asked for");
  RequestInterstitial();
}

// The completion is taken by value, so it lives in the coroutine's own frame across the wait. It
// moves to _completeResumeApp only when an ad is shown, and CompleteResumeApp runs it from there.
platform::Routine AdsManager::LoadingResumeApp(std::function<void()> completion) {
  co_await platform::Wait(kResumeAppWait);
  // The SDK and its readiness are looked up again after the wait, because what
  // showIntertitialFocus saw half a second earlier may no longer hold.
  AdsSdk* sdk = AdsSdk::Current();
  if (sdk && sdk->IsInterstitialReady(Id_Instertitial())) {
    sdk->ShowInterstitial(Id_Instertitial());
    // Run when the interstitial closes or fails to display (the overlay comes down then).
    _completeResumeApp = std::move(completion);
  } else {
    // With no show there is no hidden or display-failed event to bring the overlay down, so it is
    // done here and the completion is dropped.
    SetShown(loadAd_ResumeApp, false);
  }
}

void AdsManager::HideLoadingResumeApp() { SetShown(loadAd_ResumeApp, false); }

// ---------------------------------------------------------------- revenue

void AdsManager::TrackAdRevenue(const platform::AdInfo& info) {
  // Shared by the banner, interstitial and rewarded handlers. Without an attribution SDK the
  // impression goes unrecorded there, and the analytics event is still tried.
  platform::AttributionSdk* attribution = platform::AttributionSdk::Current();
  if (!attribution) return;
  const AdsConfig& settings = AdsSettings();
  platform::AdRevenueRecord record(settings.revenueSource);
  // The amount comes from the impression, the currency from the settings; a currency missing from
  // the settings is passed on as an empty text.
  record.SetRevenue(info.revenue, settings.revenueCurrency);
  record.SetAdRevenueNetwork(info.networkName);
  record.SetAdRevenueUnit(info.adUnitIdentifier);
  record.SetAdRevenuePlacement(info.placement);
  attribution->TrackAdRevenue(record);
}

void AdsManager::Analytics_SendEvent_ViewAds(const platform::AdInfo& info) {
  platform::AnalyticsSdk* analytics = platform::AnalyticsSdk::Current();
  if (!analytics) return;
  const AdsConfig& settings = AdsSettings();
  // Names are matched to values by position: 0 and 5 take the fixed platform and currency from the
  // settings, 1 to 4 the network, unit, format and revenue of this impression. The array has six
  // slots whatever the file held, so names[5] exists even when nothing could be read.
  const auto& names = settings.impressionParameters;
  const std::vector<platform::AnalyticsParameter> parameters{
      {names[0], settings.impressionPlatform}, {names[1], info.networkName}, {names[2], info.adUnitIdentifier},
      {names[3], info.adFormat},               {names[4], info.revenue},     {names[5], settings.impressionCurrency},
  };
  // This runs inside an SDK event handler, so a failed event is caught here rather than thrown
  // back through the SDK's callback.
  try {
    analytics->LogEvent(settings.impressionEvent, parameters);
  } catch (const platform::AnalyticsError& error) {
    // Dropped: the attribution report went out already and does not depend on it.
    platform::Log().debug("ads: ad-impression event dropped: {}", error.what);
  } catch (const std::exception& error) {
    // AnalyticsError keeps its text in a field and std::exception gives it through a function,
    // hence two handlers with the same outcome.
    platform::Log().debug("ads: ad-impression event dropped: {}", error.what());
  }
}

}  // namespace game
