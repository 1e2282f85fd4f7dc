// AppEvents: turns the window's SDL events into the runtime's application broadcasts.
//
// Minimising the window (or the system sending the app to the background) pauses the app:
// every component gets OnAppPause(true), and OnAppPause(false) when it comes back; each
// change is broadcast once. Keyboard focus gained or lost reaches components as
// OnAppFocus. A quit request (window closed, Ctrl+C) asks the runtime to quit.
// Kept apart from SdlBackend so headless tests can feed it made-up events.
#pragma once

union SDL_Event;

namespace platform {

class Runtime;

class AppEvents {
 public:
  // Handles one event; returns true when it was an application event.
  bool Handle(Runtime& runtime, const SDL_Event& event);
  [[nodiscard]] bool Paused() const { return paused_; }

 private:
  void SetPaused(Runtime& runtime, bool paused);
  void SetFocused(Runtime& runtime, bool focused);

  bool paused_ = false;
  bool focused_ = true;
};

}  // namespace platform
