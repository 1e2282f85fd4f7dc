// UiDrawer: draws canvases with SDL_Renderer calls (images as textured triangles, so
// rotation about the pivot and partial fills come out right; text through SDL_ttf).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/scene/ref.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace platform {

class Canvas;
class Image;
class Text;
struct DrawContext;

// The interface's font file (DejaVu Sans where the system keeps it), or empty when none is
// found. Looked up once.
[[nodiscard]] const std::string& InterfaceFontPath();

class UiDrawer {
 public:
  UiDrawer() = default;
  UiDrawer(const UiDrawer&) = delete;
  UiDrawer& operator=(const UiDrawer&) = delete;
  ~UiDrawer();

  void Draw(DrawContext& context, const std::vector<Canvas*>& canvases);
  // Frees every SDL texture and font it holds.
  void Release();

 private:
  struct TextEntry {
    std::weak_ptr<LifeToken> token;
    std::uint64_t version = 0;
    int pixelSize = 0;
    int wrapWidth = 0;
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
  };

  void DrawImage(DrawContext& context, const Image& image);
  void DrawText(DrawContext& context, const Text& text);
  TTF_Font* FontOfSize(int pixels);
  TextEntry* TextureFor(SDL_Renderer* renderer, const Text& text, int pixelSize, int wrapWidth);
  void PruneTexts();

  std::map<int, TTF_Font*> fonts_;
  std::map<const Text*, TextEntry> texts_;
  SDL_Renderer* renderer_ = nullptr;
  bool fontMissing_ = false;
  std::string fontPath_;
};

}  // namespace platform
