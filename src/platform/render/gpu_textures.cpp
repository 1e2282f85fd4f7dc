/*
 * Makes and refreshes the SDL copy of a Texture on demand for one renderer. The copy hangs on the
 * Texture itself as an SdlHandle, while the cache holds just a token that tells handles whether it
 * still exists. Get checks the handle, the SDL texture and the version in that order, so an
 * unchanged texture is not uploaded again.
 */
#include "platform/render/gpu_textures.h"

#include <SDL.h>

#include "platform/log.h"
#include "platform/render/texture.h"

namespace platform {
namespace {

struct SdlHandle : Texture::GpuHandle {
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  std::weak_ptr<int> owner;
  bool failed = false;
  ~SdlHandle() override {
    // Once the cache is gone the renderer may have freed this texture already, and destroying it
    // then would free it twice.
    if (texture && !owner.expired()) SDL_DestroyTexture(texture);
  }
};

}  // namespace

GpuTextures::GpuTextures(SDL_Renderer* renderer) : renderer_(renderer) {}

GpuTextures::~GpuTextures() = default;

SDL_Texture* GpuTextures::Get(Texture& texture) {
  auto* handle = dynamic_cast<SdlHandle*>(texture.gpu.get());
  // The expiry test also catches a new renderer that happens to sit at the old one's address.
  if (!handle || handle->renderer != renderer_ || handle->owner.expired()) {
    auto made = std::make_unique<SdlHandle>();
    made->renderer = renderer_;
    made->owner = alive_;
    handle = made.get();
    texture.gpu = std::move(made);
    texture.gpuVersion = 0;
  }
  if (handle->failed) return nullptr;
  if (!handle->texture) {
    if (texture.Width() <= 0 || texture.Height() <= 0) return nullptr;
    handle->texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texture.Width(),
                                        texture.Height());
    if (!handle->texture) {
      Log().warn("cannot make a {}x{} texture: {}", texture.Width(), texture.Height(), SDL_GetError());
      // Remembered in the handle so that a refused texture is not retried and logged on every
      // draw.
      handle->failed = true;
      return nullptr;
    }
    SDL_SetTextureBlendMode(handle->texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(handle->texture, SDL_ScaleModeNearest);  // pixel art stays crisp
  }
  if (texture.gpuVersion != texture.Version()) {
    // The pitch is four bytes per RGBA pixel with no row padding: a 64-pixel row takes 256 bytes.
    SDL_UpdateTexture(handle->texture, nullptr, texture.Bytes().data(), texture.Width() * 4);
    texture.gpuVersion = texture.Version();
    texture.NoteUploaded();
  }
  return handle->texture;
}

}  // namespace platform
