// The throwables, Left and Right: javelin, hatchet, stone, grenade, molotov and throwing star.
// Each is a placed item (RangedManager, Gun2D, a box collider and a body) that a fighter takes
// up in its fist; its Gun2D throws the side's thrown template. The tuning of every throwable
// and of what it throws is one row of the table at the top of throwable_templates.cpp.
#pragma once

#include <span>

namespace platform {
class Runtime;
}

namespace game {

// The Equids names of the throwables without the side suffix ("Java", "Hatchet", ...).
[[nodiscard]] std::span<const char* const> ThrowableTemplateStems();
// The effect a molotov shows where it bursts.
inline constexpr const char* kMolotovFireEffect = "MolotovFire";

void RegisterThrowableTemplates(platform::Runtime& runtime);

}  // namespace game
