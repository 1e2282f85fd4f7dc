// Texture: RGBA pixels kept on the CPU, uploaded to the screen renderer when changed.
//
// Pixel coordinates count x from the left edge and y from the bottom edge. Writes outside
// the texture are ignored and reads outside it return transparent black. Apply() marks the
// pixels changed: the backend re-uploads them once before the next draw. Textures drawn
// with point filtering (pixel art stays crisp).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

struct Color {
  float r = 1, g = 1, b = 1, a = 1;  // 0..1 each
  static Color FromBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255);
  [[nodiscard]] std::uint32_t ToRGBA8() const;  // 0xRRGGBBAA
  friend bool operator==(const Color&, const Color&) = default;
};

class Texture {
 public:
  Texture(int width, int height);  // filled with transparent black
  // Loads an image file (XPM, SVG, PNG) from disk. A missing or unreadable file logs one
  // line and gives a small magenta placeholder; `ok` tells which.
  static std::shared_ptr<Texture> Load(const std::string& path, bool* ok = nullptr);
  // The magenta stand-in for a missing picture (8x8, opaque).
  static std::shared_ptr<Texture> Placeholder();
  // Full path of a file under the game's assets folder ("sprites/crate.xpm").
  [[nodiscard]] static std::string AssetPath(const std::string& relative);

  [[nodiscard]] int Width() const { return width_; }
  [[nodiscard]] int Height() const { return height_; }
  [[nodiscard]] Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, const Color& color);
  // Raw RGBA bytes, row 0 = top row (the layout SDL uploads).
  [[nodiscard]] const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
  std::vector<std::uint8_t>& MutableBytes() { return bytes_; }

  // Marks the pixels changed; the backend uploads them once before the next draw.
  void Apply() { ++version_; }
  [[nodiscard]] std::uint64_t Version() const { return version_; }
  // How many times the backend has uploaded this texture (tests count uploads).
  [[nodiscard]] int UploadCount() const { return uploads_; }
  void NoteUploaded() { ++uploads_; }

  // A writable copy (same pixels, own version and upload state).
  [[nodiscard]] std::shared_ptr<Texture> Copy() const;

  // Opaque handle the backend keeps for its uploaded copy.
  struct GpuHandle {
    virtual ~GpuHandle() = default;
  };
  std::unique_ptr<GpuHandle> gpu;
  std::uint64_t gpuVersion = 0;  // the Version() last uploaded

 private:
  int width_;
  int height_;
  std::vector<std::uint8_t> bytes_;
  std::uint64_t version_ = 1;
  int uploads_ = 0;
};

}  // namespace platform
