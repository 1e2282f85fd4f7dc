/*
 * Carries a rewarded video from the button press to the unlock: WatchVideo hands the ad service a
 * callback bound to this component, and RewardItemVideo applies the result to the scene's books.
 * Both look up the books and the ad service anew, so the result does not rely on what was present
 * at the press. Closing needs only the books.
 */
#include "ads/panel_reward.h"

#include "ads/ads_config.h"
#include "ads/ads_manager.h"
#include "ads/handle_analytics.h"
#include "core/prefs_manager.h"
#include "platform/log.h"

namespace game {

namespace {

// The scene's books and the ad service, both needed by every step; nullptr (logged) when
// either is missing.
IRewardBooks* BooksAndAds(const platform::Component& popup, const char* step, AdsManager** ads) {
  IRewardBooks* books = IRewardBooks::Find(popup.GetRuntime());
  *ads = AdsManager::Instance();
  // By now *ads is written even when the books are missing, so callers go by the returned pointer
  // alone.
  if (books && *ads) return books;
  platform::Log().warn("reward pop-up: {} needs the gameplay scene's books and the ad service; nothing done", step);
  return nullptr;
}

}  // namespace

platform::Ref<platform::Object>& PanelReward::LockMarker(RewardItem item) {
  switch (item) {
    case RewardItem::LightBlue: return lockLigh_Blue;
    case RewardItem::LightRed: return lockLigh_Red;
    case RewardItem::Tesla: return lockTesla;
    case RewardItem::Star: return lockStar;
    case RewardItem::Dragon: break;
  }
  // Reached for Dragon and for a value outside the enum, so every call returns a valid reference;
  // the marker behind it may still be empty.
  return lockDragon;
}

void PanelReward::WatchVideo() {
  AdsManager* ads = nullptr;
  // The books are only tested here: without them a video would be watched with nothing to unlock.
  if (!BooksAndAds(*this, "Watch", &ads)) return;
  if (!PrefsManager::IsInternetAvailable()) {
    if (platform::Object* notice = panelNotInternet.Get()) notice->SetActive(true);
    return;
  }
  ads->ShowVideoReward({this, &PanelReward::RewardItemVideo});
}

void PanelReward::RewardItemVideo(bool success) {
  if (!success) return;
  AdsManager* ads = nullptr;
  IRewardBooks* books = BooksAndAds(*this, "the video's reward", &ads);
  if (!books) return;
  ads->LoadRewardedAd();
  for (const RewardItem item : kRewardItems) {
    // With LightBlue and Tesla pressed, those two lose marker and lock and the rest are skipped.
    // An empty marker does not keep its lock from opening.
    if (!books->RewardPress(item)) continue;
    if (platform::Object* marker = LockMarker(item).Get()) marker->SetActive(false);
    books->RewardLock(item) = false;
  }
  Owner().SetActive(false);
  if (HandleAnalytics* analytics = HandleAnalytics::Instance()) analytics->LogEventWithString(AdsSettings().itemUnlockedEvent);
}

void PanelReward::Btn_OffPopup() {
  // The pop-up closes in any case, so it never stands in the way; the presses are the books'.
  Owner().SetActive(false);
  if (IRewardBooks* books = IRewardBooks::Find(GetRuntime())) {
    books->ResetPress_ItemVideo();
  } else {
    platform::Log().warn("reward pop-up: closed outside the gameplay scene; no presses to forget");
  }
}

}  // namespace game
