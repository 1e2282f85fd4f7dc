// "throw-battle": Ragdolls with every throwable and both dual guns, a line a side (the Left
// ones facing right, the Right ones facing left), in a battle on a floor, for looking at the
// throws, the thrown things and the guns in both hands (--scene throw-battle).
#pragma once

namespace platform {
class Runtime;
}

namespace game {

inline constexpr const char* kThrowBattleScene = "throw-battle";

void RegisterThrowBattleScene(platform::Runtime& runtime);

}  // namespace game
