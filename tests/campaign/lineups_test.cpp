// The twenty line-ups as data: how many items and units each level places, how many spawn
// points it needs, the order of its phases and points, where the war machines stand, the
// odd spawn points that the levels hold on purpose, and that every template named is one
// the game registers.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/game_setup.h"
#include "campaign/lineups.h"
#include "core/campaign_level.h"
#include "platform/scene/runtime.h"
#include "support/runtime_fixture.h"

namespace {

using game::LineupOf;
using game::LineupPhase;
using game::LineupRow;

struct LevelCounts {
  int items;
  int units;
  int points;
};
// Levels 1 to 20, in order.
constexpr LevelCounts kCounts[game::kCampaignLevelCount] = {
    {3, 3, 3},    {8, 5, 5},    {12, 6, 6},   {18, 9, 9},   {17, 10, 10}, {19, 12, 12}, {23, 12, 12},
    {24, 13, 12}, {24, 13, 13}, {31, 15, 15}, {19, 9, 9},   {23, 12, 12}, {19, 10, 10}, {21, 11, 11},
    {17, 9, 9},   {19, 10, 10}, {18, 9, 9},   {21, 10, 10}, {18, 9, 9},   {22, 11, 11},
};

int CountPhase(std::span<const LineupRow> rows, LineupPhase phase) {
  int n = 0;
  for (const LineupRow& row : rows) n += row.phase == phase ? 1 : 0;
  return n;
}

bool IsMachine(std::string_view field) {
  return field == "hwacha_R" || field == "trebuchet_R" || field == "mcBallisa_R" || field == "panzer_R";
}

bool IsFighter(std::string_view field) {
  return field == "Ragdoll_Do_R" || field == "Bambo_Do_R" || field == "Bone_Do_R" || field == "Android_Do_R";
}

// The rows of `rows` at spawn point `point` in phase `phase`, by field name.
std::vector<std::string_view> AtPoint(std::span<const LineupRow> rows, int point, LineupPhase phase) {
  std::vector<std::string_view> found;
  for (const LineupRow& row : rows) {
    if (row.point == point && row.phase == phase) found.push_back(row.fieldName);
  }
  return found;
}

TEST(Lineups, EachLevelPlacesItsItemsUnitsAndSpawnPoints) {
  int items = 0;
  int units = 0;
  for (int level = 0; level < game::kCampaignLevelCount; ++level) {
    SCOPED_TRACE("level " + std::to_string(level + 1));
    const auto rows = LineupOf(level);
    EXPECT_EQ(CountPhase(rows, LineupPhase::Items), kCounts[level].items);
    EXPECT_EQ(CountPhase(rows, LineupPhase::Units), kCounts[level].units);
    EXPECT_EQ(game::LineupPointCount(level), kCounts[level].points);
    items += CountPhase(rows, LineupPhase::Items);
    units += CountPhase(rows, LineupPhase::Units);
  }
  EXPECT_EQ(items, 376);
  EXPECT_EQ(units, 198);
}

// The fighters of each level by body kind, as the levels' at-a-glance summaries give them.
TEST(Lineups, EachLevelPlacesItsFightersByBodyKind) {
  struct Kinds {
    int ragdoll, bambo, bone, android;
  };
  constexpr Kinds kKinds[game::kCampaignLevelCount] = {
      {3, 0, 0, 0}, {2, 2, 0, 1}, {3, 2, 0, 1}, {8, 0, 0, 1}, {4, 1, 3, 2}, {3, 0, 6, 3}, {4, 1, 4, 3},
      {0, 0, 8, 5}, {6, 0, 1, 6}, {6, 0, 6, 3}, {1, 1, 4, 3}, {3, 2, 2, 5}, {1, 0, 3, 5}, {1, 0, 0, 9},
      {0, 1, 0, 7}, {0, 0, 1, 8}, {0, 1, 2, 5}, {3, 0, 0, 7}, {1, 1, 1, 5}, {2, 0, 0, 9},
  };
  for (int level = 0; level < game::kCampaignLevelCount; ++level) {
    SCOPED_TRACE("level " + std::to_string(level + 1));
    Kinds counted{};
    for (const LineupRow& row : LineupOf(level)) {
      counted.ragdoll += row.fieldName == "Ragdoll_Do_R" ? 1 : 0;
      counted.bambo += row.fieldName == "Bambo_Do_R" ? 1 : 0;
      counted.bone += row.fieldName == "Bone_Do_R" ? 1 : 0;
      counted.android += row.fieldName == "Android_Do_R" ? 1 : 0;
    }
    EXPECT_EQ(counted.ragdoll, kKinds[level].ragdoll);
    EXPECT_EQ(counted.bambo, kKinds[level].bambo);
    EXPECT_EQ(counted.bone, kKinds[level].bone);
    EXPECT_EQ(counted.android, kKinds[level].android);
  }
}

TEST(Lineups, OutsideTheTwentyLevelsThereIsNoLineup) {
  for (int level : {-1, 20, 1000}) {
    EXPECT_TRUE(LineupOf(level).empty()) << level;
    EXPECT_EQ(game::LineupPointCount(level), 0) << level;
  }
}

// Items all come before units; within each phase the points never go down, and every level
// uses its points from 0 up without a gap; the units phase holds fighters and machines only.
TEST(Lineups, ItemsThenUnitsWithPointsRisingFromZero) {
  for (int level = 0; level < game::kCampaignLevelCount; ++level) {
    SCOPED_TRACE("level " + std::to_string(level + 1));
    const auto rows = LineupOf(level);
    std::set<int> used;
    LineupPhase phase = LineupPhase::Items;
    int last = 0;
    for (const LineupRow& row : rows) {
      if (row.phase != phase) {
        ASSERT_EQ(phase, LineupPhase::Items);  // one change only, items to units
        phase = row.phase;
        last = 0;
      }
      EXPECT_GE(row.point, last) << row.fieldName;
      last = row.point;
      used.insert(row.point);
      EXPECT_EQ(row.phase == LineupPhase::Units, IsFighter(row.fieldName) || IsMachine(row.fieldName))
          << row.fieldName;
    }
    EXPECT_EQ(static_cast<int>(used.size()), game::LineupPointCount(level));
    EXPECT_EQ(*used.begin(), 0);
  }
}

// A war machine is the last placement of its level and stands alone on its point; no other
// level places one.
TEST(Lineups, MachinesComeLastAndAlone) {
  struct MachineCase {
    int level;  // 1-based
    std::string_view field;
    int point;
  };
  const MachineCase cases[] = {{13, "hwacha_R", 9},   {14, "trebuchet_R", 10}, {15, "mcBallisa_R", 8},
                               {16, "trebuchet_R", 9}, {17, "panzer_R", 8},     {19, "mcBallisa_R", 8}};
  std::set<int> withMachine;
  for (const MachineCase& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    withMachine.insert(c.level);
    const auto rows = LineupOf(c.level - 1);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.back().fieldName, c.field);
    EXPECT_EQ(rows.back().point, c.point);
    int atPoint = 0;
    for (const LineupRow& row : rows) atPoint += row.point == c.point ? 1 : 0;
    EXPECT_EQ(atPoint, 1);
  }
  for (int level = 1; level <= game::kCampaignLevelCount; ++level) {
    int machines = 0;
    for (const LineupRow& row : LineupOf(level - 1)) machines += IsMachine(row.fieldName) ? 1 : 0;
    EXPECT_EQ(machines, withMachine.contains(level) ? 1 : 0) << "level " << level;
  }
}

