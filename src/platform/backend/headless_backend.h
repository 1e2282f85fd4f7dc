// HeadlessBackend: no window and no sound; every frame lasts the same fixed time, and
// tests inject input through the services directly.
#pragma once

#include "platform/backend/backend.h"

namespace platform {

class HeadlessBackend : public Backend {
 public:
  // frameSeconds: the fixed length of a frame, usually 1/60.
  explicit HeadlessBackend(float frameSeconds = 1.0f / 60.0f) : frameSeconds_(frameSeconds) {}
  bool BeginFrame(Runtime& runtime) override;
  float FrameSeconds() override { return frameSeconds_; }
  void EndFrame(Runtime& runtime) override { (void)runtime; }

 private:
  float frameSeconds_;
};

}  // namespace platform
