// The three ways a wound is painted into a writable texture, shared by the body parts and
// the leg overlays. Every pixel's colour is drawn from the game's one Random, in the order
// the patterns visit pixels (column by column, each column from its lowest row up), so the
// same seed paints the same wounds. Writes that fall outside the texture are dropped.
#pragma once

#include <span>

#include "fighter/wound_marks.h"
#include "platform/render/texture.h"

namespace game {

// The three wound reds (editor data) and the colour last picked.
struct WoundColours {
  platform::Color red1a, red2a, red3a;
};

inline const platform::Color kTransparent{0, 0, 0, 0};

// Draws 0, 1 or 2 and returns red1a, red2a or red3a.
platform::Color PickWoundColour(const WoundColours& colours);

// Wound: for each pixel not skipped, pick a red, then paint (x - 0 or 1, y) with it.
// `picked` ends as the last colour picked.
void PaintWound(platform::Texture& texture, const MarkRect& rect, std::span<const MarkPixel> skipped,
                const WoundColours& colours, platform::Color& picked);
// Tear: for each pixel pick a red; cut columns turn transparent, other pixels turn to the
// red or to transparent with even chance.
void PaintTear(platform::Texture& texture, const MarkRect& rect, std::span<const int> cutColumns,
               const WoundColours& colours, platform::Color& picked);
// Every pixel of the rectangle in one colour.
void PaintSolid(platform::Texture& texture, const MarkRect& rect, const platform::Color& colour);

}  // namespace game
