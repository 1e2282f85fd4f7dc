/*
 * Holds the main loop, which works with any Backend, and the headless check for quitting.
 */
#include "platform/backend/headless_backend.h"

#include "platform/scene/runtime.h"

namespace platform {

bool HeadlessBackend::BeginFrame(Runtime& runtime) { return !runtime.QuitRequested(); }

std::int64_t RunMainLoop(Runtime& runtime, Backend& backend, std::int64_t maxFrames) {
  std::int64_t frames = 0;
  while (maxFrames <= 0 || frames < maxFrames) {
    if (!backend.BeginFrame(runtime)) break;
    runtime.Frame(backend.FrameSeconds());
    backend.EndFrame(runtime);
    ++frames;
    // A quit requested during a frame stops here, after that frame was ended and counted.
    if (runtime.QuitRequested()) break;
  }
  return frames;
}

}  // namespace platform
