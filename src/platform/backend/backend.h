// Backend: what drives the runtime's frames on this machine, a real window (SdlBackend)
// or nothing at all (HeadlessBackend). Game code never sees which one runs.
#pragma once

#include <cstdint>

namespace platform {

class Runtime;

class Backend {
 public:
  virtual ~Backend() = default;
  // Before a frame: collect window and input events. False ends the main loop.
  virtual bool BeginFrame(Runtime& runtime) = 0;
  // Real seconds the coming frame covers.
  virtual float FrameSeconds() = 0;
  // After a frame: draw and present what the scene shows.
  virtual void EndFrame(Runtime& runtime) = 0;
};

// Runs frames until the backend or the game asks to stop, or `maxFrames` have run
// (0 means no limit). Returns the number of frames run.
std::int64_t RunMainLoop(Runtime& runtime, Backend& backend, std::int64_t maxFrames);

}  // namespace platform
