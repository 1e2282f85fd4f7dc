// Next Level on the green banner, pressed as the player does: the stored current and
// unlocked levels after it, and the next line-up standing 0.7 s after the press.
#include <gtest/gtest.h>

#include "campaign/panel_win_all.h"
#include "campaign_play_fixture.h"

namespace {

using game::GameData;

class LevelProgressionTest : public campaign_test::CampaignPlayTest {
 protected:
  // Plays level `current` with `unlock` stored, up to its line-up, then shows the green banner.
  void WinLevel(int current, int unlock) {
    GameData::SetLevelCurrent(current);
    GameData::SetLevelUnlock(unlock);
    LoadPlay(/*campaign=*/true);
    StepSeconds(0.6f);
    ASSERT_EQ(StandingLevel(), current);
    GreenBanner().SetActive(true);
    Step();
  }
};

TEST_F(LevelProgressionTest, NextLevelAdvancesTheCurrentAndUnlockedLevels) {
  struct Case {
    int current, unlock;          // before the press
    int currentAfter, unlockAfter;
  };
  for (const Case c : {Case{4, 4, 5, 5}, Case{2, 7, 3, 7}, Case{2, 3, 3, 4}, Case{19, 19, 19, 20},
                       Case{19, 20, 19, 20}}) {
    SCOPED_TRACE(testing::Message() << "current " << c.current << ", unlock " << c.unlock);
    WinLevel(c.current, c.unlock);
    Click(ButtonNamed("BtnNextLevel"));
    EXPECT_EQ(GameData::LevelCurrent(), c.currentAfter);
    EXPECT_EQ(GameData::LevelUnlock(), c.unlockAfter);
    EXPECT_FALSE(GreenBanner().ActiveSelf()) << "Next Level hides the banner";
    StepSeconds(1.0f);
    EXPECT_EQ(StandingLevel(), c.currentAfter) << "the level now stored is built";
    EXPECT_EQ(GameData::Coin(), Budget(c.currentAfter));
  }
}

// 0.2 s until the new template, then the builder's 0.5 s: before 0.7 s nothing of the next
// line-up stands, just after it all of it does.
TEST_F(LevelProgressionTest, TheNextLineupStandsSevenTenthsOfASecondAfterThePress) {
  WinLevel(0, 0);
  ASSERT_EQ(RightUnits(), UnitsOf(0));
  Click(ButtonNamed("BtnNextLevel"));
  EXPECT_EQ(RightUnits(), 0) << "the won level's line-up is cleared at once";
  StepSeconds(0.65f);
  EXPECT_EQ(RightUnits(), 0);
  StepSeconds(0.1f);
  EXPECT_EQ(RightUnits(), UnitsOf(1));
  EXPECT_EQ(controller->value_Right, UnitsOf(1));
}

// Without a stage loader the button knows no number of levels: nothing is stored and the
// banner stays.
TEST_F(LevelProgressionTest, NextLevelWithoutAStageLoaderDoesNothing) {
  WinLevel(3, 3);
  rt().Destroy(&stage->Owner());
  Step();
  ASSERT_EQ(game::SpawnManager::Instance(), nullptr);
  GreenBanner().Get<game::PanelWinAll>()->Btn_NextLevel();
  EXPECT_EQ(GameData::LevelCurrent(), 3);
  EXPECT_EQ(GameData::LevelUnlock(), 3);
  EXPECT_TRUE(GreenBanner().ActiveSelf());
}

}  // namespace
