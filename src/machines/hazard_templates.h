// The mines and traps of the machines catalogue, Left and Right: the land mine
// (landmine_L / _R) and its blast, the clamp trap (trap_L / _R) open and shut. Pictures from tools/hazard_sheets.py (sprites/hazards/).
//
// They join only their side's roster (they neither count as units nor let Battle start) and
// lie on the Item layer, which meets the ground and both sides' parts, like a placed item:
// a dynamic body that drops to the floor where it was tapped. They test no side.
#pragma once

namespace platform {
class Runtime;
}

namespace game {

inline constexpr const char* kLandMineBlast = "LandMineBlast";  // the mine's effect; it removes itself

// Registers the land mine and the trap on both sides, its blast, and their catalogue pictures.
void RegisterHazardTemplates(platform::Runtime& runtime);

}  // namespace game
