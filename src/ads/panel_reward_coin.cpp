/*
 * Pays coins for a rewarded video, with the same table lookup behind the label and the grant:
 * RowOfLevel picks the row and AmountForCount the column. ShowCoinByLevel passes the row to
 * SetCoin for the label, GiveCoinByLevel passes it to SetCoin2 for the balance. The count lives in
 * the scene's books, not in this component.
 */
#include "ads/panel_reward_coin.h"

#include <string>

#include "ads/ads_config.h"
#include "ads/ads_manager.h"
#include "ads/handle_analytics.h"
#include "ads/reward_texts.h"
#include "core/game_data.h"
#include "core/prefs_manager.h"
#include "core/reward_books.h"
#include "platform/log.h"

namespace game {

namespace {

// The scene's books, or nullptr (logged) when either they or the ad service are missing.
IRewardBooks* BooksWithAds(const platform::Component& popup, const char* step) {
  IRewardBooks* books = IRewardBooks::Find(popup.GetRuntime());
  if (books && AdsManager::Instance()) return books;
  platform::Log().warn("coin pop-up: {} needs the gameplay scene's books and the ad service; nothing done", step);
  return nullptr;
}

}  // namespace

void PanelRewardCoin::OnEnable() { ShowCoinByLevel(); }

const std::array<std::int32_t, PanelRewardCoin::kColumns>* PanelRewardCoin::RowOfLevel() {
  const int level = GameData::LevelCurrent();
  // Level 29 gives the last row, {21000, 35000, 52500}; 30 and -1 both give nullptr.
  if (level < 0 || static_cast<std::size_t>(level) >= kRows) return nullptr;
  return &kCoinTable[static_cast<std::size_t>(level)];
}

const std::int32_t* PanelRewardCoin::AmountForCount(const std::array<std::int32_t, kColumns>& amounts) const {
  IRewardBooks* books = IRewardBooks::Find(GetRuntime());
  if (!books) return nullptr;
  const std::int32_t count = books->NumWatched();
  if (count < 0 || count > kMaxWatched) return nullptr;
  // Points into the caller's array, so the result is valid only while that array lives; both
  // callers keep it as a local.
  return &amounts[static_cast<std::size_t>(count)];
}

void PanelRewardCoin::ShowCoinByLevel() {
  if (const auto* row = RowOfLevel()) SetCoin((*row)[0], (*row)[1], (*row)[2]);
}

void PanelRewardCoin::SetCoin(std::int32_t first, std::int32_t second, std::int32_t third) {
  const std::array<std::int32_t, kColumns> amounts{first, second, third};
  const std::int32_t* amount = AmountForCount(amounts);
  platform::Text* label = txtCoin.Get();
  if (!amount || !label) return;
  // The distance from the start of the array gives the column back: at level 0 with count 1,
  // amount points at 1000, the column is 1 and the label reads "Second video pays 1000".
  const auto column = static_cast<std::size_t>(amount - amounts.data());
  label->SetText(reward_texts::kCoinPrefix[column] + std::to_string(*amount));
}

void PanelRewardCoin::SetCoin2(std::int32_t first, std::int32_t second, std::int32_t third) {
  IRewardBooks* books = IRewardBooks::Find(GetRuntime());
  if (!books) return;
  const std::array<std::int32_t, kColumns> amounts{first, second, third};
  if (const std::int32_t* amount = AmountForCount(amounts)) GameData::AddCoin(*amount);
  books->UpdateCoin();
}

void PanelRewardCoin::WatchAds_Coin() {
  if (!BooksWithAds(*this, "Watch")) return;
  if (!PrefsManager::IsInternetAvailable()) {
    if (platform::Object* notice = panelNotInternet.Get()) notice->SetActive(true);
    return;
  }
  // No null check is needed here, because BooksWithAds returns books only when the ad service
  // exists.
  AdsManager::Instance()->ShowVideoReward({this, &PanelRewardCoin::OnWatchAdsCoinDone});
}

void PanelRewardCoin::OnWatchAdsCoinDone(bool rewarded) {
  if (!rewarded) return;
  IRewardBooks* books = BooksWithAds(*this, "the video's reward");
  if (!books) return;
  AdsManager::Instance()->LoadRewardedAd();
  // Must stay ahead of the count's rise: at level 0 with count 0 this pays 600 and the count then
  // becomes 1. The other way round, the first video would pay 1000.
  GiveCoinByLevel();
  // Held by reference, so the assignment below changes the books' count and not a copy.
  std::int32_t& count = books->NumWatched();
  count = count >= kMaxWatched ? kMaxWatched : count + 1;  // raised, then held at 2
  // Once hidden, the pop-up runs OnEnable at its next showing, which rewrites the label for the
  // raised count.
  Owner().SetActive(false);
  if (HandleAnalytics* analytics = HandleAnalytics::Instance()) analytics->LogEventWithString(AdsSettings().coinVideoEvent);
}

void PanelRewardCoin::GiveCoinByLevel() {
  if (const auto* row = RowOfLevel()) SetCoin2((*row)[0], (*row)[1], (*row)[2]);
}

void PanelRewardCoin::BtnExit() { Owner().SetActive(false); }

}  // namespace game
