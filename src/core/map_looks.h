// The six sandbox maps as pictures and sizes: the arena's shared geometry, each map's layers
// and floor width. The arena builds its maps from these (sandbox/maps.h) and the home screen
// draws its map thumbnails from them, so the table lives below both.
#pragma once

#include <span>

namespace game {

// The arena's shared geometry (world units), the same on every map.
inline constexpr float kMapFloorTop = 0.0f;           // y of the floor's walking surface
inline constexpr float kMapFloorDepth = 6.0f;         // the floor box reaches down to y = -6
inline constexpr float kMapKillZoneTop = -8.0f;       // y of the kill zone's upper edge
inline constexpr float kMapKillZoneDepth = 40.0f;     // how far the kill zone reaches down
inline constexpr float kMapKillZoneMargin = 80.0f;    // how far it reaches past each floor end
inline constexpr int kMapSortingLayer = 0;            // the arena's sorting layer (fighters draw on 1)
inline constexpr int kMapSkyOrder = -100;             // drawing order of the sky (gradient, sun or moon)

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

}  // namespace game
