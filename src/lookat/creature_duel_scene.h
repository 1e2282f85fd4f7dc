// Scenes to look at one fighting creature: "creature-duel-<stem>" (dragon, wolf, saber,
// eagle)
// drops a Left creature before two Right Ragdolls and presses Battle.
#pragma once

namespace platform {
class Runtime;
}

namespace game {

inline constexpr const char* kCreatureDuelScenePrefix = "creature-duel-";

void RegisterCreatureDuelScenes(platform::Runtime& runtime);

}  // namespace game
