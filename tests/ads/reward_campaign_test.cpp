// Coins for a video in campaign play, as a player meets it, headless with rewarded videos
// filling: at level 1 the budget buys as many Skeletons as it covers and the next tap is
// refused; "+ Coins" and Watch pay the level's first video, and the same tap then places it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/game_data.h"
#include "reward_popup_fixture.h"

namespace {

using ads_test::RewardPopupTest;
using game::GameData;

constexpr std::int32_t kSkeletonPrice = 250;  // the catalogue's bone_coin
constexpr std::int32_t kFirstVideoCoins = 600;  // level 1's first coin video

class RewardCampaignTest : public RewardPopupTest {
 protected:
  static platform::Vec2 Spot(int index) { return {-3.0f - 2.5f * static_cast<float>(index), 3.0f}; }
};

TEST_F(RewardCampaignTest, ACoinVideoPaysForTheFighterTheBudgetRefused) {
  GameData::SetLevelCurrent(0);
  Start(/*campaign=*/true);
  StepSeconds(1.0f);  // the level's line-up stands
  ASSERT_GT(controller->value_Right, 0) << "level 1's line-up";
  const std::int32_t budget = GameData::Coin();
  const int affordable = budget / kSkeletonPrice;
  const std::int32_t leftover = budget % kSkeletonPrice;
  ASSERT_GT(affordable, 0) << "level 1's budget buys a Skeleton";

  Click(ButtonNamed("TabFighters"));
  Click(ButtonNamed("Bone_Xam"));
  for (int i = 0; i < affordable; ++i) Tap(Spot(i));
  ASSERT_EQ(controller->value_Left, affordable);
  ASSERT_EQ(GameData::Coin(), leftover);

  Tap(Spot(affordable));
  EXPECT_EQ(controller->value_Left, affordable) << "the budget is spent: the tap is refused";
  EXPECT_TRUE(controller->panelLimitCoin->ActiveSelf());
  StepSeconds(1.1f);

  Click(ButtonNamed("BtnCoinReward"));
  ASSERT_TRUE(CoinShown());
  EXPECT_EQ(coins->txtCoin->GetText(), "First video pays 600");
  WatchAndWait();
  EXPECT_FALSE(CoinShown());
  EXPECT_EQ(GameData::Coin(), leftover + kFirstVideoCoins);
  EXPECT_EQ(controller->txt_Coin->GetText(), std::to_string(leftover + kFirstVideoCoins));
  EXPECT_TRUE(manager->isBone_Xam) << "the selection waits through the video";

  Tap(Spot(affordable));
  EXPECT_EQ(controller->value_Left, affordable + 1);
  EXPECT_EQ(GameData::Coin(), leftover + kFirstVideoCoins - kSkeletonPrice);
}

}  // namespace
