// "mount-duel-<mount>" ("mount-duel-horse"): a Left Ragdoll with a sword and a Left mount of
// that Equids stem dropped beside it, two Right Ragdolls across the floor; the Left fighter
// takes up the sword, then the mount, and Battle is pressed for them at 4 s.
#pragma once

namespace platform {
class Runtime;
}

namespace game {

inline constexpr const char* kMountDuelScenePrefix = "mount-duel-";

void RegisterMountDuelScenes(platform::Runtime& runtime);

}  // namespace game
