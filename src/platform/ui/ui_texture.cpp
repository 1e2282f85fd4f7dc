/*
 * Bridges a Texture's pixels to SDL through a handle stored on the Texture itself. A request first
 * secures a handle made for this renderer, then creates the SDL texture if there is none, then
 * copies the pixels if the versions differ. The handle owns the SDL texture and destroys it when
 * replaced.
 */
#include "platform/ui/ui_texture.h"

#include <SDL2/SDL.h>

#include "platform/log.h"
#include "platform/render/texture.h"

namespace platform {

namespace {

struct UiGpuTexture : Texture::GpuHandle {
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  bool failed = false;
  ~UiGpuTexture() override {
    if (texture) SDL_DestroyTexture(texture);
  }
};

}  // namespace

SDL_Texture* UiTextureFor(SDL_Renderer* renderer, Texture& texture) {
  auto* handle = dynamic_cast<UiGpuTexture*>(texture.gpu.get());
  if (!handle || handle->renderer != renderer) {
    auto made = std::make_unique<UiGpuTexture>();
    made->renderer = renderer;
    handle = made.get();
    texture.gpu = std::move(made);
    // A new SDL texture holds none of the pixels yet; keeping the old handle's version could make
    // it look current and skip the upload.
    texture.gpuVersion = 0;
  }
  if (handle->failed) return nullptr;
  if (!handle->texture) {
    handle->texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texture.Width(),
                                        texture.Height());
    if (!handle->texture) {
      Log().error("interface: cannot make a {}x{} texture: {}", texture.Width(), texture.Height(), SDL_GetError());
      handle->failed = true;
      return nullptr;
    }
    SDL_SetTextureBlendMode(handle->texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(handle->texture, SDL_ScaleModeNearest);
  }
  if (texture.gpuVersion != texture.Version()) {
    // The pitch is bytes per row, four per pixel: a width of 64 gives 256.
    SDL_UpdateTexture(handle->texture, nullptr, texture.Bytes().data(), texture.Width() * 4);
    texture.gpuVersion = texture.Version();
    texture.NoteUploaded();
  }
  return handle->texture;
}

}  // namespace platform
