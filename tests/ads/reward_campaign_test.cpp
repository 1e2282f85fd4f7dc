// Coins for a video in campaign play, as a player meets it, headless with rewarded videos
// filling: at level 1 the budget buys five Skeletons and a sixth tap is refused; "+ Coins"
// and Watch pay the level's first video, and the same tap then places the sixth.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/game_data.h"
#include "reward_popup_fixture.h"

namespace {

using ads_test::RewardPopupTest;
using game::GameData;

constexpr std::int32_t kSkeletonPrice = 250;  // the catalogue's bone_coin
constexpr int kAffordable = 5;                // level 1's budget, 1250, buys five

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
  ASSERT_EQ(budget, kAffordable * kSkeletonPrice);

  Click(ButtonNamed("TabFighters"));
  Click(ButtonNamed("Bone_Xam"));
  for (int i = 0; i < kAffordable; ++i) Tap(Spot(i));
  ASSERT_EQ(controller->value_Left, kAffordable);
  ASSERT_EQ(GameData::Coin(), 0);

  Tap(Spot(kAffordable));
  EXPECT_EQ(controller->value_Left, kAffordable) << "the budget is spent: the tap is refused";
  EXPECT_TRUE(controller->panelLimitCoin->ActiveSelf());
  StepSeconds(1.1f);

  Click(ButtonNamed("BtnCoinReward"));
  ASSERT_TRUE(CoinShown());
  EXPECT_EQ(coins->txtCoin->GetText(), "First video pays 600");
  WatchAndWait();
  EXPECT_FALSE(CoinShown());
  EXPECT_EQ(GameData::Coin(), 600);
  EXPECT_EQ(controller->txt_Coin->GetText(), "600");
  EXPECT_TRUE(manager->isBone_Xam) << "the selection waits through the video";

  Tap(Spot(kAffordable));
  EXPECT_EQ(controller->value_Left, kAffordable + 1);
  EXPECT_EQ(GameData::Coin(), 600 - kSkeletonPrice);
}

}  // namespace
