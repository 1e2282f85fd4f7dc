// The gameplay scene's background: a full-screen interface image on a canvas drawn behind
// the world, with the background chooser (BGManager) and its scroller (BGLoop, on the image,
// disabled until the chooser turns it on, so its first start follows the choice and takes
// the scrolling material).
//
// The image starts as a plain sky colour. A map that spawns hands its sky picture over
// (ShowSkyOnBackdrop), cut to the part of it the arena's start framing shows, so the arena
// at its start looks as when the sky was a world picture; the scrolling material is the
// night sky over the city rooftop, a picture whose left and right edges meet.
#pragma once

#include <memory>

#include "platform/math.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"

namespace platform {
class Object;
class Runtime;
}  // namespace platform

namespace game {

// The scrolling sky picture, and the colour the image shows before a map hands its sky.
inline constexpr const char* kScrollingSkySprite = "sprites/maps/rooftop_sky_loop.svg";

// Builds the background canvas ("CanvasBackground") with its image ("BG") and the chooser
// ("BGManager"); `plainSky` is the colour shown until a sky is handed over. Returns the
// canvas object.
platform::Object* BuildBackdrop(platform::Runtime& runtime, const platform::Color& plainSky);

// A world rectangle: lower-left corner and size, world units.
struct WorldRect {
  platform::Vec2 min;
  platform::Vec2 size;
};

// Shows `sky`, a picture meant to cover `skyRect` of the world, on the scene's background
// image, cut to the part the arena's start framing (arena_view.h) shows on the screen's
// shape, wherever the camera has moved since. False (nothing changed) when the
// scene has no background image or no camera, so the caller draws the sky in the world.
bool ShowSkyOnBackdrop(platform::Runtime& runtime, const std::shared_ptr<platform::Sprite>& sky, WorldRect skyRect);

}  // namespace game
