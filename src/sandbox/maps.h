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

#include <span>
#include <string_view>

namespace platform {
class Runtime;
}

namespace game {

// The arena's shared geometry (world units), the same on every map.
inline constexpr float kMapFloorTop = 0.0f;           // y of the floor's walking surface
inline constexpr float kMapFloorDepth = 6.0f;         // the floor box reaches down to y = -6
inline constexpr float kMapKillZoneTop = -8.0f;       // y of the kill zone's upper edge
inline constexpr float kMapKillZoneDepth = 40.0f;     // how far the kill zone reaches down
inline constexpr float kMapKillZoneMargin = 80.0f;    // how far it reaches past each floor end
inline constexpr int kMapSortingLayer = 0;            // the arena's sorting layer (fighters draw on 1)

// One picture of a map: an SVG under the assets folder stretched over a world rectangle.
struct MapLayer {
  const char* sprite;   // "sprites/maps/meadow_sky.svg"
  float left, bottom;   // lower-left corner of the rectangle, world units
  float width, height;  // size of the rectangle, world units
  int sortingOrder;     // drawing order on the arena's sorting layer (all below 0)
};

// One map: its template name, what it shows and how wide its floor is.
struct MapTuning {
  const char* name;              // template name, "map1" .. "map6"
  const char* title;             // what the map shows, for log lines and previews
  float floorHalfWidth;          // the floor spans x in [-half, half]; at least 40
  std::span<const MapLayer> layers;  // drawn back to front
};

// The six maps, map1 first.
[[nodiscard]] std::span<const MapTuning> MapTunings();

// Registers the templates "map1" .. "map6".
void RegisterMapTemplates(platform::Runtime& runtime);

// Object names inside a map, for code and tests that look for them.
inline constexpr std::string_view kMapFloorName = "Floor";
inline constexpr std::string_view kMapKillZoneName = "KillZone";

}  // namespace game
