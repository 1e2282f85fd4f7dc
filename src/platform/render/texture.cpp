/*
 * Keeps pictures as tightly packed RGBA bytes, top row first, while GetPixel and SetPixel take y
 * from the bottom and flip the row. Load brings files into that layout through a converted SDL
 * surface and falls back to Placeholder on failure. Colours are floats outside and bytes inside,
 * so a written colour can read back slightly rounded.
 */
#include "platform/render/texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/asset_dir.h"
#include "platform/log.h"

namespace platform {
namespace {

std::uint8_t ToByte(float channel) {
  // Clamping comes first so the value fits a byte; 0.5 gives 127.5, which rounds to 128.
  return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

constexpr int kPlaceholderSize = 8;

}  // namespace

Color Color::FromBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
  return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

std::uint32_t Color::ToRGBA8() const {
  // Each byte is widened to 32 unsigned bits before shifting, as a plain uint8_t would promote to
  // signed int and 255 << 24 would overflow it. Opaque red gives 0xFF0000FF.
  return (std::uint32_t{ToByte(r)} << 24) | (std::uint32_t{ToByte(g)} << 16) | (std::uint32_t{ToByte(b)} << 8) |
         std::uint32_t{ToByte(a)};
}

// Negative sizes become 0. The buffer size uses the clamped members, which works because width_
// and height_ are declared before bytes_.
Texture::Texture(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      bytes_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0) {}

std::string Texture::AssetPath(const std::string& relative) { return platform::AssetPath(relative); }

std::shared_ptr<Texture> Texture::Placeholder() {
  auto texture = std::make_shared<Texture>(kPlaceholderSize, kPlaceholderSize);
  const Color magenta = Color::FromBytes(255, 0, 255);
  for (int y = 0; y < kPlaceholderSize; ++y) {
    for (int x = 0; x < kPlaceholderSize; ++x) texture->SetPixel(x, y, magenta);
  }
  return texture;
}

std::shared_ptr<Texture> Texture::Load(const std::string& path, bool* ok) {
  // Cleared up front so that both failure returns report false; only a finished copy sets it to
  // true.
  if (ok) *ok = false;
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) {
    Log().warn("cannot load picture {}: {}; showing a placeholder", path, IMG_GetError());
    return Placeholder();
  }
  // XPM "None" pixels come as a colour key; converting to RGBA turns them transparent.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  // The loaded surface is no longer needed whether or not the conversion worked, so freeing it
  // before the check covers both paths.
  SDL_FreeSurface(loaded);
  if (!rgba) {
    Log().warn("cannot convert picture {}: {}; showing a placeholder", path, SDL_GetError());
    return Placeholder();
  }
  auto texture = std::make_shared<Texture>(rgba->w, rgba->h);
  SDL_LockSurface(rgba);
  const auto* source = static_cast<const std::uint8_t*>(rgba->pixels);
  const std::size_t rowBytes = static_cast<std::size_t>(rgba->w) * 4;
  for (int row = 0; row < rgba->h; ++row) {
    // Copied row by row because an SDL surface may pad its rows: pitch can exceed width * 4, while
    // bytes_ has no gaps.
    std::memcpy(texture->bytes_.data() + row * rowBytes, source + static_cast<std::size_t>(row) * rgba->pitch,
                rowBytes);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  if (ok) *ok = true;
  return texture;
}

Color Texture::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
  // In a texture 4 wide and 3 high, pixel (1, 0) is in stored row 2, so it starts at byte (2 * 4 +
  // 1) * 4 = 36.
  const std::size_t at = (static_cast<std::size_t>(height_ - 1 - y) * width_ + x) * 4;
  return Color::FromBytes(bytes_[at], bytes_[at + 1], bytes_[at + 2], bytes_[at + 3]);
}

// Leaves the version alone, so a batch of writes needs one Apply() at the end to be noticed as a
// change.
void Texture::SetPixel(int x, int y, const Color& color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  const std::size_t at = (static_cast<std::size_t>(height_ - 1 - y) * width_ + x) * 4;
  bytes_[at] = ToByte(color.r);
  bytes_[at + 1] = ToByte(color.g);
  bytes_[at + 2] = ToByte(color.b);
  bytes_[at + 3] = ToByte(color.a);
}

std::shared_ptr<Texture> Texture::Copy() const {
  auto copy = std::make_shared<Texture>(width_, height_);
  // Only the pixels are taken over; the GPU handle is a unique_ptr and stays with the source
  // texture.
  copy->bytes_ = bytes_;
  return copy;
}

}  // namespace platform
