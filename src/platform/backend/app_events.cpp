/*
 * Maps SDL quit, background and window events to calls on the runtime, filtering pause and focus
 * through remembered state so that repeats are dropped.
 */
#include "platform/backend/app_events.h"

#include <SDL.h>

#include "platform/log.h"
#include "platform/scene/runtime.h"

namespace platform {

void AppEvents::SetPaused(Runtime& runtime, bool paused) {
  if (paused == paused_) return;
  // Stored before the broadcast, so a component that asks Paused() during it already gets the new
  // state.
  paused_ = paused;
  Log().info("app {}", paused ? "paused" : "resumed");
  runtime.BroadcastAppPause(paused);
}

void AppEvents::SetFocused(Runtime& runtime, bool focused) {
  if (focused == focused_) return;
  focused_ = focused;
  runtime.BroadcastAppFocus(focused);
}

bool AppEvents::Handle(Runtime& runtime, const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      runtime.Quit();
      return true;
    case SDL_APP_WILLENTERBACKGROUND:
      SetPaused(runtime, true);
      return true;
    case SDL_APP_DIDENTERFOREGROUND:
      SetPaused(runtime, false);
      return true;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
          SetPaused(runtime, true);
          return true;
        case SDL_WINDOWEVENT_RESTORED:
        // A minimised window can come back straight to maximised, so this resumes as well;
        // maximising a window that was not paused does nothing.
        case SDL_WINDOWEVENT_MAXIMIZED:
          SetPaused(runtime, false);
          return true;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          SetFocused(runtime, true);
          return true;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          SetFocused(runtime, false);
          return true;
        default:
          return false;
      }
    default:
      return false;
  }
}

}  // namespace platform
