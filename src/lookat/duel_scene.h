// "fighter-duel": a Left and a Right Ragdoll 12 units apart on a floor with the gameplay
// scene's two managers; the Battle button is pressed for them after half a second, so they
// walk together and fight bare-handed (--scene fighter-duel).
#pragma once

namespace platform {
class Runtime;
}

namespace game {

inline constexpr const char* kFighterDuelScene = "fighter-duel";
// "gun-duel-<gun>" ("gun-duel-Machine"): the same, with the gun of that Equids stem dropped in
// front of the Left fighter, who takes it up before Battle is pressed at 3 s.
inline constexpr const char* kGunDuelScenePrefix = "gun-duel-";

void RegisterFighterDuelScene(platform::Runtime& runtime);

}  // namespace game