TEST(Lineups, TheOddSpawnPointsHoldWhatTheLevelsPutThere) {
  using V = std::vector<std::string_view>;
  // Level 5: two weapon and armor pairs on point 8, nothing but a fighter on point 9.
  EXPECT_EQ(AtPoint(LineupOf(4), 8, LineupPhase::Items), (V{"Shotgun_R", "armor_Roman_R", "chainSaw_R", "armor_Roman_R"}));
  EXPECT_TRUE(AtPoint(LineupOf(4), 9, LineupPhase::Items).empty());
  EXPECT_EQ(AtPoint(LineupOf(4), 9, LineupPhase::Units), (V{"Android_Do_R"}));
  // Level 8: the arbiter group twice and two fighters on point 11.
  EXPECT_EQ(AtPoint(LineupOf(7), 11, LineupPhase::Items),
            (V{"arbiter_R", "armor_Miliki_R", "shield_Police_R", "arbiter_R", "armor_Miliki_R", "shield_Police_R"}));
  EXPECT_EQ(AtPoint(LineupOf(7), 11, LineupPhase::Units), (V{"Android_Do_R", "Android_Do_R"}));
  // Level 20: point 8 holds a fighter and no item.
  EXPECT_TRUE(AtPoint(LineupOf(19), 8, LineupPhase::Items).empty());
  EXPECT_EQ(AtPoint(LineupOf(19), 8, LineupPhase::Units), (V{"Android_Do_R"}));
  // Level 10 uses the stormbreaker's Right field as the catalogue spells it.
  EXPECT_EQ(AtPoint(LineupOf(9), 2, LineupPhase::Items), (V{"stormbreake_R"}));
}

// The row's field and its name agree, and the game registers a template under that name.
class LineupTemplates : public testing_support::RuntimeTest {
 protected:
  LineupTemplates() {
    InstallEngine();
    game::RegisterGame(rt());
  }
};

TEST_F(LineupTemplates, EveryFieldNamedResolvesToARegisteredTemplate) {
  const game::DataEquids catalogue = game::DataEquids::Catalogue();
  std::set<std::string> missing;
  for (int level = 0; level < game::kCampaignLevelCount; ++level) {
    for (const LineupRow& row : LineupOf(level)) {
      const game::TemplateRef& ref = catalogue.data.*row.field;
      EXPECT_EQ(ref.Name(), row.fieldName);
      if (!rt().HasTemplate(ref.Name())) missing.insert(ref.Name());
    }
  }
  EXPECT_TRUE(missing.empty()) << "unregistered: " << testing::PrintToString(missing);
}

}  // namespace
