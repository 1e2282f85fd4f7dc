#include "screens/screens_art.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/render/texture.h"
#include "core/map_looks.h"

namespace game::screens_art {

namespace {

using platform::Sprite;
using platform::Texture;

// The pictures are drawn once and kept for the whole run: they are plain CPU pixels, and
// every window's renderer uploads its own copy the first time it draws one (a texture that
// a closed window had uploaded is uploaded again by the next), so one picture serves every
// runtime a process makes.
std::shared_ptr<Sprite> FromFile(const std::string& relative) {
  auto sprite = Sprite::Whole(Texture::Load(Texture::AssetPath(relative)));
  sprite->name = relative;
  return sprite;
}

// ---- map thumbnails

// The part of the arena a thumbnail shows (world units): the floor's middle, where the
// fighters meet, with the nearer scenery and a band of sky above. 48 x 27 is 16:9, the
// thumbnail's own shape, so nothing is stretched.
constexpr float kViewLeft = -24.0f;
constexpr float kViewRight = 24.0f;
constexpr float kViewBottom = -4.0f;
constexpr float kViewTop = 23.0f;
// Samples per thumbnail pixel along each axis: the layers hold 10..16 pixels per world
// unit against the thumbnail's 6.7, so a 3 x 3 average keeps their edges smooth.
constexpr int kSamples = 3;

// Premultiplied colour, 0..1 per channel.
struct Premultiplied {
  float r = 0, g = 0, b = 0, a = 0;
};

// One map layer's pixels over its world rectangle.
class LayerPicture {
 public:
  LayerPicture(const MapLayer& layer, std::shared_ptr<Texture> texture)
      : layer_(layer), texture_(std::move(texture)) {}

  // The layer's colour at a world point; clear outside its rectangle.
  [[nodiscard]] Premultiplied At(float worldX, float worldY) const {
    const float u = (worldX - layer_.left) / layer_.width;
    const float v = (worldY - layer_.bottom) / layer_.height;
    if (u < 0.0f || u >= 1.0f || v < 0.0f || v >= 1.0f) return {};
    const int w = texture_->Width(), h = texture_->Height();
    const int x = std::min(static_cast<int>(u * static_cast<float>(w)), w - 1);
    const int rowFromTop = h - 1 - std::min(static_cast<int>(v * static_cast<float>(h)), h - 1);
    const std::uint8_t* p = texture_->Bytes().data() + (static_cast<std::size_t>(rowFromTop) * w + x) * 4;
    const float a = p[3] / 255.0f;
    return {p[0] / 255.0f * a, p[1] / 255.0f * a, p[2] / 255.0f * a, a};
  }

