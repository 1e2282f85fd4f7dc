// The twenty level templates as the game registers them: the level catalogue that the stage
// loader holds by default, each template's builder with its level, budget, spawn effect and
// spawn points (enough for its line-up, on the Right half of its floor, standing apart),
// the scenery of its map group, and the budget table: the line-up's worth and the reference
// placement's cost at the catalogue's prices, the budget covering that placement, a coin
// video buying a unit or two but not the level.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "app/game_setup.h"
#include "campaign/campain_manager.h"
#include "campaign/lineups.h"
#include "campaign/templates.h"
#include "core/data_map.h"
#include "core/data_text.h"
#include "core/map_looks.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"
#include "sandbox/item_table.h"
#include "sandbox/maps.h"
#include "sandbox/spawn_manager.h"
#include "sandbox/templates.h"
#include "support/runtime_fixture.h"

namespace {

// Spawn points each level holds at least, levels 1 to 20.
constexpr int kLeastPoints[game::kCampaignLevelCount] = {3, 5, 6, 9, 10, 12, 12, 12, 13, 15,
                                                         9, 12, 10, 11, 9, 10, 9, 10, 9, 11};
// The scenery of each map group: the sandbox map whose arena it shows.
struct Group {
  int first, last;  // level numbers
  const char* map;
};
constexpr Group kGroups[] = {{1, 3, "map1"}, {4, 6, "map2"}, {7, 10, "map3"}, {11, 15, "map6"}, {16, 20, "map4"}};
// What the first coin video of a level pays.
constexpr int kFirstVideo[game::kCampaignLevelCount] = {600,  780,  999,  1740, 1881, 2175, 2568, 2882, 3432, 3564,
                                                        3974, 4252, 4871, 5456, 6075, 6766, 7400, 7986, 8640, 9450};
// The start framing's right edge on a 16:9 screen, and how far apart fighters must land.
constexpr float kFramingEdge = 23.1f;
constexpr float kFighterApart = 1.2f;
constexpr float kMachineClear = 3.5f;  // a machine's point from the nearest fighter's

class LevelTemplatesTest : public testing_support::RuntimeTest {
 protected:
  LevelTemplatesTest() {
    InstallEngine();
    game::RegisterGame(rt());
  }

