// The side rule of the thrown weapons: a thing thrown by one side reacts only to what lies on
// the other side's fighter layer. The layer names are configuration, resolved at every
// contact; a name that names no layer matches nothing.
#pragma once

#include <string>

namespace platform {
class Object;
}

namespace game {

// The fighter layer names a thrown weapon compares with (its `isLeft` picks the other one).
struct FighterLayerNames {
  std::string left = "Player_L";   // the Left side's fighters
  std::string right = "Player_R";  // the Right side's fighters
};

// Whether `struck` lies on the fighter layer of the side opposing `isLeft`.
[[nodiscard]] bool OnOpposingFighterLayer(const platform::Object& struck, bool isLeft, const FighterLayerNames& names);

}  // namespace game
