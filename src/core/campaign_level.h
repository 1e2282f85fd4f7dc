// The twenty campaign levels. A level's value is its number minus one; the stored current
// and unlocked levels count the same way (0 is level 1).
#pragma once

#include <cstdint>

namespace game {

enum class CampaignLevel : std::int32_t {
  level1 = 0,
  level2 = 1,
  level3 = 2,
  level4 = 3,
  level5 = 4,
  level6 = 5,
  level7 = 6,
  level8 = 7,
  level9 = 8,
  level10 = 9,
  level11 = 10,
  level12 = 11,
  level13 = 12,
  level14 = 13,
  level15 = 14,
  level16 = 15,
  level17 = 16,
  level18 = 17,
  level19 = 18,
  level20 = 19,
};
inline constexpr int kCampaignLevelCount = 20;

}  // namespace game
