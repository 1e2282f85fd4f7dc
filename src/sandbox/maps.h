// The six sandbox maps, templates "map1" .. "map6" (the Maps catalogue's field names).
//
// Every map is an arena placed with its root at the world origin:
//   - a floor: a static box tagged Ground on the Ground layer whose top surface lies at y = 0
//     and spans at least x in [-40, 40] (wide enough for 15 fighters a side); a fighter that
//     walks or is knocked past its end falls off;
//   - a kill zone: a trigger box tagged with the kill-zone tag and carrying LimitDestroy, its
//     top below y = -6 and far wider than the floor, so whatever falls off the arena is
//     removed;
//   - its look: a sky, distant layers and the ground strip, our own SVG pictures under
//     assets/sprites/maps/, drawn on the arena's sorting layer at orders below zero, so the
//     fighters, items and effects always draw over them. In the gameplay scene the sky is
//     handed to the scene's background image behind the world instead (cut to the camera's
//     view), where the rooftop's night sky may scroll.
#pragma once

#include <string_view>

#include "core/map_looks.h"

namespace platform {
class Object;
class Runtime;
}  // namespace platform

namespace game {

// Registers the templates "map1" .. "map6".
void RegisterMapTemplates(platform::Runtime& runtime);

// Builds `map`'s pictures, floor and kill zone under `root` (placed at the world origin):
// the arena of a sandbox map, and the scenery of a campaign level.
void BuildMap(platform::Runtime& runtime, const MapTuning& map, platform::Object& root);

// Object names inside a map, for code and tests that look for them.
inline constexpr std::string_view kMapFloorName = "Floor";
inline constexpr std::string_view kMapKillZoneName = "KillZone";

}  // namespace game
