// The names of the toilets' bullet templates, one per side: the creatures' templates aim
// their shots by these, and the guns' templates build them.
#pragma once

namespace game {

inline constexpr const char* kToiletShotLeft = "toilet_shot_L";
inline constexpr const char* kToiletShotRight = "toilet_shot_R";

}  // namespace game
