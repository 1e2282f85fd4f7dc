// "fighter-duel": a Left and a Right Ragdoll 12 units apart on a floor with the gameplay
// scene's two managers; the Battle button is pressed for them after half a second, so they
// walk together and fight bare-handed (--scene fighter-duel).
#pragma once

namespace platform {
class Runtime;
}

namespace game {

inline constexpr const char* kFighterDuelScene = "fighter-duel";

void RegisterFighterDuelScene(platform::Runtime& runtime);

}  // namespace game
