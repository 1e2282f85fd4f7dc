// Level 1 played as a player plays it, headless: its line-up takes up its weapons, a lone
// Ragdoll bought from the level's coins loses to it, the red banner asks for Reset (no Next
// Level), and Reset brings the level back with its full budget for another try.
#include <gtest/gtest.h>

#include "app/game_setup.h"
#include "campaign/templates.h"
#include "core/game_data.h"
#include "fighter/character_controller.h"
#include "sandbox/game_controller.h"
#include "sandbox/item_table.h"
#include "support/campaign_play.h"
#include "support/runtime_fixture.h"

namespace {

class CampaignScenarioTest : public testing_support::RuntimeTest {
 protected:
  CampaignScenarioTest() {
    InstallEngine();
    game::RegisterGame(rt());
  }
  // Right fighters holding a melee weapon now.
  int ArmedRightFighters() {
    int armed = 0;
    for (game::CharacterController* fighter : rt().FindAll<game::CharacterController>()) {
      if (!fighter->isPlayer_Left && fighter->isStabbing) ++armed;
    }
    return armed;
  }
};

TEST_F(CampaignScenarioTest, ALostLevelIsTriedAgainWithReset) {
  testing_support::CampaignPlay play(rt(), 0, 7);
  const game::LevelTuning& one = game::LevelTunings()[0];
  play.Wait(2.0f);
  game::GameController* books = game::GameController::Instance();
  ASSERT_NE(books, nullptr);
  EXPECT_EQ(books->value_Right, 3);
  EXPECT_EQ(ArmedRightFighters(), 3) << "the woon, the knife and the sword taken up within 2 s";
  EXPECT_EQ(game::GameData::Coin(), one.coin);

  const game::LevelBuy lone[] = {{game::ItemId::Ragdoll_Xam, 1}};
  ASSERT_TRUE(play.PlaceLeft(lone));
  EXPECT_EQ(game::GameData::Coin(), one.coin - 100) << "the Ragdoll is paid from the budget";
  const testing_support::CampaignOutcome outcome = play.Battle(120.0f);
  ASSERT_TRUE(outcome.redShown) << "after " << outcome.battleSeconds << " s";
  play.Wait(5.0f);
  platform::Object& banner = *books->panelRedWin.Get();
  EXPECT_TRUE(banner.ActiveSelf()) << "a campaign banner stays";
  EXPECT_FALSE(play.Driver().Click("BtnNextLevel")) << "a lost level offers no Next Level";

  ASSERT_TRUE(play.Driver().Click("BtnReset"));
  EXPECT_FALSE(banner.ActiveSelf());
  play.Wait(1.1f);  // 0.5 s to the new template, 0.5 s more to its line-up
  EXPECT_EQ(game::GameData::LevelCurrent(), 0);
  EXPECT_EQ(game::GameData::LevelUnlock(), 0);
  EXPECT_EQ(books->value_Left, 0);
  EXPECT_EQ(books->value_Right, 3) << "level 1's line-up again";
  EXPECT_EQ(game::GameData::Coin(), one.coin);
}

}  // namespace
