// The coins-for-video pop-up in campaign play: opened by "+ Coins", its amount by the stored
// level (a row of the coin table) and the coin videos already rewarded in this scene (a
// column), the grant a paid video adds, the count that stops at the last column, and what
// leaves it all unchanged. Also the balance's 32-bit top.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "ads/reward_texts.h"
#include "core/game_data.h"
#include "reward_popup_fixture.h"

namespace {

using ads_test::RewardPopupTest;
using game::GameData;

constexpr std::int32_t kTop = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kBottom = std::numeric_limits<std::int32_t>::min();

class CoinPopupTest : public RewardPopupTest {
 protected:
  // Campaign play at stored level `level`, with `watched` coin videos already rewarded.
  void StartAt(int level, std::int32_t watched = 0, bool fill = true) {
    GameData::SetLevelCurrent(level);
    Start(/*campaign=*/true, /*withFacade=*/true, fill);
    ASSERT_NE(coins, nullptr);
    controller->numWatched = watched;
  }
  void OpenCoins() {
    Click(ButtonNamed("BtnCoinReward"));
    ASSERT_TRUE(CoinShown());
  }
  [[nodiscard]] std::string Amount() const { return coins->txtCoin->GetText(); }
  [[nodiscard]] std::string CoinLabel() const { return controller->txt_Coin->GetText(); }
};

// (stored level, count) -> the amount label and the grant of one paid video.
struct CoinCase {
  int level;
  std::int32_t watched;
  const char* label;  // nullptr: the label keeps its text
  std::int32_t grant;
  std::int32_t watchedAfter;
};

void PrintTo(const CoinCase& c, std::ostream* os) { *os << "level " << c.level << ", count " << c.watched; }

class CoinTable : public CoinPopupTest, public ::testing::WithParamInterface<CoinCase> {};

TEST_P(CoinTable, TheLabelAndTheGrantFollowTheLevelAndTheCount) {
  const CoinCase& c = GetParam();
  StartAt(c.level, c.watched);
  coins->txtCoin->SetText("before");
  controller->txt_Coin->SetText("coins before");
  OpenCoins();
  EXPECT_EQ(Amount(), c.label ? c.label : "before");
  const std::int32_t balance = GameData::Coin();
  WatchAndWait();
  EXPECT_EQ(GameData::Coin() - balance, c.grant);
  EXPECT_EQ(controller->numWatched, c.watchedAfter);
  EXPECT_FALSE(CoinShown());
  EXPECT_EQ(CoinEvents(), 1);
  EXPECT_EQ(CoinLabel(), c.label ? std::to_string(GameData::Coin()) : "coins before")
      << "the coin label is refreshed only by a grant";
}

INSTANTIATE_TEST_SUITE_P(
    LevelsAndCounts, CoinTable,
    ::testing::Values(CoinCase{0, 0, "First video pays 600", 600, 1}, CoinCase{0, 1, "Second video pays 1000", 1000, 2},
                      CoinCase{0, 2, "Next videos pay 1500", 1500, 2}, CoinCase{2, 0, "First video pays 999", 999, 1},
                      CoinCase{4, 2, "Next videos pay 4800", 4800, 2}, CoinCase{19, 0, "First video pays 9450", 9450, 1},
                      CoinCase{19, 1, "Second video pays 15750", 15750, 2},
                      CoinCase{19, 2, "Next videos pay 23625", 23625, 2},
                      CoinCase{29, 2, "Next videos pay 52500", 52500, 2}, CoinCase{30, 0, nullptr, 0, 1},
                      CoinCase{-1, 0, nullptr, 0, 1}),
    [](const ::testing::TestParamInfo<CoinCase>& info) {
      return "Level" + std::to_string(info.param.level + 1) + "Count" + std::to_string(info.param.watched);
    });

TEST_F(CoinPopupTest, TheThirdColumnPaysEveryLaterVideo) {
  StartAt(0);
  ASSERT_FALSE(game::AdsSettings().coinVideoEvent.empty());
  const std::int32_t balance = GameData::Coin();
  const char* offers[] = {"First video pays 600", "Second video pays 1000", "Next videos pay 1500",
                          "Next videos pay 1500"};
  for (const char* offer : offers) {
    OpenCoins();
    EXPECT_EQ(Amount(), offer);
    WatchAndWait();
  }
  EXPECT_EQ(GameData::Coin() - balance, 600 + 1000 + 1500 + 1500);
  EXPECT_EQ(controller->numWatched, 2);
  EXPECT_EQ(CoinEvents(), 4);
}

TEST_F(CoinPopupTest, AVideoThatNeverComesChangesNothingNotEvenTheCount) {
  StartAt(0, 0, /*fill=*/false);
  OpenCoins();
  const std::int32_t balance = GameData::Coin();
  WatchAndWait(320);  // the wait runs out and reports false
  EXPECT_EQ(GameData::Coin(), balance);
  EXPECT_EQ(controller->numWatched, 0);
  EXPECT_TRUE(CoinShown()) << "the pop-up stays open";
  EXPECT_EQ(Amount(), "First video pays 600");
  EXPECT_EQ(CoinEvents(), 0);
}

TEST_F(CoinPopupTest, AWatchOfflineShowsTheNoticeAndAsksForNoVideo) {
  StartAt(0);
  OpenCoins();
  SetOnline(false);
  PressPopup("BtnWatch");
  EXPECT_TRUE(Shown(coins->panelNotInternet));
  EXPECT_TRUE(CoinShown());
  StepSeconds(1.1f);
  EXPECT_FALSE(Shown(coins->panelNotInternet));
  EXPECT_EQ(VideosShown(), 0);
  EXPECT_EQ(controller->numWatched, 0);
}

// The result is bound to the pop-up, not to its showing.
TEST_F(CoinPopupTest, ARewardThatArrivesAfterClosePaysCountsAndLogs) {
  StartAt(0);
  sdk().KeepCardsOpen(true);
  OpenCoins();
  const std::int32_t balance = GameData::Coin();
  PressPopup("BtnWatch");
  ASSERT_TRUE(sdk().CardShown());
  coins->BtnExit();  // the Close button's step, while the video plays
  ASSERT_FALSE(CoinShown());
  ASSERT_TRUE(StepUntil([&] { return sdk().CloseButtonShown(); }, 60));
  sdk().CloseCard();
  Step(3);
  EXPECT_EQ(GameData::Coin() - balance, 600);
  EXPECT_EQ(controller->numWatched, 1);
  EXPECT_EQ(CoinEvents(), 1);
  EXPECT_FALSE(CoinShown());
}

TEST_F(CoinPopupTest, NextLevelKeepsTheCountAndANewSceneStartsAtZero) {
  StartAt(0);
  OpenCoins();
  WatchAndWait();
  ASSERT_EQ(controller->numWatched, 1);
  panel->NextLevel();
  StepSeconds(0.5f);
  EXPECT_EQ(controller->numWatched, 1);
  OpenCoins();
  EXPECT_EQ(Amount(), "Second video pays 1000");
  PressPopup("BtnClose");
  EXPECT_FALSE(CoinShown());

  LoadGameplay(/*campaign=*/true);
  FindPopups();
  EXPECT_EQ(controller->numWatched, 0);
  OpenCoins();
  EXPECT_EQ(Amount(), "First video pays 600");
}

TEST_F(CoinPopupTest, ABalanceNearTheTopEndsAtTheTop) {
  StartAt(0);
  GameData::SetCoin(kTop - 100);
  OpenCoins();
  WatchAndWait();
  EXPECT_EQ(GameData::Coin(), kTop);
  EXPECT_EQ(CoinLabel(), std::to_string(kTop));
  EXPECT_EQ(controller->numWatched, 1);
}

class CoinSum : public testing_support::RuntimeTest {
 protected:
  CoinSum() { InstallEngine(); }
};

// balance + coins -> stored balance, held inside the 32-bit range.
TEST_F(CoinSum, AddingCoinsIsHeldInsideThe32BitRange) {
  const struct {
    std::int32_t balance, coins, stored;
  } cases[] = {{0, 600, 600},         {-50, 600, 550},     {kTop - 100, 600, kTop},
               {kTop, 1, kTop},       {kTop - 600, 600, kTop}, {kBottom, -1, kBottom}};
  for (const auto& c : cases) {
    GameData::SetCoin(c.balance);
    GameData::AddCoin(c.coins);
    EXPECT_EQ(GameData::Coin(), c.stored) << c.balance << " + " << c.coins;
  }
}

}  // namespace
