// The stage loader: the sandbox map by stored index, the campaign level under the loader,
// Reset and Next Level with their delays, a respawn per call, and indexes outside the lists.
#include <gtest/gtest.h>

#include <string>

#include "core/game_data.h"
#include "core/root_manager.h"
#include "core/singleton.h"
#include "platform/scene/runtime.h"
#include "sandbox/game_controller.h"
#include "sandbox/game_manager.h"
#include "sandbox/panel_gameplay.h"
#include "sandbox/spawn_manager.h"
#include "support/runtime_fixture.h"

namespace {

// Stands in for a level's line-up builder: a scene singleton on the level's root, so a
// second copy of the level removes itself whole.
class LevelBuilder : public game::Singleton<LevelBuilder> {};

class StageTest : public testing_support::RuntimeTest {
 protected:
  StageTest() {
    InstallEngine();
    for (int i = 1; i <= 6; ++i) {
      const std::string name = "map" + std::to_string(i);
      rt().RegisterTemplate(name, [name](platform::Runtime& r, const platform::Spawn&) {
        return r.CreateObject("Map:" + name);
      });
    }
    for (int level = 0; level < 2; ++level) {
      const std::string name = "Level" + std::to_string(level);
      rt().RegisterTemplate(name, [name](platform::Runtime& r, const platform::Spawn&) {
        platform::Object* root = r.CreateObject(name);
        root->Add<LevelBuilder>();
        r.CreateObject("Scenery", root);
        return root;
      });
    }
    root = game::CreateRootManager(rt())->Get<game::RootManager>();
  }

  // A loader that starts in the next frame, its level list filled first.
  game::SpawnManager* MakeLoader() {
    platform::Object* holder = rt().CreateObject("SpawnManager");
    holder->GetTransform().SetPosition({5, 7, 0});  // the level still stands at the origin
    auto* loader = holder->Add<game::SpawnManager>();
    loader->dataLevel.entitys = {game::TemplateRef("Level0"), game::TemplateRef("Level1")};
    Step();
    return loader;
  }

  int Named(const std::string& name) {
    int found = 0;
    for (const auto& o : rt().Objects()) found += (o->Name() == name) ? 1 : 0;
    return found;
  }
  int MapsPlaced() {
    int found = 0;
    for (const auto& o : rt().Objects()) found += (o->Name().rfind("Map:", 0) == 0) ? 1 : 0;
    return found;
  }
  int LiveLevels(const game::SpawnManager& loader) const {
    int live = 0;
    for (const auto& level : loader.listLevelObjectLevel) live += level ? 1 : 0;
    return live;
  }

  game::RootManager* root = nullptr;
};

TEST_F(StageTest, SandboxPlacesTheStoredMapAtTheOriginOrNothingOutsideTheList) {
  struct Case {
    int mapIndex;
    const char* map;  // nullptr: nothing placed
  };
  const Case cases[] = {{0, "map1"}, {3, "map4"}, {5, "map6"}, {6, nullptr}, {-1, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mapIndex);
    game::GameData::SetMapIndex(c.mapIndex);
    game::SpawnManager* loader = MakeLoader();
    if (c.map) {
      EXPECT_EQ(MapsPlaced(), 1);
      platform::Object* map = rt().FindByName(std::string("Map:") + c.map);
      ASSERT_NE(map, nullptr);
      EXPECT_EQ(map->GetTransform().Position(), platform::Vec3(0, 0, 0));
      EXPECT_EQ(map->Parent(), nullptr);
      rt().Destroy(map);
    } else {
      EXPECT_EQ(MapsPlaced(), 0);
    }
    EXPECT_TRUE(loader->listLevelObjectLevel.empty());
    EXPECT_EQ(Named("Level0"), 0);
    // Reset in sandbox mode touches no map.
    loader->RemoveToppingObjects();
    rt().Destroy(&loader->Owner());
    Step();
  }
}

TEST_F(StageTest, WithoutTheSwitchboardNoStageIsPlaced) {
  rt().Destroy(&root->Owner());
  Step();
  MakeLoader();
  EXPECT_EQ(MapsPlaced(), 0);
}

TEST_F(StageTest, CampaignPlacesTheCurrentLevelUnderTheLoaderAtTheOrigin) {
  root->isCampaigns = true;
  game::GameData::SetLevelCurrent(1);
  game::SpawnManager* loader = MakeLoader();
  EXPECT_EQ(MapsPlaced(), 0);
  ASSERT_EQ(loader->listLevelObjectLevel.size(), 1u);
  platform::Object* level = loader->listLevelObjectLevel[0].Get();
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->Name(), "Level1");
  EXPECT_EQ(level->Parent(), &loader->Owner());
  const platform::Vec3 at = level->GetTransform().Position();
  EXPECT_NEAR(at.x, 0.0f, 1e-5f);
  EXPECT_NEAR(at.y, 0.0f, 1e-5f);
}

