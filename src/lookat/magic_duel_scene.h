// "magic-duel" (--scene magic-duel): a Left Ragdoll with the magic book and a Left archer
// with the bow against a Right crossbowman, a Right staff bearer and a Right bazooka
// gunner; Battle is pressed after a moment, so the book wins one over and the bows, the
// staff and the bazooka shoot, for looking at the side change and the shots.
#pragma once

namespace platform {
class Runtime;
}

namespace game {

inline constexpr const char* kMagicDuelScene = "magic-duel";

void RegisterMagicDuelScene(platform::Runtime& runtime);

}  // namespace game
