// The campaign's twenty enemy line-ups: for each level, every placement its level method
// makes on the Right side, in order. A row is a spawn point index, the `Equids` field of the
// Right template placed there, and its phase: the items come first, then (past the Right
// side's unit guard) the fighters and war machines. The rows are fixed data of the game;
// the level builder walks them with one routine.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "core/data_equids.h"
#include "core/template_ref.h"

namespace game {

enum class LineupPhase : std::int32_t {
  Items,  // weapons, armor sets and shields: Right roster only
  Units,  // fighters and war machines: each one Right unit
};

struct LineupRow {
  std::int32_t point;          // spawn point index, from 0
  TemplateRef Equids::*field;  // the Right template placed
  std::string_view fieldName;  // that field's name ("woon_R"), for the log
  LineupPhase phase;
};

// The line-up of level `levelIndex` (0 is level 1); empty outside 0 to 19.
[[nodiscard]] std::span<const LineupRow> LineupOf(std::int32_t levelIndex);

// Spawn points the level's line-up needs: its highest point index plus one (0 when empty).
[[nodiscard]] std::int32_t LineupPointCount(std::int32_t levelIndex);

}  // namespace game