 private:
  MapLayer layer_;
  std::shared_ptr<Texture> texture_;
};

// Lays `layer` over `canvas` (premultiplied, row 0 at the top), averaging kSamples^2
// samples per pixel.
void Composite(std::vector<Premultiplied>& canvas, const LayerPicture& layer) {
  constexpr float kPixelWidth = (kViewRight - kViewLeft) / static_cast<float>(kMapThumbnailWidth);
  constexpr float kPixelHeight = (kViewTop - kViewBottom) / static_cast<float>(kMapThumbnailHeight);
  constexpr float kWeight = 1.0f / static_cast<float>(kSamples * kSamples);
  for (int row = 0; row < kMapThumbnailHeight; ++row) {
    for (int column = 0; column < kMapThumbnailWidth; ++column) {
      Premultiplied sum;
      for (int sy = 0; sy < kSamples; ++sy) {
        const float worldY = kViewTop - (static_cast<float>(row) + (static_cast<float>(sy) + 0.5f) / kSamples) * kPixelHeight;
        for (int sx = 0; sx < kSamples; ++sx) {
          const float worldX =
              kViewLeft + (static_cast<float>(column) + (static_cast<float>(sx) + 0.5f) / kSamples) * kPixelWidth;
          const Premultiplied c = layer.At(worldX, worldY);
          sum.r += c.r;
          sum.g += c.g;
          sum.b += c.b;
          sum.a += c.a;
        }
      }
      Premultiplied& under = canvas[static_cast<std::size_t>(row) * kMapThumbnailWidth + column];
      const float keep = 1.0f - sum.a * kWeight;
      under.r = sum.r * kWeight + under.r * keep;
      under.g = sum.g * kWeight + under.g * keep;
      under.b = sum.b * kWeight + under.b * keep;
      under.a = sum.a * kWeight + under.a * keep;
    }
  }
}

std::uint8_t ToByte(float channel) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

// The map's layers drawn back to front into a kMapThumbnailWidth x kMapThumbnailHeight
// texture. A layer whose picture cannot be read is left out (the loader logs it), so the
// thumbnail still shows the rest of the map.
std::shared_ptr<Texture> DrawThumbnail(const MapTuning& map) {
  std::vector<MapLayer> layers(map.layers.begin(), map.layers.end());
  std::stable_sort(layers.begin(), layers.end(),
                   [](const MapLayer& a, const MapLayer& b) { return a.sortingOrder < b.sortingOrder; });
  std::vector<Premultiplied> canvas(static_cast<std::size_t>(kMapThumbnailWidth) * kMapThumbnailHeight);
  for (const MapLayer& layer : layers) {
    bool ok = false;
    auto texture = Texture::Load(Texture::AssetPath(layer.sprite), &ok);
    if (!ok || texture->Width() <= 0 || texture->Height() <= 0) {
      platform::Log().warn("map {} thumbnail: leaving out layer {}", map.name, layer.sprite);
      continue;
    }
    Composite(canvas, LayerPicture(layer, std::move(texture)));
  }
  auto thumbnail = std::make_shared<Texture>(kMapThumbnailWidth, kMapThumbnailHeight);
  std::vector<std::uint8_t>& bytes = thumbnail->MutableBytes();
  for (std::size_t i = 0; i < canvas.size(); ++i) {
    const Premultiplied& c = canvas[i];
    const float unmultiply = c.a > 0.0f ? 1.0f / c.a : 0.0f;
    bytes[i * 4 + 0] = ToByte(c.r * unmultiply);
    bytes[i * 4 + 1] = ToByte(c.g * unmultiply);
    bytes[i * 4 + 2] = ToByte(c.b * unmultiply);
    bytes[i * 4 + 3] = ToByte(c.a);
  }
  thumbnail->Apply();
  return thumbnail;
}

}  // namespace

std::shared_ptr<Sprite> SplashPicture() {
  static auto sprite = FromFile("sprites/screens/splash.svg");
  return sprite;
}
std::shared_ptr<Sprite> GameTitle() {
  static auto sprite = FromFile("sprites/screens/title.svg");
  return sprite;
}
std::shared_ptr<Sprite> HomeBackdrop() {
  static auto sprite = FromFile("sprites/screens/home.svg");
  return sprite;
}
std::shared_ptr<Sprite> Spinner() {
  static auto sprite = FromFile("sprites/screens/spinner.svg");
  return sprite;
}
std::shared_ptr<Sprite> LoadingBarFrame() {
  static auto sprite = FromFile("sprites/screens/bar_frame.svg");
  return sprite;
}
std::shared_ptr<Sprite> LoadingBarFill() {
  static auto sprite = FromFile("sprites/screens/bar_fill.svg");
  return sprite;
}
std::shared_ptr<Sprite> MapThumbnail(int mapIndex) {
  // One static, so the first caller draws all six and any other thread waits for it.
  static const std::vector<std::shared_ptr<Sprite>> thumbnails = [] {
    std::vector<std::shared_ptr<Sprite>> drawn;
    for (const MapTuning& map : MapTunings()) {
      drawn.push_back(Sprite::Whole(DrawThumbnail(map)));
      drawn.back()->name = std::string(map.name) + " thumbnail";
    }
    return drawn;
  }();
  if (mapIndex < 0 || static_cast<std::size_t>(mapIndex) >= thumbnails.size()) return nullptr;
  return thumbnails[static_cast<std::size_t>(mapIndex)];
}
std::shared_ptr<Sprite> LevelMarker() {
  static auto sprite = FromFile("sprites/screens/level_marker.svg");
  return sprite;
}

std::jthread DrawHomePicturesAside() {
  return std::jthread([] {
    HomeBackdrop();
    MapThumbnail(0);
    LevelMarker();
    LoadingBarFrame();
    LoadingBarFill();
  });
}

}  // namespace game::screens_art
