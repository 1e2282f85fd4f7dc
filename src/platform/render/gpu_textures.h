// GpuTextures: the uploaded copies of Textures for one SDL renderer.
//
// Whoever owns an SDL_Renderer (the window backend, a benchmark) owns one of these next
// to it and destroys it before the renderer. A Texture is uploaded the first time it is
// drawn and again only when its Version() moved on (Texture::Apply), so painting many
// pixels and applying once costs one upload.
#pragma once

#include <memory>

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

class Texture;

class GpuTextures {
 public:
  explicit GpuTextures(SDL_Renderer* renderer);
  GpuTextures(const GpuTextures&) = delete;
  GpuTextures& operator=(const GpuTextures&) = delete;
  ~GpuTextures();

  // The renderer's copy of `texture`, uploaded if it changed; nullptr if SDL refused it
  // (logged once per texture).
  SDL_Texture* Get(Texture& texture);
  [[nodiscard]] SDL_Renderer* Renderer() const { return renderer_; }

 private:
  SDL_Renderer* renderer_;
  // Shared with every handle this cache made; a handle outliving the cache leaves the
  // SDL texture to the renderer, which frees it when destroyed.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace platform
