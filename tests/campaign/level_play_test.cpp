// Campaign levels in the gameplay scene, as the stage loader builds them from the level
// catalogue: level 1's line-up arms itself, the player's reference placement is tapped out
// and paid, Battle brings the green banner; each level opens the catalogue tabs it calls for;
// Reset rebuilds a level that stands; the last five levels show the scrolling night
// sky over their rooftop, the others their own map's sky.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

#include "app/game_setup.h"
#include "campaign/campain_manager.h"
#include "campaign/templates.h"
#include "core/game_data.h"
#include "fighter/character_controller.h"
#include "platform/scene/object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "sandbox/game_controller.h"
#include "sandbox/spawn_manager.h"
#include "screens/bg_loop.h"
#include "screens/bg_manager.h"
#include "support/campaign_play.h"
#include "support/runtime_fixture.h"

namespace {

constexpr float kStandingHeadAbove = 1.0f;  // world units over the floor: a head higher stands

class LevelPlayTest : public testing_support::RuntimeTest {
 protected:
  LevelPlayTest() {
    InstallEngine();
    game::RegisterGame(rt());
  }
};

TEST_F(LevelPlayTest, LevelOneArmsItsLineupAndFallsToTheReferencePlacement) {
  const game::LevelTuning& level1 = game::LevelTunings()[0];
  testing_support::CampaignPlay play(rt(), 0, 1);
  game::GameController* books = game::GameController::Instance();
  ASSERT_NE(books, nullptr);
  // The stage loader holds level 1's template, which stored its budget.
  ASSERT_EQ(game::SpawnManager::Instance()->listLevelObjectLevel.size(), 1u);
  EXPECT_EQ(game::SpawnManager::Instance()->listLevelObjectLevel[0]->Name(), "level1");
  EXPECT_EQ(game::GameData::Coin(), level1.coin);
  EXPECT_EQ(books->txt_Coin->GetText(), std::to_string(level1.coin));

  // Within 2 s of the line-up, each Right Ragdoll holds one of its three weapons.
  play.Wait(game::CampainManager::kSpawnDelay + 2.0f);
  std::multiset<std::string> held;
  int rightFighters = 0;
  for (const game::CharacterController* fighter : rt().FindAll<game::CharacterController>()) {
    if (fighter->isPlayer_Left) continue;
    ++rightFighters;
    EXPECT_EQ(fighter->Owner().Name(), "Ragdoll_Do_R");
    EXPECT_TRUE(fighter->isStabbing);
    if (const platform::Object* weapon = fighter->stabbing.Get()) held.insert(weapon->Name());
  }
  EXPECT_EQ(rightFighters, 3);
  EXPECT_EQ(held, (std::multiset<std::string>{"knife_R", "sword_R", "woon_R"}));
  EXPECT_EQ(books->value_Right, 3);

  // The reference placement through the buttons and taps, each piece charged.
  ASSERT_TRUE(play.PlaceLeft(level1.reference));
  EXPECT_EQ(game::GameData::Coin(), level1.coin - level1.referenceCost);
  EXPECT_EQ(books->txt_Coin->GetText(), std::to_string(level1.coin - level1.referenceCost));
  EXPECT_EQ(books->value_Left, 4);
  play.Wait(3.0f);
  const testing_support::CampaignOutcome outcome = play.Battle(120.0f);
  EXPECT_TRUE(outcome.greenShown);
  EXPECT_FALSE(outcome.redShown);
  EXPECT_TRUE(books->panelGreenWin->ActiveSelf());

  // Next Level on the green banner: level 2 with its five Right units and its own budget.
  const game::LevelTuning& level2 = game::LevelTunings()[1];
  ASSERT_TRUE(play.Driver().Click("BtnNextLevel"));
  play.Wait(game::CampainManager::kSpawnDelay + 0.5f);
  EXPECT_EQ(game::GameData::LevelCurrent(), 1);
  ASSERT_EQ(game::SpawnManager::Instance()->listLevelObjectLevel.size(), 1u);
  EXPECT_EQ(game::SpawnManager::Instance()->listLevelObjectLevel[0]->Name(), "level2");
  EXPECT_EQ(books->value_Right, 5);
  EXPECT_EQ(game::GameData::Coin(), level2.coin);
}

// What the catalogue opens to a level reached in order: fighters and melee weapons from
// level 1 (every line-up is armed, and armed fighters take no harm from bare hands), ranged
// weapons from 4, equipment from 7, machines and bombs from 10, creatures from 15.
TEST_F(LevelPlayTest, EachLevelOpensTheCatalogueTabsItsLineupCallsFor) {
  struct Case {
    int level;  // 1 .. 20
    std::array<bool, 6> open;  // Fighters, Melee, Ranged, Equipment, Machines, Creatures
  };
  const Case cases[] = {
      {1, {true, true, false, false, false, false}},  {3, {true, true, false, false, false, false}},
      {4, {true, true, true, false, false, false}},   {6, {true, true, true, false, false, false}},
      {7, {true, true, true, true, false, false}},    {9, {true, true, true, true, false, false}},
      {10, {true, true, true, true, true, false}},    {14, {true, true, true, true, true, false}},
      {15, {true, true, true, true, true, true}},     {20, {true, true, true, true, true, true}},
  };
  const char* const tabs[] = {"TabFighters", "TabMelee", "TabRanged", "TabEquipment", "TabMachines", "TabCreatures"};
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    testing_support::CampaignPlay play(rt(), c.level - 1, 1);
    for (std::size_t i = 0; i < c.open.size(); ++i) {
      const platform::Object* tab = rt().FindByName(tabs[i]);
      ASSERT_NE(tab, nullptr);
      EXPECT_EQ(tab->Get<platform::Button>()->Interactable(), c.open[i]) << tabs[i];
    }
  }
}

