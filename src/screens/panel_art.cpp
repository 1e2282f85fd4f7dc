/*
 * Draws antialiased rounded rectangles pixel by pixel and caches the resulting sprites by size and
 * radius.
 */
#include "screens/panel_art.h"

#include <algorithm>
#include <cmath>

namespace game {

using platform::Color;
using platform::Sprite;
using platform::Texture;

float RoundedCoverage(float x, float y, float width, float height, float radius) {
  // The nearest point of the rectangle inset by the radius; along straight edges only one axis
  // differs. With radius 12, a centre 12 from that point gets 0.5.
  const float cx = std::clamp(x, radius, width - radius);
  const float cy = std::clamp(y, radius, height - radius);
  const float distance = std::hypot(x - cx, y - cy);
  return std::clamp(radius - distance + 0.5f, 0.0f, 1.0f);
}

std::shared_ptr<Sprite> PanelArt::Rounded(int width, int height, int radius) {
  width = std::clamp(width, 1, 4096);
  height = std::clamp(height, 1, 4096);
  // Keeps the clamp bounds in RoundedCoverage in order: 100 x 40 with radius 30 becomes radius 20.
  radius = std::clamp(radius, 0, std::min(width, height) / 2);
  // Keyed after clamping, so requests that clamp alike share one entry.
  auto& cached = rounded_[{width, height, radius}];
  if (cached) return cached;
  auto texture = std::make_shared<Texture>(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const float cover = RoundedCoverage(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f,
                                          static_cast<float>(width), static_cast<float>(height),
                                          static_cast<float>(radius));
      texture->SetPixel(x, y, Color{1, 1, 1, cover});
    }
  }
  texture->Apply();
  cached = Sprite::Whole(texture);
  return cached;
}

}  // namespace game
