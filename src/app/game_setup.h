// The game's start-up: registers every subsystem's scenes, templates and layers with the
// runtime. The executable, the test helpers and the benchmarks all start the game here.
#pragma once

#include "core/scene_names.h"

namespace platform {
class Runtime;
}

namespace game {

// Name of the scene the app opens with.
inline constexpr const char* kFirstScene = kSplashScene;

void RegisterGame(platform::Runtime& runtime);

}  // namespace game
