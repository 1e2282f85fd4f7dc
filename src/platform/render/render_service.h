// RenderService: the world's drawing state, one per runtime.
//
// Keeps the registered renderers (sprites, lines, particle emitters) and draws them through
// the main camera when the window backend calls Draw (DrawOrder 0: the world, below the
// interface at 100 and overlays at 200). Headless runs keep the same state and never call
// Draw, so tests can ask what would be shown (VisibleRenderers) and read texture pixels.
// Also loads pictures from the assets folder, one shared texture per file.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/scene/ref.h"
#include "platform/scene/service.h"

namespace platform {

class Runtime;

class RenderService : public Service {
 public:
  explicit RenderService(Runtime& runtime);
  // The runtime's service, added if missing. Add it at start-up, before any scene loads.
  static RenderService& Of(Runtime& runtime);

  [[nodiscard]] int DrawOrder() const override { return 0; }
  // Clears to the main camera's background, draws the behind-world canvases of the
  // interface, then every visible renderer. With no camera it draws nothing (logged once).
  void Draw(DrawContext& context) override;

  void Register(Renderer& renderer);
  void Unregister(Renderer& renderer);
  // Renderers that are active and enabled, in drawing order (first drawn first).
  [[nodiscard]] std::vector<Renderer*> VisibleRenderers() const;
  [[nodiscard]] Camera* MainCamera() const;
  // Frames drawn so far (always 0 headless).
  [[nodiscard]] std::int64_t FramesDrawn() const { return framesDrawn_; }

  // The texture of an assets file ("sprites/crate.xpm"), loaded once and shared; a missing
  // file gives the magenta placeholder (logged once).
  std::shared_ptr<Texture> LoadTexture(const std::string& relativePath);
  // A whole-texture sprite of an assets file.
  std::shared_ptr<Sprite> LoadSprite(const std::string& relativePath, float pixelsPerUnit = 100.0f,
                                     Vec2 pivot = {0.5f, 0.5f});

 private:
  Runtime& runtime_;
  std::vector<Ref<Renderer>> renderers_;
  std::map<std::string, std::shared_ptr<Texture>> textures_;
  std::int64_t framesDrawn_ = 0;
  bool warnedNoCamera_ = false;
};

}  // namespace platform
