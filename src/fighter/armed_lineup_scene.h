// "armed-lineup": Ragdolls holding a sword, a chainsaw, a spinning staff and a katana, the
// Left ones facing right and the Right ones facing left, on a floor, for looking at how
// weapons sit in the hands (--scene armed-lineup). "melee-battle": every melee kind in a
// battle, twelve a side (--scene melee-battle).
#pragma once

namespace platform {
class Runtime;
}

namespace game {

inline constexpr const char* kArmedLineupScene = "armed-lineup";
inline constexpr const char* kMeleeBattleScene = "melee-battle";

void RegisterArmedLineupScenes(platform::Runtime& runtime);

}  // namespace game
