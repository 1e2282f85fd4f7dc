// The premium unlock as a player meets it, headless with rewarded videos filling and the
// tutorial done: the locked LightBlue opens the reward pop-up, Watch plays the video and the
// lock opens; the light sword, selected and tapped onto the Left half, is taken up by the
// Left fighter, who then beats a bare-handed Right fighter on most of a few fixed seeds.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>

#include "equipment/stabbing_manager.h"
#include "platform/random.h"
#include "reward_popup_fixture.h"

namespace {

using ads_test::kLightBlue;
using ads_test::RewardPopupTest;

constexpr int kBattleFrameCap = 90 * 60;  // a minute and a half at 60 frames a second
#ifdef LIMBCLASH_SANITIZED
constexpr std::uint64_t kSeeds[] = {11, 12, 13};
#else
constexpr std::uint64_t kSeeds[] = {11, 12, 13, 14, 15};
#endif

class RewardScenarioTest : public RewardPopupTest {
 protected:
  // One play on `seed`: true when the green side won.
  bool PlayArmedDuel(std::uint64_t seed) {
    platform::Random::Seed(seed);
    LoadGameplay();
    StepSeconds(0.5f);
    FindPopups();
    Click(ButtonNamed("TabFighters"));
    Click(ButtonNamed("Ragdoll_Xam"));
    Tap({-5.0f, 3.0f});
    EXPECT_EQ(controller->value_Left, 1);

    PressItem(kLightBlue);
    EXPECT_TRUE(UnlockShown());
    EXPECT_FALSE(manager->isLightBlue);
    WatchAndWait();
    EXPECT_FALSE(controller->isReward_LightBlue) << "the video opened the lock";
    EXPECT_FALSE(UnlockShown());
    PressItem(kLightBlue);
    EXPECT_TRUE(manager->isLightBlue);
    Tap({-2.0f, 3.0f});
    const bool armed = StepUntil(
        [this] {
          for (const auto& entry : controller->Roster(game::Side::Left)) {
            const auto* sword = entry ? entry->Get<game::StabbingManager>() : nullptr;
            if (sword && sword->isPicked) return true;
          }
          return false;
        },
        10 * 60);
    EXPECT_TRUE(armed) << "the Left fighter took the light sword up";

    Click(ButtonNamed("TabFighters"));
    Click(ButtonNamed("Ragdoll_Xam"));
    Tap({5.0f, 3.0f});
    EXPECT_EQ(controller->value_Right, 1);
    StepSeconds(1.0f);
    Click(ButtonNamed("BtnBattle"));
    EXPECT_TRUE(manager->isBattle);
    const bool won = StepUntil(
        [this] { return WinShown(); },
        kBattleFrameCap);
    EXPECT_TRUE(won) << "seed " << seed;
    return won && controller->panelGreenWin->ActiveSelf();
  }
};

TEST_F(RewardScenarioTest, AnUnlockedLightSwordWinsTheLeftFighterMostDuels) {
  Start();
  int greenWins = 0;
  for (const std::uint64_t seed : kSeeds) {
    SCOPED_TRACE(seed);
    const bool green = PlayArmedDuel(seed);
    std::printf("seed %llu: %s won\n", static_cast<unsigned long long>(seed), green ? "green" : "red");
    greenWins += green ? 1 : 0;
  }
  EXPECT_GT(2 * greenWins, static_cast<int>(std::size(kSeeds))) << greenWins << " green wins";
}

}  // namespace
