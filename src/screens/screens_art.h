// The pictures of the splash, home and loading screens. Each call loads (or draws) its
// picture once and hands out the shared sprite; a missing file gives the engine's magenta
// stand-in, logged once, so a screen never goes blank.
#pragma once

#include <memory>
#include <thread>

#include "platform/render/sprite.h"

namespace game::screens_art {

// The splash backdrop, 1920 x 1080 canvas pixels: the arena at dusk, mid-clash, the green
// fighter's sword sending the red one's forearm flying. The upper middle (about x 420..1500,
// y 0..420 from the top) is calm sky for the title.
std::shared_ptr<platform::Sprite> SplashPicture();
// The game's name drawn as a logo, 1200 x 360 (clear around the letters), for the splash
// and the home screen; it reads at 600 pixels wide.
std::shared_ptr<platform::Sprite> GameTitle();
// The home screen's backdrop, 1920 x 1080.
std::shared_ptr<platform::Sprite> HomeBackdrop();
// A ring with a bright head, 256 x 256, that reads as turning when its image turns: the
// head sits at the top right and leads clockwise, its tail fading behind it.
std::shared_ptr<platform::Sprite> Spinner();
// The loading bar's frame and its fill (the fill image is cut by its fill amount), 1000 x 72
// each: lay the fill over the same rectangle as the frame; it is drawn inset to sit in the
// frame's groove.
std::shared_ptr<platform::Sprite> LoadingBarFrame();
std::shared_ptr<platform::Sprite> LoadingBarFill();
// A 320 x 180 picture of sandbox map `mapIndex` (0..5, as GameData::MapIndex counts) made
// from that map's own layers: the middle of its arena, x in [-24, 24] and y in [-4, 23]
// world units. The six are drawn together on first use and kept; nullptr for an index outside.
inline constexpr int kMapThumbnailWidth = 320;
inline constexpr int kMapThumbnailHeight = 180;
std::shared_ptr<platform::Sprite> MapThumbnail(int mapIndex);
// The marker laid over the chosen campaign level's button, 180 x 180: a gold ring crowned
// with a star, clear inside so the button's number shows through.
std::shared_ptr<platform::Sprite> LevelMarker();

// Draws, on a thread of its own, every picture the home screen shows that the splash does
// not: the backdrop, the six map thumbnails, the level marker and the loading bar. The
// splash starts it, so the frame that builds the home screen finds them drawn instead of
// stopping the spinner for most of a second. Each picture is still drawn once per run,
// whoever asks first; a getter called while the thread draws that picture waits for it.
std::jthread DrawHomePicturesAside();

}  // namespace game::screens_art