// Reset removes the level with its floor and builds it again 0.5 s later: one line-up, the
// budget back, every fighter standing on the new floor, none fallen through to the kill zone.
TEST_F(LevelPlayTest, ResetRebuildsTheLevelAndItsLineupStandsOnTheNewFloor) {
  testing_support::CampaignPlay play(rt(), 9, 1);
  play.Wait(1.0f);
  game::GameController* books = game::GameController::Instance();
  ASSERT_EQ(books->value_Right, 15);
  game::GameData::SetCoin(2000);
  ASSERT_TRUE(play.Driver().Click("BtnReset"));
  play.Wait(game::SpawnManager::kResetDelay + game::CampainManager::kSpawnDelay + 2.0f);
  EXPECT_EQ(game::GameData::Coin(), game::LevelTunings()[9].coin);
  EXPECT_EQ(books->value_Right, 15);
  EXPECT_EQ(game::SpawnManager::Instance()->listLevelObjectLevel.size(), 1u);
  int standing = 0;
  for (const game::CharacterController* fighter : rt().FindAll<game::CharacterController>()) {
    const platform::Object* head = fighter->Owner().FindChild("Head");
    ASSERT_NE(head, nullptr);
    EXPECT_GT(head->GetTransform().Position().y, kStandingHeadAbove) << "upright on the floor";
    standing += fighter->isPlayer_Left ? 0 : 1;
  }
  EXPECT_EQ(standing, 15);
}

// The sky each level's scenery hands to the background stays, except on the night rooftop
// of levels 16 to 20, where the scrolling night sky covers it.
TEST_F(LevelPlayTest, TheLastFiveLevelsScrollTheNightSkyOverTheSkyTheirSceneryHandsOver) {
  for (int index : {0, 9, 14, 15, 19}) {
    SCOPED_TRACE("level " + std::to_string(index + 1));
    testing_support::CampaignPlay play(rt(), index, 1);
    play.Wait(0.1f);
    game::BGManager* chooser = game::BGManager::Instance();
    ASSERT_NE(chooser, nullptr);
    platform::Image* image = chooser->bg.Get();
    ASSERT_NE(image, nullptr);
    ASSERT_NE(image->sprite, nullptr);
    EXPECT_GT(image->sprite->rect.width, 1) << "the scenery's sky, not the plain colour";
    const bool night = index >= 15;
    EXPECT_EQ(image->material == chooser->mat, night);
    EXPECT_EQ(chooser->bgLoop->Enabled(), night);
  }
}

}  // namespace
