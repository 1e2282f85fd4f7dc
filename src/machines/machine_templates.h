// The eight war machines, Left and Right, by their catalogue names (mcBallisa, trebuchet,
// canon, hwacha, panzer, Terminator, drone, robot, each "_L" / "_R"), with what they launch
// and their wreck smoke. Pictures from tools/machine_sheets.py (sprites/machines/).
//
// How a machine is put together:
//  - the root carries everything a struck object is asked for: the chassis' rigid body and
//    box, MachineManager, the side's fighter tag (kTagPlayerLeft / kTagPlayerRight) and unit
//    layer (Player_L / Player_R), so the other side's fighters find, see and hurt it and its
//    own side's pass through it; the clip player `anim` sits here too (clip events reach
//    only components on the player's own object);
//  - child 0 is the picture, child 1 the aim point at the machine's middle, then the
//    muzzles, the wheels (own bodies on wheel joints of the root), the loaded bolt, arrows
//    or stone, the flash and the moving parts.
//  - A tap places a template unrotated: a Right machine is the Left one mirrored in x by its
//    builder (child positions, flipped pictures, mirrored turns), its root unscaled.
//  - Muzzles are turned so that right axis x (-speed) for a Left machine and x (+speed) for
//    a Right one rises toward the other side.
// Projectiles fly on the side's bullet layer, meeting only the other side and the ground.
#pragma once

#include <span>
#include <string>

#include "core/item_types.h"

namespace platform {
class Runtime;
}

namespace game {

// One machine's catalogue stem and kind, for tests and line-ups.
struct MachineStem {
  const char* stem;  // the catalogue name without "_L" / "_R"
  ItemTypeMachine kind;
};
[[nodiscard]] std::span<const MachineStem> MachineStems();

inline constexpr const char* kMachineSmoke = "MachineSmoke";  // the wreck smoke
inline constexpr const char* kMachineShotState = "shot";      // the tanks' clip
inline constexpr const char* kMachineThrowState = "throw";    // the trebuchet's clip
inline constexpr const char* kMachineWalkClip = "walk";       // the robot's clip

// Registers the machines, their projectiles and effects, with their catalogue pictures.
void RegisterMachineTemplates(platform::Runtime& runtime);

}  // namespace game
