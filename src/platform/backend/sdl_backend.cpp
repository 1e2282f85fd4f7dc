/*
 * Opens the SDL window and renderer, then serves the main loop: BeginFrame drains events and
 * refreshes the screen size, FrameSeconds measures the time since its last call, and EndFrame
 * draws the services and presents. The pixel size last read from the renderer is shared by the
 * runtime, the draw context and the screenshot surface. Create must succeed before any of this
 * runs, since the frame methods use the renderer unchecked.
 */
#include "platform/backend/sdl_backend.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdio>

#include "platform/log.h"
#include "platform/render/draw_context.h"
#include "platform/scene/runtime.h"

namespace platform {
namespace {

constexpr float kFirstFrameSeconds = 1.0f / 60.0f;

}  // namespace

std::optional<std::pair<int, int>> SdlBackend::ParseSize(const std::string& text) {
  int width = 0;
  int height = 0;
  char extra = 0;
  // The trailing %c catches leftovers: "1280x720" fills two fields and passes, "1280x720p" fills
  // three and "1280" only one, so both are refused.
  if (std::sscanf(text.c_str(), "%dx%d%c", &width, &height, &extra) != 2) return std::nullopt;
  if (width <= 0 || height <= 0 || width > 16384 || height > 16384) return std::nullopt;
  return std::make_pair(width, height);
}

std::unique_ptr<SdlBackend> SdlBackend::Create(Runtime& runtime, const Options& options) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Log().error("cannot start SDL video: {}", SDL_GetError());
    return nullptr;
  }
  // From here on, an early return destroys the backend, which closes whatever was opened and quits
  // the subsystems; the failure above returns before there is anything to undo.
  std::unique_ptr<SdlBackend> backend(new SdlBackend());
  backend->options_ = options;
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  backend->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      options.width, options.height, flags);
  if (!backend->window_) {
    Log().error("cannot open the window: {}", SDL_GetError());
    return nullptr;
  }
  backend->renderer_ = SDL_CreateRenderer(backend->window_, -1, SDL_RENDERER_PRESENTVSYNC);
  if (!backend->renderer_) {
    Log().error("cannot make a renderer: {}", SDL_GetError());
    return nullptr;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(backend->renderer_, &info);
  backend->textures_ = std::make_unique<GpuTextures>(backend->renderer_);
  // Gives the runtime its real pixel size before the first frame; on a high-DPI display it can be
  // larger than the requested window size.
  backend->UpdateScreenSize(runtime);
  Log().info("window open: {}x{} pixels, renderer {}", backend->pixelWidth_, backend->pixelHeight_,
             info.name ? info.name : "?");
  return backend;
}

SdlBackend::~SdlBackend() {
  // Textures belong to the renderer, so their owner goes before it, and the renderer before its
  // window.
  textures_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlBackend::UpdateScreenSize(Runtime& runtime) {
  int w = 0;
  int h = 0;
  // A failed query or an empty output keeps the last good size, so the runtime is never given
  // zero.
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return;
  if (w == pixelWidth_ && h == pixelHeight_) return;
  pixelWidth_ = w;
  pixelHeight_ = h;
  runtime.SetScreenSize(w, h);
}

bool SdlBackend::BeginFrame(Runtime& runtime) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    appEvents_.Handle(runtime, event);
    for (const EventListener& listener : listeners_) listener(event);
  }
  // Runs after the events are drained, so a resize among them already counts for the coming frame.
  UpdateScreenSize(runtime);
  return !runtime.QuitRequested();
}

float SdlBackend::FrameSeconds() {
  if (options_.fixedFrameSeconds > 0.0f) return options_.fixedFrameSeconds;
  const std::uint64_t now = SDL_GetPerformanceCounter();
  // Zero marks that no earlier reading exists, so the first frame is given 1/60 s. Later ones
  // divide the tick difference by the frequency: 200,000 ticks at 10,000,000 per second make 0.02
  // s. The division is done in double and narrowed last.
  const float seconds = lastCounter_ == 0 ? kFirstFrameSeconds
                                          : static_cast<float>(static_cast<double>(now - lastCounter_) /
                                                               static_cast<double>(SDL_GetPerformanceFrequency()));
  lastCounter_ = now;
  return seconds;
}

void SdlBackend::EndFrame(Runtime& runtime) {
  DrawContext context;
  context.renderer = renderer_;
  context.pixelWidth = pixelWidth_;
  context.pixelHeight = pixelHeight_;
  context.textures = textures_.get();
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);

  std::vector<Service*> ordered;
  for (const auto& service : runtime.Services()) ordered.push_back(service.get());
  // Stable, so services with equal DrawOrder keep the order the runtime lists them in; later ones
  // draw on top.
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const Service* a, const Service* b) { return a->DrawOrder() < b->DrawOrder(); });
  for (Service* service : ordered) service->Draw(context);

  ++framesDrawn_;
  // A screenshotFrame of 0 or less counts as 1. Testing for equality takes the picture once, even
  // if more frames follow.
  if (!options_.screenshotPath.empty() && framesDrawn_ == std::max<std::int64_t>(options_.screenshotFrame, 1)) {
    // Must come before SDL_RenderPresent, after which the back buffer's contents are no longer
    // defined.
    SaveScreenshot(options_.screenshotPath);
    runtime.Quit();
  }
  SDL_RenderPresent(renderer_);
}

bool SdlBackend::SaveScreenshot(const std::string& path) {
  // RGB only: the screen is opaque, and a PNG without alpha reads the same in every viewer.
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, pixelWidth_, pixelHeight_, 24, SDL_PIXELFORMAT_RGB24);
  if (!shot) {
    Log().error("cannot make a screenshot surface: {}", SDL_GetError());
    return false;
  }
  // The pitch is passed because surface rows may be padded beyond width x 3 bytes.
  bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels, shot->pitch) == 0;
  if (!ok) Log().error("cannot read the screen: {}", SDL_GetError());
  if (ok && IMG_SavePNG(shot, path.c_str()) != 0) {
    Log().error("cannot write screenshot {}: {}", path, IMG_GetError());
    ok = false;
  }
  SDL_FreeSurface(shot);
  if (ok) Log().info("screenshot written: {}", path);
  return ok;
}

}  // namespace platform
