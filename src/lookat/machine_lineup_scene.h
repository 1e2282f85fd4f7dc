// "machine-lineup": the eight war machines, Left ones on the lower shelf and Right ones on
// the upper, with what they launch and their wreck smoke, for looking at the pictures.
#pragma once

namespace platform {
class Runtime;
}

namespace game {

inline constexpr const char* kMachineLineupScene = "machine-lineup";

void RegisterMachineLineupScene(platform::Runtime& runtime);

}  // namespace game
