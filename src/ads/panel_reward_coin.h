// PanelRewardCoin: the coins-for-video pop-up of campaign play. Each showing writes what the
// next video pays, by the stored current level (a row of the coin table) and the coin videos
// already rewarded in this gameplay scene (a column, 0 to 2). Watch plays a rewarded video
// (or shows the no-internet notice when offline); a paid video adds the amount to the stored
// balance, refreshes the coin label, counts the video (held at 2), hides the pop-up and logs
// one analytics event. Close only hides it. The result is bound to the component, not to
// its showing: a reward that arrives after Close still pays, counts and logs.
//
// The count and the coin label are the gameplay scene's books (IRewardBooks,
// GameController); the watch and reward steps need them and the ad service, and do nothing
// (logged) without them.
#pragma once

#include <array>
#include <cstdint>

#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"
#include "platform/ui/text.h"

namespace game {

class PanelRewardCoin : public platform::Component {
 public:
  // Coins per video: one row per stored current level 0 to 29, one column per coin videos
  // already rewarded (0, 1, then 2 for the third and every later one). The entries follow
  // no formula; rows 20 to 29 stand although the campaign ends at the twentieth level.
  static constexpr std::size_t kRows = 30;
  static constexpr std::size_t kColumns = 3;
  static constexpr std::array<std::array<std::int32_t, kColumns>, kRows> kCoinTable = {{
      {600, 1000, 1500},     {780, 1300, 1950},     {999, 1664, 2500},     {1740, 2900, 4350},
      {1881, 3135, 4800},    {2175, 3625, 5500},    {2568, 4280, 6420},    {2882, 4805, 7205},
      {3432, 5720, 8580},    {3564, 5940, 8910},    {3974, 6624, 9935},    {4252, 7088, 10630},
      {4871, 8120, 12185},   {5456, 9090, 13640},   {6075, 10125, 15200},  {6766, 11277, 16915},
      {7400, 12335, 18500},  {7986, 13311, 19965},  {8640, 14400, 21600},  {9450, 15750, 23625},
      {10460, 17433, 26150}, {11762, 19602, 29405}, {12366, 20610, 30915}, {14310, 23850, 35775},
      {15600, 26000, 39000}, {16500, 27500, 41250}, {17400, 29000, 43500}, {18600, 31000, 46500},
      {19800, 33000, 49500}, {21000, 35000, 52500},
  }};
  static constexpr std::int32_t kMaxWatched = 2;  // the count stops at the last column

  platform::Ref<platform::Text> txtCoin;             // what the next video pays
  platform::Ref<platform::Object> panelNotInternet;  // the no-internet notice

  // Each showing fills the amount label.
  void OnEnable() override;

  // The Watch button: offline, the notice shows and the pop-up stays; otherwise a rewarded
  // video with a new callback to OnWatchAdsCoinDone.
  void WatchAds_Coin();
  // The Close button: hides the pop-up; nothing else.
  void BtnExit();
  // The label: the count's prefix text, then the amount for the count in plain digits; a
  // count outside 0 to 2 leaves the label as it is.
  void SetCoin(std::int32_t first, std::int32_t second, std::int32_t third);
  // The grant: the amount for the count added to the stored balance (held at the 32-bit
  // top); a count outside 0 to 2 adds nothing. The coin label is refreshed in every case.
  void SetCoin2(std::int32_t first, std::int32_t second, std::int32_t third);

 private:
  // The label from the stored current level's row; a level outside 0 to 29 leaves it.
  void ShowCoinByLevel();
  // The video's result: false changes nothing; true grants by the count before it rises,
  // raises it (held at 2), hides the pop-up and logs the event.
  void OnWatchAdsCoinDone(bool rewarded);
  // The grant from the stored current level's row; a level outside 0 to 29 grants nothing.
  void GiveCoinByLevel();
  // The table row of the stored current level, or nullptr outside 0 to 29.
  [[nodiscard]] static const std::array<std::int32_t, kColumns>* RowOfLevel();
  // The amount for the scene's count, or nullptr for a count outside 0 to 2 (or no scene).
  [[nodiscard]] const std::int32_t* AmountForCount(const std::array<std::int32_t, kColumns>& amounts) const;
};

}  // namespace game
