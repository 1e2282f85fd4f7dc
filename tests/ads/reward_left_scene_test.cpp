// A gameplay scene left while a reward pop-up's video is pending (for the home screen, or for
// a new gameplay scene): the pop-up is gone when the video pays, so nothing is called, and
// the next scene's books are untouched.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/game_data.h"
#include "core/scene_names.h"
#include "reward_popup_fixture.h"

namespace {

using ads_test::kStar;
using ads_test::RewardPopupTest;

struct LeftCase {
  bool coinPopup;     // the coins pop-up (campaign) or the unlock pop-up (sandbox)
  const char* scene;  // where the player went
};
void PrintTo(const LeftCase& c, std::ostream* os) { *os << (c.coinPopup ? "coins" : "unlock") << " -> " << c.scene; }

class LeftWithAVideoPending : public RewardPopupTest, public ::testing::WithParamInterface<LeftCase> {};

TEST_P(LeftWithAVideoPending, TheRewardThatFollowsCallsNobody) {
  const LeftCase& c = GetParam();
  Start(/*campaign=*/c.coinPopup);
  sdk().KeepCardsOpen(true);
  if (c.coinPopup) {
    Click(ButtonNamed("BtnCoinReward"));
  } else {
    PressItem(kStar);
  }
  const std::int32_t balance = game::GameData::Coin();
  PressPopup("BtnWatch");
  ASSERT_TRUE(sdk().CardShown());
  ASSERT_TRUE(ads->onComplete.Pending());
  rt().LoadSceneNow(c.scene);
  Step();
  EXPECT_FALSE(ads->onComplete.Pending()) << "its caller went with the scene";
  ASSERT_TRUE(StepUntil([&] { return sdk().CloseButtonShown(); }, 60));
  sdk().CloseCard();
  Step(3);
  EXPECT_EQ(sdk().Count("rewarded reward received"), 1);
  EXPECT_EQ(UnlockEvents(), 0);
  EXPECT_EQ(CoinEvents(), 0);
  EXPECT_EQ(game::GameData::Coin(), balance);
  if (auto* books = game::GameController::Instance()) {
    EXPECT_TRUE(books->isRewardStar);
    EXPECT_EQ(books->numWatched, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Scenes, LeftWithAVideoPending,
                         ::testing::Values(LeftCase{false, game::kHomeScene}, LeftCase{false, game::kGameplayScene},
                                           LeftCase{true, game::kHomeScene}, LeftCase{true, game::kGameplayScene}));

}  // namespace
