// "weapon-lineup": every melee weapon, head and bomb item and every Armor piece of this
// folder, standing in rows on a floor, for looking at the pictures.
#pragma once

namespace platform {
class Runtime;
}

namespace game {

inline constexpr const char* kWeaponLineupScene = "weapon-lineup";

void RegisterWeaponLineupScene(platform::Runtime& runtime);

}  // namespace game
