// The campaign's balance, played as a player plays it: each level reached in order, its
// line-up standing, the level's reference Left placement tapped out and paid from the
// budget, Battle; the green banner must show. And the budget spent carelessly, on bare
// Ragdolls (armed fighters take no harm from bare hands), loses.
//
// ctest plays one seed per level (levels 1 and 20 under the sanitizers, which run the game
// about ten times slower); LIMBCLASH_BALANCE_SEEDS=N plays seeds 1 to N.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/game_setup.h"
#include "campaign/lineups.h"
#include "campaign/templates.h"
#include "core/campaign_level.h"
#include "core/game_data.h"
#include "sandbox/game_controller.h"
#include "sandbox/item_table.h"
#include "support/campaign_play.h"
#include "support/runtime_fixture.h"

namespace {

constexpr float kLineupStands = 0.7f;    // seconds from the scene's start: the line-up stands
constexpr float kTakeUp = 3.0f;          // the Left fighters walk to their items and take them up
constexpr float kBattleLimit = 150.0f;   // a battle that drags on past this is lost
constexpr int kRagdollPrice = 100;
constexpr int kSideLimit = 15;

int BalanceSeeds() {
  const char* text = std::getenv("LIMBCLASH_BALANCE_SEEDS");
  const int seeds = text ? std::atoi(text) : 0;
  return seeds > 0 ? seeds : 1;
}

int LineupUnits(int levelIndex) {
  const auto rows = game::LineupOf(levelIndex);
  return static_cast<int>(std::count_if(rows.begin(), rows.end(), [](const game::LineupRow& row) {
    return row.phase == game::LineupPhase::Units;
  }));
}

class LevelBalance : public testing_support::RuntimeTest, public ::testing::WithParamInterface<int> {
 protected:
  // A fresh game for every play: its own runtime and stored settings, as a new launch.
  void FreshGame() {
    runtime_.reset();
    seedDir_ = std::make_unique<testing_support::TempDir>();
    runtime_ = std::make_unique<platform::Runtime>();
    runtime_->SetDataDir(seedDir_->Path().string());
    InstallEngine();
    game::RegisterGame(rt());
  }
  const game::LevelTuning& Tuning() const { return game::LevelTunings()[static_cast<std::size_t>(GetParam())]; }

  // Plays the level with `seed` and `buys`; the line-up and the placement are checked.
  testing_support::CampaignOutcome Play(std::uint64_t seed, std::span<const game::LevelBuy> buys, int cost) {
    FreshGame();
    testing_support::CampaignPlay play(rt(), GetParam(), seed);
    play.Wait(kLineupStands);
    game::GameController* books = game::GameController::Instance();
    EXPECT_EQ(books->value_Right, LineupUnits(GetParam()));
    EXPECT_EQ(game::GameData::Coin(), Tuning().coin);
    EXPECT_TRUE(play.PlaceLeft(buys));
    EXPECT_EQ(game::GameData::Coin(), Tuning().coin - cost) << "every piece paid";
    int units = 0;
    for (const game::LevelBuy& buy : buys) units += game::IsUnit(game::RowOf(buy.item).placement) ? buy.count : 0;
    EXPECT_EQ(books->value_Left, units) << "every unit placed";
    play.Wait(kTakeUp);
    return play.Battle(kBattleLimit);
  }

  std::unique_ptr<testing_support::TempDir> seedDir_;
};

TEST_P(LevelBalance, TheReferencePlacementBeatsTheLineup) {
  const int seeds = BalanceSeeds();
  int wins = 0;
  for (int seed = 1; seed <= seeds; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const testing_support::CampaignOutcome outcome = Play(static_cast<std::uint64_t>(seed), Tuning().reference,
                                                          Tuning().referenceCost);
    EXPECT_TRUE(outcome.greenShown) << "lost after " << outcome.battleSeconds << " s";
    wins += outcome.greenShown ? 1 : 0;
  }
  std::printf("campaign-balance-level%d: %d/%d\n", GetParam() + 1, wins, seeds);
}

TEST_P(LevelBalance, TheBudgetSpentOnBareFightersLoses) {
  const int ragdolls = std::min(kSideLimit, Tuning().coin / kRagdollPrice);
  const game::LevelBuy careless[] = {{game::ItemId::Ragdoll_Xam, ragdolls}};
  const testing_support::CampaignOutcome outcome = Play(1, careless, ragdolls * kRagdollPrice);
  EXPECT_FALSE(outcome.greenShown);
}

std::vector<int> BalancedLevels() {
#ifdef LIMBCLASH_SANITIZED
  return {0, 19};
#else
  std::vector<int> all;
  for (int i = 0; i < game::kCampaignLevelCount; ++i) all.push_back(i);
  return all;
#endif
}

INSTANTIATE_TEST_SUITE_P(CampaignBalance, LevelBalance, ::testing::ValuesIn(BalancedLevels()),
                         [](const ::testing::TestParamInfo<int>& info) { return "level" + std::to_string(info.param + 1); });

}  // namespace
