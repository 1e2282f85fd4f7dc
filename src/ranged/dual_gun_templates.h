// The dual guns, Left and Right: the placed items `m1911` and `m249` (the marker a fighter
// walks to; its Gun2D never fires, as the hidden item stays on the item layer), the eight
// Armor pieces `m1911_L1` ... `m249_R2` that the fighter puts in its lower hands (each a
// DoubleGun with a spawn point, a muzzle effect, its sound and its side's bullets), and the
// bullets. The tuning is the table at the top of dual_gun_templates.cpp.
#pragma once

#include <span>

namespace platform {
class Runtime;
}

namespace game {

// The Equids names of the dual-gun items without the side suffix ("m1911", "m249").
[[nodiscard]] std::span<const char* const> DualGunTemplateStems();

void RegisterDualGunTemplates(platform::Runtime& runtime);

}  // namespace game
