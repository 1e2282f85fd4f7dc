// The twelve held-gun templates, Left and Right, with their bullets, the flame jet and the
// effects they show. Each gun is a placed item (RangedManager, Gun2D, a box collider and a
// body) whose Gun2D launches its own bullet template; the tuning of every gun and its bullet
// is one row of the table at the top of gun_templates.cpp.
#pragma once

#include <span>
#include <string>

#include "core/item_types.h"

namespace platform {
class Runtime;
}

namespace game {

// The Equids names of the guns without the side suffix ("Machine", "Pistol", ...).
[[nodiscard]] std::span<const char* const> GunTemplateStems();
// The template name of the gun of `kind` for a side ("Machine_L"); empty when no gun has it.
[[nodiscard]] std::string GunTemplateName(ItemTypeRanged kind, bool left);
// The effect templates the bullets show.
inline constexpr const char* kGunDustEffect = "GunDust";            // a shot striking the ground
inline constexpr const char* kGunExplosionEffect = "GunExplosion";  // a rocket or grenade shell bursting

void RegisterGunTemplates(platform::Runtime& runtime);

}  // namespace game
