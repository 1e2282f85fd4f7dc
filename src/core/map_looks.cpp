#include "core/map_looks.h"

namespace game {
namespace {

// Drawing orders on the arena's sorting layer, back to front. Items and machines draw at 0
// and above, fighters on the sorting layer above.
constexpr int kOrderFar = -90;      // the most distant scenery
constexpr int kOrderMiddle = -80;   // the nearer scenery behind the arena
constexpr int kOrderGround = -20;   // the floor's strip

// The sky is far larger than any view of the arena, so a wider screen or a zoomed-out
// camera never sees past it.
constexpr float kSkyLeft = -72.0f, kSkyBottom = -24.0f, kSkyWidth = 144.0f, kSkyHeight = 72.0f;
// The ground strip covers the floor box and rises a little over its top (grass, snow,
// cobbles), so the fighters' soles sink into it instead of floating on a hard line.
constexpr float kStripLip = 0.5f;     // world units above the walking surface
constexpr float kStripBelow = 7.5f;   // world units below it (past the floor box)

// A strip over the whole floor of a map whose floor spans [-half, half].
constexpr MapLayer GroundStrip(const char* sprite, float half) {
  return {sprite, -half, kMapFloorTop - kStripBelow, 2.0f * half, kStripBelow + kStripLip, kOrderGround};
}

// ---- map1, meadow at noon: a pale blue sky with the sun high up and a few clouds, blue-grey
// hills far off, soft green hills with round trees nearer, a grass strip over brown earth.
constexpr float kMeadowHalf = 50.0f;  // the widest, easiest arena
constexpr MapLayer kMeadowLayers[] = {
    {"sprites/maps/meadow_sky.svg", kSkyLeft, kSkyBottom, kSkyWidth, kSkyHeight, kMapSkyOrder},
    {"sprites/maps/meadow_far.svg", -72.0f, -1.0f, 144.0f, 18.0f, kOrderFar},
    {"sprites/maps/meadow_hills.svg", -72.0f, -1.0f, 144.0f, 9.0f, kOrderMiddle},
    GroundStrip("sprites/maps/meadow_ground.svg", kMeadowHalf),
};

// ---- map2, desert dunes: a warm sky fading to sand at the horizon under a white sun,
// faded mesas far off, rolling dunes, a sand strip over banded sandstone.
constexpr float kDesertHalf = 48.0f;
constexpr MapLayer kDesertLayers[] = {
    {"sprites/maps/desert_sky.svg", kSkyLeft, kSkyBottom, kSkyWidth, kSkyHeight, kMapSkyOrder},
    {"sprites/maps/desert_far.svg", -72.0f, -1.0f, 144.0f, 16.0f, kOrderFar},
    {"sprites/maps/desert_dunes.svg", -72.0f, -1.0f, 144.0f, 8.0f, kOrderMiddle},
    GroundStrip("sprites/maps/desert_ground.svg", kDesertHalf),
};

// ---- map3, snowy mountains: a cold clear sky, snow-capped peaks in blue haze, dark pine
// woods nearer, a snow strip over grey rock.
constexpr float kSnowHalf = 46.0f;
constexpr MapLayer kSnowLayers[] = {
    {"sprites/maps/snow_sky.svg", kSkyLeft, kSkyBottom, kSkyWidth, kSkyHeight, kMapSkyOrder},
    {"sprites/maps/snow_peaks.svg", -72.0f, -1.0f, 144.0f, 26.0f, kOrderFar},
    {"sprites/maps/snow_pines.svg", -72.0f, -1.0f, 144.0f, 8.0f, kOrderMiddle},
    GroundStrip("sprites/maps/snow_ground.svg", kSnowHalf),
};

// ---- map4, night city rooftop: a deep blue night with a moon and stars, a skyline of dark
// towers with a few lit windows, a flat roof with a parapet edge. The roof is the narrowest
// arena: its ends are the building's edges.
constexpr float kRooftopHalf = 42.0f;
constexpr MapLayer kRooftopLayers[] = {
    {"sprites/maps/rooftop_sky.svg", kSkyLeft, kSkyBottom, kSkyWidth, kSkyHeight, kMapSkyOrder},
    {"sprites/maps/rooftop_far.svg", -72.0f, -1.0f, 144.0f, 22.0f, kOrderFar},
    {"sprites/maps/rooftop_near.svg", -72.0f, -1.0f, 144.0f, 12.0f, kOrderMiddle},
    GroundStrip("sprites/maps/rooftop_ground.svg", kRooftopHalf),
};

// ---- map5, volcano: a smoky dusk, a volcano glowing far off, dark crags nearer, a basalt
// strip with faint lava seams. Kept dark and brown rather than red, so the Right side's red
// fighters still stand out.
constexpr float kVolcanoHalf = 44.0f;
constexpr MapLayer kVolcanoLayers[] = {
    {"sprites/maps/volcano_sky.svg", kSkyLeft, kSkyBottom, kSkyWidth, kSkyHeight, kMapSkyOrder},
    {"sprites/maps/volcano_far.svg", -72.0f, -1.0f, 144.0f, 24.0f, kOrderFar},
    {"sprites/maps/volcano_rocks.svg", -72.0f, -1.0f, 144.0f, 9.0f, kOrderMiddle},
    GroundStrip("sprites/maps/volcano_ground.svg", kVolcanoHalf),
};

// ---- map6, castle courtyard: a late afternoon sky, the keep and towers far off, the
// courtyard's curtain wall with banners nearer, a cobblestone strip.
constexpr float kCastleHalf = 48.0f;
constexpr MapLayer kCastleLayers[] = {
    {"sprites/maps/castle_sky.svg", kSkyLeft, kSkyBottom, kSkyWidth, kSkyHeight, kMapSkyOrder},
    {"sprites/maps/castle_keep.svg", -72.0f, -1.0f, 144.0f, 24.0f, kOrderFar},
    {"sprites/maps/castle_wall.svg", -72.0f, -1.0f, 144.0f, 10.0f, kOrderMiddle},
    GroundStrip("sprites/maps/castle_ground.svg", kCastleHalf),
};

constexpr MapTuning kMaps[] = {
    {"map1", "meadow at noon", kMeadowHalf, kMeadowLayers},
    {"map2", "desert dunes", kDesertHalf, kDesertLayers},
    {"map3", "snowy mountains", kSnowHalf, kSnowLayers},
    {"map4", "night city rooftop", kRooftopHalf, kRooftopLayers},
    {"map5", "volcano", kVolcanoHalf, kVolcanoLayers},
    {"map6", "castle courtyard", kCastleHalf, kCastleLayers},
};

}  // namespace

std::span<const MapTuning> MapTunings() { return kMaps; }

}  // namespace game