TEST_F(StageTest, LevelIndexOutsideTheListPlacesNothingNowOrOnReset) {
  root->isCampaigns = true;
  for (const int level : {2, -1}) {
    SCOPED_TRACE(level);
    game::GameData::SetLevelCurrent(level);
    game::SpawnManager* loader = MakeLoader();
    EXPECT_TRUE(loader->listLevelObjectLevel.empty());
    loader->ResetLevel();
    StepSeconds(0.7f);
    EXPECT_TRUE(loader->listLevelObjectLevel.empty());
    EXPECT_EQ(Named("Level0") + Named("Level1"), 0);
    rt().Destroy(&loader->Owner());
    Step();
  }
}

TEST_F(StageTest, ResetAndNextLevelRebuildAfterTheirDelays) {
  struct Case {
    bool next;
    float delay;
    int storedAfter;  // the level stored by the time the respawn runs
    const char* rebuilt;
  };
  const Case cases[] = {{false, 0.5f, 0, "Level0"}, {true, 0.2f, 1, "Level1"}};
  root->isCampaigns = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rebuilt);
    game::GameData::SetLevelCurrent(0);
    game::SpawnManager* loader = MakeLoader();
    ASSERT_EQ(LiveLevels(*loader), 1);
    game::GameData::SetLevelCurrent(c.storedAfter);
    if (c.next) {
      loader->NextLevel();
    } else {
      loader->ResetLevel();
    }
    EXPECT_TRUE(loader->listLevelObjectLevel.empty());
    Step();
    EXPECT_EQ(Named("Level0"), 0);  // gone at the end of that frame
    StepSeconds(c.delay - 0.05f);
    EXPECT_TRUE(loader->listLevelObjectLevel.empty());
    StepSeconds(0.1f);
    ASSERT_EQ(loader->listLevelObjectLevel.size(), 1u);
    ASSERT_NE(loader->listLevelObjectLevel[0].Get(), nullptr);
    EXPECT_EQ(loader->listLevelObjectLevel[0]->Name(), c.rebuilt);
    loader->RemoveToppingObjects();
    rt().Destroy(&loader->Owner());
    Step();
  }
}

TEST_F(StageTest, TwoResetsWithinTheDelayGiveTwoRespawnsAndOneStageStanding) {
  root->isCampaigns = true;
  game::GameData::SetLevelCurrent(0);
  // The gameplay panel's Reset, as the player presses it.
  platform::Object* managers = rt().CreateObject("Managers");
  managers->Add<game::GameManager>();
  managers->Add<game::GameController>();
  auto* panel = rt().CreateObject("Panel")->Add<game::PanelGameplay>();
  game::SpawnManager* loader = MakeLoader();
  ASSERT_EQ(LiveLevels(*loader), 1);

  panel->Btn_Reset();
  StepSeconds(0.1f);
  panel->Btn_Reset();  // finds the list empty and removes nothing
  EXPECT_TRUE(loader->listLevelObjectLevel.empty());
  StepSeconds(0.45f);  // the first respawn
  EXPECT_EQ(loader->listLevelObjectLevel.size(), 1u);
  EXPECT_EQ(Named("Level0"), 1);
  StepSeconds(0.15f);  // the second: its copy of the line-up builder removes the copy whole
  EXPECT_EQ(loader->listLevelObjectLevel.size(), 2u);
  EXPECT_EQ(LiveLevels(*loader), 1);
  EXPECT_EQ(Named("Level0"), 1);
  EXPECT_EQ(Named("Scenery"), 1);
  ASSERT_NE(LevelBuilder::Instance(), nullptr);
  EXPECT_EQ(&LevelBuilder::Instance()->Owner(), loader->listLevelObjectLevel[0].Get());
}

}  // namespace
