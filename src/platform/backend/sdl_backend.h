// SdlBackend: the desktop window. One resizable, high-DPI aware window with an SDL
// renderer (vsync); each frame it polls events, then draws every service by DrawOrder
// (the world 0, the interface 100, overlays 200) at the renderer's output size in pixels
// and presents. The screen size the game sees (Runtime::SetScreenSize) is that output size.
//
// Events: window and application events become OnAppPause / OnAppFocus broadcasts (see
// app_events.h). Every event, those included, is then handed to each event listener in
// the order they were added; the input service adds one to read mouse, touch and keys:
//   backend.AddEventListener([&input](const SDL_Event& e) { input.OnSdlEvent(e); });
// Listeners run in BeginFrame, before the frame's first service step, and must outlive
// the backend or be added by something that does (a runtime service does).
//
// Screenshots: with `screenshotPath` set, the frame numbered `screenshotFrame` (counted
// from 1) is written as a PNG before it is presented, and the runtime is asked to quit.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/app_events.h"
#include "platform/backend/backend.h"
#include "platform/render/gpu_textures.h"

namespace platform {

class SdlBackend : public Backend {
 public:
  struct Options {
    int width = 1280;               // window size in screen coordinates
    int height = 720;
    bool fullscreen = false;        // desktop fullscreen
    std::string title = "limbclash";
    std::string screenshotPath;     // empty: no screenshot
    std::int64_t screenshotFrame = 1;
    float fixedFrameSeconds = 0.0f; // > 0: every frame lasts this long (screenshots repeat exactly)
  };
  using EventListener = std::function<void(const SDL_Event&)>;

  // Opens the window; nullptr (logged) when SDL cannot.
  static std::unique_ptr<SdlBackend> Create(Runtime& runtime, const Options& options);
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  bool BeginFrame(Runtime& runtime) override;
  float FrameSeconds() override;
  void EndFrame(Runtime& runtime) override;

  void AddEventListener(EventListener listener) { listeners_.push_back(std::move(listener)); }
  [[nodiscard]] SDL_Renderer* Renderer() const { return renderer_; }
  [[nodiscard]] SDL_Window* Window() const { return window_; }
  // Writes what the renderer holds now as a PNG; false (logged) on failure.
  bool SaveScreenshot(const std::string& path);

  // "1280x720" to (1280, 720); nothing for anything else.
  static std::optional<std::pair<int, int>> ParseSize(const std::string& text);

 private:
  SdlBackend() = default;
  void UpdateScreenSize(Runtime& runtime);

  Options options_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<GpuTextures> textures_;
  std::vector<EventListener> listeners_;
  AppEvents appEvents_;
  std::uint64_t lastCounter_ = 0;
  std::int64_t framesDrawn_ = 0;
  int pixelWidth_ = 0;
  int pixelHeight_ = 0;
};

}  // namespace platform
