// "fighter-lineup": all eight fighters standing side by side on a floor, for looking at the
// art and the standing pose (--scene fighter-lineup).
#pragma once

namespace platform {
class Runtime;
}

namespace game {

inline constexpr const char* kFighterLineupScene = "fighter-lineup";

void RegisterFighterLineupScene(platform::Runtime& runtime);

}  // namespace game
