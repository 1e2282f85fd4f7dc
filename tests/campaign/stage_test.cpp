// The line-up builder under the stage loader: Reset and Next Level bring the new template's
// budget whatever balance was stored, and two Resets close together leave one line-up.
#include <gtest/gtest.h>

#include "campaign_fixture.h"
#include "core/game_data.h"
#include "core/root_manager.h"
#include "sandbox/spawn_manager.h"

namespace {

class StageCampaignTest : public campaign_test::CampaignTest {
 protected:
  StageCampaignTest() {
    RegisterStageLevels(2);
    game::CreateRootManager(rt())->Get<game::RootManager>()->isCampaigns = true;
    loader = rt().CreateObject("SpawnManager")->Add<game::SpawnManager>();
    loader->dataLevel.entitys = {game::TemplateRef("StageLevel0"), game::TemplateRef("StageLevel1")};
    game::GameData::SetLevelCurrent(0);
    StepSeconds(0.6f);  // the first level stands
  }

  // What the gameplay panel's Reset does to the books and the stage in campaign mode.
  void PressReset() {
    controller->RemoveObject_Right();
    loader->ResetLevel();
  }

  game::SpawnManager* loader = nullptr;
};

TEST_F(StageCampaignTest, ResetAndNextLevelStoreTheNewTemplatesBudget) {
  struct Case {
    bool next;
    int levelAfter;
    int unitsAfter;  // the new line-up's units
  };
  for (const Case& c : {Case{false, 0, 3}, Case{true, 1, 5}}) {
    SCOPED_TRACE(c.next ? "Next Level" : "Reset");
    game::GameData::SetCoin(2000);
    controller->RemoveObject_Right();
    if (c.next) {
      game::GameData::SetLevelCurrent(1);
      loader->NextLevel();
    } else {
      loader->ResetLevel();
    }
    StepSeconds(1.2f);
    EXPECT_EQ(game::GameData::Coin(), StageBudget(c.levelAfter));
    EXPECT_EQ(controller->value_Right, c.unitsAfter);
  }
}

TEST_F(StageCampaignTest, TwoResetsATenthOfASecondApartLeaveOneLineup) {
  PressReset();
  StepSeconds(0.1f);
  PressReset();
  StepSeconds(2.0f);
  EXPECT_EQ(controller->value_Right, 3);
  EXPECT_EQ(RightUnits(), 3);
  EXPECT_EQ(RightItems(), 3);
  int builders = 0;
  for (const auto& o : rt().Objects()) builders += (o->Get<game::CampainManager>() && !o->IsDestroyRequested()) ? 1 : 0;
  EXPECT_EQ(builders, 1);
}

}  // namespace