  // Level `index`'s template, instantiated as the stage loader does; removed by Drop.
  platform::Object* Spawn(int index) { return rt().Instantiate(game::LevelTemplateName(index), {0, 0, 0}); }
  void Drop(platform::Object* level) {
    rt().Destroy(level);
    Step();
  }
};

const game::MapTuning& MapNamed(const std::string& name) {
  for (const game::MapTuning& map : game::MapTunings()) {
    if (name == map.name) return map;
  }
  return game::MapTunings().front();
}


int PriceOfRightField(const game::TextManager& text, game::TemplateRef game::Equids::*field) {
  for (const game::ItemRow& row : game::ItemRows()) {
    if (row.right == field) return text.*row.coin;
  }
  ADD_FAILURE() << "no catalogue item places this Right template";
  return 0;
}

TEST_F(LevelTemplatesTest, TheCatalogueListsTheTwentyTemplatesAndTheStageLoaderHoldsIt) {
  const game::DataLevel catalogue = game::DataLevel::Catalogue();
  ASSERT_EQ(catalogue.entitys.size(), static_cast<std::size_t>(game::kCampaignLevelCount));
  for (int i = 0; i < game::kCampaignLevelCount; ++i) {
    EXPECT_EQ(catalogue.entitys[static_cast<std::size_t>(i)].Name(), "level" + std::to_string(i + 1));
    EXPECT_TRUE(rt().HasTemplate(catalogue.entitys[static_cast<std::size_t>(i)].Name()));
  }
  auto* loader = rt().CreateObject("SpawnManager")->Add<game::SpawnManager>();
  ASSERT_EQ(loader->dataLevel.entitys.size(), catalogue.entitys.size());
  for (std::size_t i = 0; i < catalogue.entitys.size(); ++i) {
    EXPECT_EQ(loader->dataLevel.entitys[i].Name(), catalogue.entitys[i].Name());
  }
}

TEST_F(LevelTemplatesTest, EachTemplateCarriesItsBuilderBudgetAndEnoughSpawnPoints) {
  for (int i = 0; i < game::kCampaignLevelCount; ++i) {
    SCOPED_TRACE("level " + std::to_string(i + 1));
    const game::LevelTuning& tuning = game::LevelTunings()[static_cast<std::size_t>(i)];
    EXPECT_EQ(tuning.number, i + 1);
    platform::Object* level = Spawn(i);
    ASSERT_NE(level, nullptr);
    auto* builder = level->Get<game::CampainManager>();
    ASSERT_NE(builder, nullptr);
    EXPECT_EQ(static_cast<int>(builder->level), i);
    EXPECT_EQ(builder->Coin(), tuning.coin);
    EXPECT_EQ(builder->effect_Spawn.Name(), game::kSpawnEffectTemplate);
    const auto& points = builder->PointSpawn();
    EXPECT_GE(static_cast<int>(points.size()), kLeastPoints[i]);
    EXPECT_GE(static_cast<int>(points.size()), game::LineupPointCount(i));
    for (const auto& point : points) {
      ASSERT_TRUE(point);
      EXPECT_EQ(point->Parent(), level);
    }
    Drop(level);
  }
}

// Every point on the Right half of its floor and inside the start framing; the points that
// take fighters at least kFighterApart from each other, a machine's well clear of them.
TEST_F(LevelTemplatesTest, SpawnPointsStandOnTheRightHalfOfTheFloorApart) {
  for (const Group& group : kGroups) {
    const game::MapTuning& map = MapNamed(group.map);
    for (int number = group.first; number <= group.last; ++number) {
      SCOPED_TRACE("level " + std::to_string(number));
      const int index = number - 1;
      std::vector<std::pair<float, bool>> xs;  // x, holds a machine
      const auto rows = game::LineupOf(index);
      for (int p = 0; p < game::LevelTunings()[static_cast<std::size_t>(index)].points; ++p) {
        const platform::Vec3 at = game::LevelSpawnPoint(index, p);
        EXPECT_GT(at.x, 0.0f);
        EXPECT_LT(at.x, std::min(map.floorHalfWidth, kFramingEdge));
        EXPECT_GT(at.y, game::kMapFloorTop);
        const bool machine = std::any_of(rows.begin(), rows.end(), [&](const game::LineupRow& row) {
          return row.point == p && row.phase == game::LineupPhase::Units &&
                 (row.fieldName == "hwacha_R" || row.fieldName == "trebuchet_R" || row.fieldName == "mcBallisa_R" ||
                  row.fieldName == "panzer_R");
        });
        xs.emplace_back(at.x, machine);
      }
      for (std::size_t a = 0; a < xs.size(); ++a) {
        for (std::size_t b = a + 1; b < xs.size(); ++b) {
          const float apart = std::abs(xs[a].first - xs[b].first);
          EXPECT_GE(apart, (xs[a].second || xs[b].second) ? kMachineClear : kFighterApart) << a << " and " << b;
        }
      }
    }
  }
}

TEST_F(LevelTemplatesTest, EachMapGroupShowsItsScenery) {
  for (const Group& group : kGroups) {
    const game::MapTuning& map = MapNamed(group.map);
    for (int number = group.first; number <= group.last; ++number) {
      SCOPED_TRACE("level " + std::to_string(number));
      platform::Object* level = Spawn(number - 1);
      ASSERT_NE(level, nullptr);
      for (const game::MapLayer& layer : map.layers) {
        bool shown = false;
        for (const platform::Object* child : level->Children()) shown = shown || child->Name() == layer.sprite;
        EXPECT_TRUE(shown) << layer.sprite;
      }
      const platform::Object* floor = level->FindChild(std::string(game::kMapFloorName));
      ASSERT_NE(floor, nullptr);
      EXPECT_NE(level->FindChild(std::string(game::kMapKillZoneName)), nullptr);
      Drop(level);
    }
  }
}

TEST(LevelBudgets, TheTableCostsTheLineupAndTheReferenceAtTheCataloguePrices) {
  const game::TextManager text = game::DataText::Load().text;
  for (const game::LevelTuning& tuning : game::LevelTunings()) {
    SCOPED_TRACE("level " + std::to_string(tuning.number));
    int worth = 0;
    for (const game::LineupRow& row : game::LineupOf(tuning.number - 1)) worth += PriceOfRightField(text, row.field);
    EXPECT_EQ(tuning.worth, worth);
    int cost = 0;
    int fighters = 0;
    for (const game::LevelBuy& buy : tuning.reference) {
      cost += buy.count * text.*game::RowOf(buy.item).coin;
      if (game::IsUnit(game::RowOf(buy.item).placement)) fighters += buy.count;
    }
    EXPECT_EQ(tuning.referenceCost, cost);
    EXPECT_LE(cost, tuning.coin) << "the budget pays for the reference placement";
    EXPECT_LE(fighters, 15) << "a side takes 15 units";
    // A coin video pays for a unit or two, never for the level's reference placement.
    EXPECT_LT(kFirstVideo[tuning.number - 1], cost);
  }
}

}  // namespace
