// The names the game's scenes are registered and loaded by. They live here, below every
// subsystem, so a screen can load the arena and the arena the home screen without either
// including the other.
#pragma once

namespace game {

inline constexpr const char* kSplashScene = "splash";      // the app opens here
inline constexpr const char* kHomeScene = "home";          // mode, map and level choice
inline constexpr const char* kGameplayScene = "gameplay";  // the arena

}  // namespace game
