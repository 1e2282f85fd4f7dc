/*
 * Paints wound, tear and solid marks pixel by pixel into a texture, over rectangles whose edges
 * are inclusive. The wound and tear painters take each colour from PickWoundColour and leave the
 * last one in the caller's `picked`; the solid painter uses no randomness.
 */
#include "fighter/wound_paint.h"

#include <algorithm>

#include "platform/random.h"

namespace game {
namespace {

bool IsSkipped(std::span<const MarkPixel> skipped, int x, int y) {
  return std::any_of(skipped.begin(), skipped.end(), [x, y](const MarkPixel& p) { return p.x == x && p.y == y; });
}

bool IsCut(std::span<const int> cutColumns, int x) {
  return std::find(cutColumns.begin(), cutColumns.end(), x) != cutColumns.end();
}

}  // namespace

platform::Color PickWoundColour(const WoundColours& colours) {
  // The upper bound is exclusive, so the default case stands for the value 2.
  switch (platform::Random::Range(0, 3)) {
    case 0: return colours.red1a;
    case 1: return colours.red2a;
    default: return colours.red3a;
  }
}

void PaintWound(platform::Texture& texture, const MarkRect& rect, std::span<const MarkPixel> skipped,
                const WoundColours& colours, platform::Color& picked) {
  for (int x = rect.x0; x <= rect.x1; ++x) {
    for (int y = rect.y0; y <= rect.y1; ++y) {
      if (IsSkipped(skipped, x, y)) continue;
      picked = PickWoundColour(colours);
      const int shift = platform::Random::Range(-1, 1);  // -1 or 0
      // Columns run left to right, so column 6 shifted by -1 overwrites what column 5 may have
      // just painted. The leftmost column can land on x0 - 1, so x0 must be at least 1 to stay on
      // the sheet.
      texture.SetPixel(x + shift, y, picked);
    }
  }
}

void PaintTear(platform::Texture& texture, const MarkRect& rect, std::span<const int> cutColumns,
               const WoundColours& colours, platform::Color& picked) {
  for (int x = rect.x0; x <= rect.x1; ++x) {
    const bool cut = IsCut(cutColumns, x);
    for (int y = rect.y0; y <= rect.y1; ++y) {
      // Drawn even for cut columns, so `picked` changes there too although the pixel is cleared.
      picked = PickWoundColour(colours);
      if (cut) {
        texture.SetPixel(x, y, kTransparent);
      } else {
        texture.SetPixel(x, y, platform::Random::Range(0, 2) == 1 ? picked : kTransparent);
      }
    }
  }
}

void PaintSolid(platform::Texture& texture, const MarkRect& rect, const platform::Color& colour) {
  for (int x = rect.x0; x <= rect.x1; ++x) {
    for (int y = rect.y0; y <= rect.y1; ++y) texture.SetPixel(x, y, colour);
  }
}

}  // namespace game
