// The pictures of the splash, home and loading screens. Each call loads (or draws) its
// picture once and hands out the shared sprite; a missing file gives the engine's magenta
// stand-in, logged once, so a screen never goes blank.
#pragma once

#include <memory>

#include "platform/render/sprite.h"

namespace game::screens_art {

// The splash backdrop, 1920 x 1080 canvas pixels: the arena at dusk with a green and a red
// fighter squaring up.
std::shared_ptr<platform::Sprite> SplashPicture();
// The game's name drawn as a logo (about 1200 x 360), for the splash and the home screen.
std::shared_ptr<platform::Sprite> GameTitle();
// The home screen's backdrop, 1920 x 1080.
std::shared_ptr<platform::Sprite> HomeBackdrop();
// A ring with a bright head, 256 x 256, that reads as turning when its image turns.
std::shared_ptr<platform::Sprite> Spinner();
// The loading bar's frame and its fill (the fill image is cut by its fill amount), 1000 x 72.
std::shared_ptr<platform::Sprite> LoadingBarFrame();
std::shared_ptr<platform::Sprite> LoadingBarFill();
// A 320 x 180 picture of sandbox map `mapIndex` (0..5) made from that map's own layers;
// nullptr for an index outside.
std::shared_ptr<platform::Sprite> MapThumbnail(int mapIndex);
// The marker laid over the chosen campaign level's button (about 180 x 180).
std::shared_ptr<platform::Sprite> LevelMarker();

}  // namespace game::screens_art
