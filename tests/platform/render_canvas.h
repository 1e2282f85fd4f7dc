// An offscreen SDL software renderer for render tests: draws the runtime's RenderService
// into a surface whose pixels the test reads back.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/draw_context.h"
#include "platform/render/gpu_textures.h"
#include "platform/render/render_service.h"

namespace render_testing {

// Draws a RenderService without a window and lets the test read the resulting pixels. The
// constructor builds a chain in member order: the software renderer draws into the surface, and
// the texture cache uses the renderer. Draw runs the service through a fresh context and presents
// it; after that, Pixel or Bytes reads the surface memory directly.
class Canvas {
 public:
  Canvas(int width, int height)
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)),
        renderer_(SDL_CreateSoftwareRenderer(surface_)),
        textures_(std::make_unique<platform::GpuTextures>(renderer_)) {}
  ~Canvas() {
    // The textures belong to the renderer and the renderer draws into the surface, so teardown
    // runs in reverse. Left to the member's own destructor, the textures would be released after
    // the renderer was gone.
    textures_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  // A copy would hold the same raw SDL pointers and free them a second time.
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  // The context only borrows the renderer and the textures, so it must not outlive the canvas.
  platform::DrawContext Context() {
    platform::DrawContext context;
    context.renderer = renderer_;
    context.pixelWidth = surface_->w;
    context.pixelHeight = surface_->h;
    context.textures = textures_.get();
    return context;
  }
  void Draw(platform::RenderService& service) {
    platform::DrawContext context = Context();
    service.Draw(context);
    // SDL may queue drawing commands; presenting flushes them, so the surface holds the finished
    // picture before it is read.
    SDL_RenderPresent(renderer_);
  }
  // 0xRRGGBBAA of the pixel at (x, y), y from the top row of the surface.
  [[nodiscard]] std::uint32_t Pixel(int x, int y) const {
    // Rows are pitch bytes apart, which may be more than width * 4. There is no bounds check, so x
    // and y must lie inside the surface.
    const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + static_cast<std::size_t>(y) * surface_->pitch;
    const std::uint8_t* p = row + static_cast<std::size_t>(x) * 4;
    // RGBA32 fixes the byte order in memory as R, G, B, A on any machine, so opaque red reads as
    // 0xFF0000FF.
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
  }
  [[nodiscard]] std::vector<std::uint8_t> Bytes() const {
    std::vector<std::uint8_t> out;
    for (int y = 0; y < surface_->h; ++y) {
      const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + static_cast<std::size_t>(y) * surface_->pitch;
      // Copies only the visible part of the row, so padding bytes cannot make two equal pictures
      // differ.
      out.insert(out.end(), row, row + surface_->w * 4);
    }
    return out;
  }

 private:
  SDL_Surface* surface_;
  SDL_Renderer* renderer_;
  std::unique_ptr<platform::GpuTextures> textures_;
};

}  // namespace render_testing
