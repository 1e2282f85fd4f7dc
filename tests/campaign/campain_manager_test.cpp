// The line-up builder: the budget stored at the start, the build 0.5 s later with its
// phases, the Right side's unit guard read once, the spawn-kind flags cleared, levels
// outside the twenty, a level method called twice, and a level removed in the frame its
// build is due.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "campaign/campain_manager.h"
#include "campaign/lineups.h"
#include "core/game_data.h"
#include "sandbox/item_table.h"
#include "campaign_fixture.h"

namespace {

using campaign_test::CampaignTest;

TEST_F(CampaignTest, StartStoresTheBudgetAndBuildsTheLineupHalfASecondLater) {
  game::GameData::SetCoin(2000);
  MakeLevel(0, 3, 450);
  Step();
  EXPECT_EQ(game::GameData::Coin(), 450);
  StepSeconds(0.4f);
  EXPECT_EQ(RightUnits() + RightItems(), 0);
  StepSeconds(0.2f);
  EXPECT_EQ(RightUnits(), 3);
  EXPECT_EQ(RightItems(), 3);
  EXPECT_EQ(controller->value_Right, 3);
  EXPECT_EQ(Named(kEffect), 6);  // one effect per placement
  EXPECT_TRUE(manager->isRagdoll_Level);
  StepSeconds(1.1f);
  EXPECT_EQ(Named(kEffect), 0);  // each effect lasts 1 s
}

// Level 1's rows: a weapon at each point, then a fighter on it, all at the point itself.
TEST_F(CampaignTest, EachPlacementStandsExactlyOnItsSpawnPoint) {
  game::CampainManager* builder = MakeLevel(0, 3);
  StepSeconds(0.6f);
  const auto rows = game::LineupOf(0);
  ASSERT_EQ(controller->listObject_Right.size(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    platform::Object* placed = controller->listObject_Right[i].Get();
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->Name(), rows[i].fieldName);
    EXPECT_EQ(placed->Parent(), nullptr);
    const platform::Vec3 at = builder->PointSpawn()[static_cast<std::size_t>(rows[i].point)]->GetTransform().Position();
    EXPECT_EQ(placed->GetTransform().Position(), at) << i;
  }
}

TEST_F(CampaignTest, TheUnitGuardReadsTheRightCountOnceBeforeTheUnits) {
  struct Case {
    int before;          // Right units before the build
    int unitsAfter;      // value_Right after
    bool panelShown;
    bool levelFlag;
  };
  const Case cases[] = {{0, 3, false, true}, {9, 12, false, true}, {10, 10, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("units before: " + std::to_string(c.before));
    controller->RemoveObject_Right();
    Step();
    limitRed->SetActive(false);
    PlaceRightUnits(c.before);
    game::CampainManager* builder = MakeLevel(0, 3);
    StepSeconds(0.6f);
    EXPECT_EQ(controller->value_Right, c.unitsAfter);
    EXPECT_EQ(RightItems(), 3);
    EXPECT_EQ(limitRed->ActiveSelf(), c.panelShown);
    EXPECT_EQ(manager->isRagdoll_Level, c.levelFlag);
    rt().Destroy(&builder->Owner());
    Step();
  }
}

TEST_F(CampaignTest, ALevelValueOutsideTheTwentyPlacesNothingAndClearsTheFlags) {
  for (int value : {20, -1}) {
    SCOPED_TRACE(value);
    manager->isRagdoll_Level = true;
    manager->isBone_Xam = true;
    game::CampainManager* builder = MakeLevel(value, 15);
    StepSeconds(0.6f);
    EXPECT_TRUE(controller->listObject_Right.empty());
    EXPECT_FALSE(manager->isRagdoll_Level);
    EXPECT_FALSE(manager->isBone_Xam);
    rt().Destroy(&builder->Owner());
    Step();
  }
}

// A fighter the player had selected does not turn the line-up's items into units.
TEST_F(CampaignTest, APlayerSelectionIsClearedAndItemsStayObjects) {
  manager->isRagdoll_Xam = true;
  manager->isKnife = true;  // not a spawn-kind flag: left as it is
  MakeLevel(0, 3);
  StepSeconds(0.6f);
  EXPECT_FALSE(manager->isRagdoll_Xam);
  EXPECT_TRUE(manager->isKnife);
  EXPECT_EQ(RightItems(), 3);
  EXPECT_EQ(controller->value_Right, 3);
}

// The flags the build clears are the level unit flag and exactly the selection flags of the
// unit items (the table's twenty-two: fighters, war machines, mounts and creatures); the
// weapon, armor and shield flags stay as the player left them.
TEST_F(CampaignTest, TheBuildClearsTheTwentyThreeSpawnKindFlagsOnly) {
  std::set<std::string_view> spawnKinds;
  for (const game::ItemRow& row : game::ItemRows()) {
    if (game::IsUnit(row.placement)) spawnKinds.insert(row.flagName);
  }
  ASSERT_EQ(spawnKinds.size(), 22u);
  for (const auto& flag : game::SelectionBlock::Flags()) manager->*flag.member = true;
  manager->isRagdoll_Level = true;
  MakeLevel(20, 3);
  StepSeconds(0.6f);
  for (const auto& flag : game::SelectionBlock::Flags()) {
    EXPECT_EQ(manager->*flag.member, !spawnKinds.contains(flag.name)) << flag.name;
  }
  EXPECT_FALSE(manager->isRagdoll_Level);
}

TEST_F(CampaignTest, ALevelMethodCalledTwicePlacesItsLineupAgainUnderTheGuard) {
  struct Case {
    int value;
    void (game::CampainManager::*method)();
    int fighters;
    int items;
    bool panelShown;
  };
  const Case cases[] = {{0, &game::CampainManager::Map1_Level_1, 6, 6, false},
                        {9, &game::CampainManager::Map3_Level_10, 15, 62, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.value + 1));
    controller->RemoveObject_Right();
    Step();
    limitRed->SetActive(false);
    game::CampainManager* builder = MakeLevel(c.value, 15);
    Step();
    (builder->*c.method)();
    (builder->*c.method)();
    EXPECT_EQ(controller->value_Right, c.fighters);
    EXPECT_EQ(RightUnits(), c.fighters);
    EXPECT_EQ(RightItems(), c.items);
    EXPECT_EQ(limitRed->ActiveSelf(), c.panelShown);
    rt().Destroy(&builder->Owner());
    Step();
  }
}

// A row whose spawn point the template lacks, or whose template nobody registered, is
// skipped; the rest of the line-up stands.
TEST_F(CampaignTest, ABrokenPlacementIsSkippedAndTheRestPlaced) {
  struct Case {
    const char* what;
    int levelValue;
    int points;
    bool knifeUnregistered;  // knife_R names a template nobody registered
    int items;
    int units;
  };
  const Case cases[] = {
      {"level 2 with 4 of its 5 points", 1, 4, false, 7, 4},
      {"level 1 without the knife", 0, 3, true, 2, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    controller->RemoveObject_Right();
    Step();
    game::CampainManager* builder = MakeLevel(c.levelValue, c.points);
    if (c.knifeUnregistered) builder->dataEquids.data.knife_R.SetName("unregistered_knife");
    StepSeconds(0.6f);
    EXPECT_EQ(RightItems(), c.items);
    EXPECT_EQ(RightUnits(), c.units);
    rt().Destroy(&builder->Owner());
    Step();
  }
}

// Without the game controller nothing would own or count a line-up: none is placed.
TEST_F(CampaignTest, WithoutAGameControllerNothingIsPlaced) {
  rt().Destroy(&controller->Owner());
  Step();
  MakeLevel(0, 3);
  StepSeconds(0.6f);
  for (const char* name : {"woon_R", "knife_R", "sword_R", "Ragdoll_Do_R", kEffect}) EXPECT_EQ(Named(name), 0) << name;
}

// Reset removes the level at the end of the frame its build falls due: that build places
// nothing, so no orphan line-up lands on the cleared Right roster.
TEST_F(CampaignTest, ALevelRemovedInTheFrameItsBuildIsDueBuildsNothing) {
  // Find the frame in which the build runs.
  game::CampainManager* first = MakeLevel(0, 3);
  int framesBefore = 0;
  while (controller->listObject_Right.empty() && framesBefore < 120) {
    Step();
    ++framesBefore;
  }
  ASSERT_FALSE(controller->listObject_Right.empty());
  rt().Destroy(&first->Owner());
  controller->RemoveObject_Right();
  Step();

  game::CampainManager* second = MakeLevel(0, 3);
  Step(framesBefore - 1);
  EXPECT_TRUE(controller->listObject_Right.empty());
  rt().Destroy(&second->Owner());  // the Reset click at the top of the build's frame
  Step();
  EXPECT_TRUE(controller->listObject_Right.empty());
  EXPECT_EQ(controller->value_Right, 0);
}

}  // namespace
