// AdsManager: rewarded videos. A request with a video ready shows it at once; without one
// the loading overlay shows and WaitVideoReward looks for a video once a frame for 5.0 s of
// fixed steps (250 frames, about 4.2 s at 60 fps). The caller hears true once the reward is
// paid, false when the wait ran out; nothing when ads are off, offline, closed by the
// player, or when the video closed without paying.
#include <utility>

#include "ads/ads_config.h"
#include "ads/ads_manager.h"
#include "core/prefs_manager.h"
#include "core/root_manager.h"
#include "platform/log.h"
#include "platform/sdk/ads_sdk.h"
#include "platform/time.h"

namespace game {

using platform::AdsSdk;

void AdsManager::InitializeRewardedAds() {
  AdsSdk* sdk = AdsSdk::Current();
  if (!sdk) return;
  // Registered ahead of the LoadRewardedAd at the end, so the first load's result is heard.
  sdk->rewarded.loaded.Subscribe(this, &AdsManager::OnRewardedLoaded);
  sdk->rewarded.loadFailed.Subscribe(this, &AdsManager::OnRewardedLoadFailed);
  sdk->rewarded.displayFailed.Subscribe(this, &AdsManager::OnRewardedDisplayFailed);
  sdk->rewarded.displayed.Subscribe(this, &AdsManager::OnRewardedDisplayed);
  sdk->rewarded.clicked.Subscribe(this, &AdsManager::OnRewardedClicked);
  sdk->rewarded.hidden.Subscribe(this, &AdsManager::OnRewardedHidden);
  sdk->rewarded.rewardReceived.Subscribe(this, &AdsManager::OnRewardedReceivedReward);
  sdk->rewarded.revenuePaid.Subscribe(this, &AdsManager::OnRewardedRevenuePaid);
  LoadRewardedAd();
}

void AdsManager::LoadRewardedAd() {
  if (AdsSdk* sdk = AdsSdk::Current()) sdk->LoadRewardedAd(Id_VideoReward());
}

bool AdsManager::isAvableVideo() const {
  const AdsSdk* sdk = AdsSdk::Current();
  return sdk && sdk->IsRewardedAdReady(Id_VideoReward());
}

void AdsManager::ShowVideoReward(VideoRewardCallback done) {
  // With ads off the request ends before `done` is stored, so a callback still pending from an
  // earlier request is left as it was.
  if (!AdsOn()) return;
  platform::Log().info("ads: rewarded video asked for");
  // There is one slot for the pending result: a new request replaces the earlier one, whose caller
  // then hears nothing.
  onComplete = std::move(done);
  if (!PrefsManager::IsInternetAvailable()) {
    // Cleared without a call, so a reward reported later is not credited to a request that never
    // got a video.
    onComplete.Clear();
    return;
  }
  // The app-open ad stays off from here; OnRewardedHidden switches it on again when the video
  // closes.
  SetShowAoA(false);
  if (isAvableVideo()) {
    SetShown(_loadingAds, false);
    // The result does not come from this call: OnRewardedReceivedReward passes it on when the SDK
    // reports the reward.
    if (AdsSdk* sdk = AdsSdk::Current()) sdk->ShowRewardedAd(Id_VideoReward());
  } else {
    SetShown(_loadingAds, true);
    // A repeated request starts the wait afresh with the full countdown. Two waits side by side
    // could each show a video and each report to the same callback.
    if (Running(_timerOutVideoReward)) StopRoutine(_timerOutVideoReward);
    _timerOutVideoReward = StartRoutine(WaitVideoReward());
  }
  platform::Log().info("ads: rewarded request, watched {}", watchVideoSucc);
}

platform::Routine AdsManager::WaitVideoReward() {
  LoadRewardedAd();
  // Clears what an earlier video left behind; the test at the end of the wait relies on this flag
  // describing the current request.
  watchVideoSucc = false;
  float countdown = kVideoRewardWait;
  platform::Log().debug("ads: waiting for a video, {:.2f}", countdown);
  // The countdown drops by the fixed step per rendered frame, not by the time that passed, so its
  // real length follows the frame rate: 250 frames take about 4.2 s at 60 fps and about 8.3 s at
  // 30.
  countdown -= platform::Time::FixedDeltaTime();
  co_await platform::NextFrame();
  for (;;) {
    bool shown = false;
    if (isAvableVideo()) {
      // While this is true ResetVideoReward keeps the callback, so a reward reported after the
      // video has closed can still be delivered.
      watchVideoSucc = true;
      if (AdsSdk* sdk = AdsSdk::Current()) sdk->ShowRewardedAd(Id_VideoReward());
      SetShown(_loadingAds, false);
      platform::Log().info("ads: a video came during the wait");
      shown = true;
    }
    if (countdown > 0.0f) {
      // A video is playing, so the wait ends without calling the callback; the reward event does
      // that.
      if (shown) co_return;
      platform::Log().debug("ads: waiting for a video, {:.2f}", countdown);
      countdown -= platform::Time::FixedDeltaTime();
      co_await platform::NextFrame();
      continue;
    }
    // Catches a video that became ready after the test at the top of this same pass; the flag
    // keeps one already shown there from being shown again.
    if (isAvableVideo() && !watchVideoSucc) {
      if (AdsSdk* sdk = AdsSdk::Current()) sdk->ShowRewardedAd(Id_VideoReward());
      SetShown(_loadingAds, false);
      platform::Log().info("ads: a video came as the wait ended");
    } else {
      platform::Log().info("ads: no video came in time");
      SetShown(_loadingAds, false);
      watchVideoSucc = false;
      onComplete(false);  // it stays pending: a reward after a late show still reaches it
    }
    co_return;
  }
}

void AdsManager::OnClickCloseLoadingAds() {
  const platform::Object* overlay = _loadingAds.Get();
  // A click that arrives when the overlay is gone or hidden must not give up a request.
  if (!overlay || !overlay->ActiveInHierarchy()) return;
  ResetWatchVideo();
  SetShown(_loadingAds, false);
}

// Ends the wait without calling or clearing onComplete: the caller is told nothing, and the
// callback stays until a new request replaces it or another path clears it.
void AdsManager::ResetWatchVideo() {
  watchVideoSucc = false;
  if (Running(_timerOutVideoReward)) StopRoutine(_timerOutVideoReward);
  _timerOutVideoReward = {};
  platform::Log().info("ads: rewarded wait given up");
}

platform::Routine AdsManager::ResetVideoReward() {
  // The frame's delay leaves room for a reward reported just after the close: it still finds its
  // callback, which would otherwise be cleared below.
  co_await platform::NextFrame();
  LoadRewardedAd();
  // A video closed without paying ends here: its callback is dropped unheard, so a later video
  // cannot pay it. With watchVideoSucc set it is kept.
  if (!onComplete.Empty() && !watchVideoSucc) onComplete.Clear();
  watchVideoSucc = false;
  if (Running(_timerOutVideoReward)) StopRoutine(_timerOutVideoReward);
  _timerOutVideoReward = {};
}

void AdsManager::OnRewardedLoaded(const std::string&, const platform::AdInfo&) {
  platform::Log().info("ads: rewarded video loaded");
}

// No reload on failure: WaitVideoReward asks again when the next request finds no video ready.
void AdsManager::OnRewardedLoadFailed(const std::string&, const platform::AdErrorInfo&) {}

void AdsManager::OnRewardedDisplayFailed(const std::string&, const platform::AdErrorInfo& error,
                                         const platform::AdInfo&) {
  platform::Log().info("ads: rewarded video did not display: {}", platform::AdErrorCodeName(error.code));
  LoadRewardedAd();
}

void AdsManager::OnRewardedDisplayed(const std::string&, const platform::AdInfo&) {
  platform::Log().info("ads: rewarded video playing");
  SetShown(_loadingAds, false);
}

void AdsManager::OnRewardedClicked(const std::string&, const platform::AdInfo&) {
  platform::Log().info("ads: rewarded video clicked");
}

void AdsManager::OnRewardedHidden(const std::string&, const platform::AdInfo&) {
  platform::Log().info("ads: rewarded video closed");
  SetShown(_loadingAds, false);
  SetShowAoA(true);
  // Clean-up is left to a routine because it has to wait for the next frame.
  StartRoutine(ResetVideoReward());
}

void AdsManager::OnRewardedReceivedReward(const std::string&, const platform::AdReward&, const platform::AdInfo&) {
  platform::Log().info("ads: rewarded video paid");
  // A callback whose component is gone also enters here: it is cleared like the others, and its
  // call operator then does nothing.
  if (!onComplete.Empty()) {
    const VideoRewardCallback done = onComplete;  // cleared first: the caller may ask again
    onComplete.Clear();
    done(true);
  }
  // Set after the callback has run, so ResetVideoReward will not clear a new request the caller
  // may have stored during done(true).
  watchVideoSucc = true;
  SetShown(_loadingAds, false);
  if (Running(_timerOutVideoReward)) StopRoutine(_timerOutVideoReward);
  _timerOutVideoReward = {};
  // Asks for the next video right away, so a later request has a better chance of finding one
  // ready and skipping the wait.
  LoadRewardedAd();
  LogAnalytics(AdsSettings().rewardEarnedEvent);
}

void AdsManager::OnRewardedRevenuePaid(const std::string&, const platform::AdInfo& info) {
  platform::Log().info("ads: rewarded video revenue");
  TrackAdRevenue(info);
  Analytics_SendEvent_ViewAds(info);
}

}  // namespace game
