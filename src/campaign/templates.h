// The twenty campaign level templates, "level1" .. "level20" (DataLevel::Catalogue's
// names). Each is a root at the world origin carrying the level's CampainManager (its level,
// its coin budget, the spawn effect) with the spawn points as its children on the Right half
// of the floor, and the scenery of the level's map group: the arena of one of the sandbox
// maps (pictures, floor and kill zone). Levels 16 to 20 stand on the night rooftop, whose
// sky the background chooser replaces by its scrolling night sky on those levels.
//
// The budgets are ours. Each level has a reference Left placement, made only of what the
// gameplay panel opens when the level is reached in order (fighters and melee weapons from
// level 1, ranged weapons from 4, equipment from 7, machines and bombs from 10, creatures
// from 15), that beats its line-up; the budget is that placement's cost and a twentieth
// more, rounded up to the hundred. A careless placement (the budget spent on bare fighters,
// whom armed ones never feel) loses, and a level's first coin video pays less than the
// reference: a unit or two, not the level. The table keeps, per level, the reference and
// what it and the line-up cost at the catalogue's prices.
#pragma once

#include <cstdint>
#include <span>

#include "platform/math.h"
#include "sandbox/item_table.h"

namespace platform {
class Runtime;
}

namespace game {

// One kind of the reference placement: `count` of `item`, placed in the order listed.
struct LevelBuy {
  ItemId item;
  std::int32_t count;
};

// One level's template data and its budget's reasoning.
struct LevelTuning {
  std::int32_t number;                  // 1 .. 20
  int mapIndex;                         // the sandbox map whose scenery it shows (0 is map1)
  std::int32_t points;                  // spawn points on the template
  std::int32_t coin;                    // the budget
  std::int32_t worth;                   // what the Right line-up costs at the catalogue's prices
  std::span<const LevelBuy> reference;  // a Left placement within the budget that wins
  std::int32_t referenceCost;           // what it costs at the catalogue's prices
};

// The twenty levels, level 1 first.
[[nodiscard]] std::span<const LevelTuning> LevelTunings();

// Where spawn point `point` of level `levelIndex` stands (world units, the template at the
// origin): the points that take fighters spread over the Right half inside the arena's start
// framing, a point that holds only a war machine behind them with room for its chassis.
[[nodiscard]] platform::Vec3 LevelSpawnPoint(int levelIndex, int point);

// Registers "level1" .. "level20".
void RegisterLevelTemplates(platform::Runtime& runtime);

}  // namespace game
