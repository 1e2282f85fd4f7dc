// AdsManager: the ad service, kept across scene loads (a copy a later scene brings removes
// its own object). At its first frame it starts the ad mediation SDK with its key; once the
// SDK reports it initialised, it sets up the banner, the interstitial and the rewarded
// video. The gameplay scene asks it for interstitials (showIntertital) and the reward
// pop-ups for rewarded videos (ShowVideoReward); every paid impression is reported to the
// attribution and the analytics SDKs. RootManager::isShowAoA couples it with the app-open
// ad: off while an interstitial or a rewarded video is in play, on again when it closes.
//
// Its unit ids and key come from the ad settings (assets/data/ads.json).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/singleton.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"
#include "platform/scene/routine.h"

namespace platform {
class AdsSdk;
class Button;
struct AdErrorInfo;
struct AdInfo;
struct AdReward;
struct SdkConfiguration;
}  // namespace platform

namespace game {

// The result callback of a rewarded request, bound to the component that asked: once that
// component is destroyed (a pop-up gone while its video was pending), it is never called.
class VideoRewardCallback {
 public:
  VideoRewardCallback() = default;
  VideoRewardCallback(platform::Component& caller, std::function<void(bool)> call);
  // caller->method(rewarded), while the caller lives.
  template <class T>
  VideoRewardCallback(T* caller, void (T::*method)(bool))
      : VideoRewardCallback(*caller, [caller, method](bool rewarded) { (caller->*method)(rewarded); }) {}

  // Something to call: a callback whose caller is still there.
  [[nodiscard]] bool Pending() const { return call_ && caller_; }
  [[nodiscard]] bool Empty() const { return !call_; }
  // Calls it when its caller still lives; a gone caller hears nothing.
  void operator()(bool rewarded) const;
  void Clear() {
    call_ = nullptr;
    caller_ = nullptr;
  }

 private:
  platform::Ref<platform::Component> caller_;
  std::function<void(bool)> call_;
};

class AdsManager : public PersistentSingleton<AdsManager> {
 public:
  // ---- Fields, set by the splash scene
  std::string SdkKey;                             // the mediation SDK key (from the ad settings)
  platform::Ref<platform::Object> _loadingAds;    // the rewarded-video loading overlay
  std::int32_t countLoadIntertitical = 0;         // interstitial load failures in a row
  bool watchVideoSucc = false;                    // the rewarded video was shown or paid
  platform::Routine _timerOutVideoReward;         // the running rewarded wait, if any
  VideoRewardCallback onComplete;                 // the pending rewarded result
  platform::Ref<platform::Button> btn_X_ads;      // the loading overlay's close button
  platform::Ref<platform::Object> loadAd_ResumeApp;  // the resume-app ad overlay
  platform::Routine loadingResumeApp;             // the running resume-app wait, if any
  std::function<void()> _completeResumeApp;       // what the resume-app wait keeps after a show

  // The four ad unit ids, from the ad settings.
  [[nodiscard]] static const std::string& Id_banner();
  [[nodiscard]] static const std::string& Id_Instertitial();
  [[nodiscard]] static const std::string& Id_VideoReward();
  [[nodiscard]] static const std::string& Id_AOA();

  // The rewarded wait's countdown, lowered by the fixed step once per rendered frame.
  static constexpr float kVideoRewardWait = 5.0f;
  // The resume-app ad's wait behind its overlay, seconds.
  static constexpr float kResumeAppWait = 0.5f;

  void Start() override;
  // On a phone, gaining focus writes a diagnostic error line; the desktop writes nothing.
  void OnAppFocus(bool focused) override;

  // ---- Interstitial
  // Shows an interstitial when ads are on, one is ready and the capping allows it; asks for
  // a load when none is ready.
  void showIntertital();
  // Asks for an interstitial (the capping timer's preload).
  void LoadInter();
  void OnSdkInitialized(const platform::SdkConfiguration& configuration);
  void InitializeInterstitial();
  void RequestInterstitial();
  void OnInterstitialLoaded(const std::string& unitId, const platform::AdInfo& info);
  void OnInterstitialLoadFailed(const std::string& unitId, const platform::AdErrorInfo& error);
  void OnInterstitialDisplayFailed(const std::string& unitId, const platform::AdErrorInfo& error,
                                   const platform::AdInfo& info);
  void OnInterstitialHidden(const std::string& unitId, const platform::AdInfo& info);
  void OnInterstitialRevenuePaid(const std::string& unitId, const platform::AdInfo& info);

  // ---- Rewarded video
  // Plays a rewarded video, or waits up to kVideoRewardWait for one behind the loading
  // overlay; `done` hears true once the reward is paid, false when no video came in time.
  void ShowVideoReward(VideoRewardCallback done);
  void LoadRewardedAd();
  [[nodiscard]] bool isAvableVideo() const;
  void InitializeRewardedAds();
  void OnClickCloseLoadingAds();
  void ResetWatchVideo();
  platform::Routine WaitVideoReward();
  platform::Routine ResetVideoReward();
  void OnRewardedLoaded(const std::string& unitId, const platform::AdInfo& info);
  void OnRewardedLoadFailed(const std::string& unitId, const platform::AdErrorInfo& error);
  void OnRewardedDisplayFailed(const std::string& unitId, const platform::AdErrorInfo& error,
                               const platform::AdInfo& info);
  void OnRewardedDisplayed(const std::string& unitId, const platform::AdInfo& info);
  void OnRewardedClicked(const std::string& unitId, const platform::AdInfo& info);
  void OnRewardedHidden(const std::string& unitId, const platform::AdInfo& info);
  void OnRewardedReceivedReward(const std::string& unitId, const platform::AdReward& reward,
                                const platform::AdInfo& info);
  void OnRewardedRevenuePaid(const std::string& unitId, const platform::AdInfo& info);

  // ---- Banner, resume-app ad, revenue
  void InitializeBanner();
  void HideBanner();
  void showBanner();
  // The resume-app ad: an interstitial behind a short overlay. Nothing calls it yet.
  void showIntertitialFocus();
  platform::Routine LoadingResumeApp(std::function<void()> completion);
  void HideLoadingResumeApp();
  void OnBannerLoaded(const std::string& unitId, const platform::AdInfo& info);
  void OnBannerLoadFailed(const std::string& unitId, const platform::AdErrorInfo& error);
  void OnBannerClicked(const std::string& unitId, const platform::AdInfo& info);
  void OnBannerRevenuePaid(const std::string& unitId, const platform::AdInfo& info);
  // The attribution report of one paid impression, then its ad-impression analytics event.
  void TrackAdRevenue(const platform::AdInfo& info);
  void Analytics_SendEvent_ViewAds(const platform::AdInfo& info);

 private:
  // Shows or hides an overlay that may be gone.
  static void SetShown(const platform::Ref<platform::Object>& overlay, bool shown);
  // Runs and clears the resume-app completion, if one is kept.
  void CompleteResumeApp();
  // A routine handle that holds a routine still running.
  [[nodiscard]] static bool Running(const platform::Routine& routine) { return routine.Valid() && !routine.Done(); }
  // RootManager::isShowAds; false without a switchboard.
  [[nodiscard]] static bool AdsOn();
  // Sets RootManager::isShowAoA when there is a switchboard.
  static void SetShowAoA(bool on);
  // Logs one analytics event through the facade; skipped without one.
  static void LogAnalytics(const std::string& eventName);

  bool sdkSetUp_ = false;  // the SDK's handlers are registered (once, however often it reports)
};

}  // namespace game
