// LockBadge: the padlock on a premium item's button, on the button itself. The padlock
// shows while the item's reward lock (a GameController flag) is set. A press on the locked
// button opens the reward pop-up; when the scene has no such pop-up the press would pass
// without a sign, so Flash() makes the padlock pulse red for a moment instead.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/image.h"
#include "sandbox/game_controller.h"

namespace game {

class LockBadge : public platform::Component {
 public:
  static constexpr float kFlashSeconds = 0.9f;  // how long a flash lasts
  static constexpr int kFlashPulses = 3;        // red pulses in that time

  platform::Ref<platform::Image> padlock;
  bool GameController::*lock = nullptr;  // the reward lock this padlock shows

  // Starts (or starts again) the pulse.
  void Flash();
  [[nodiscard]] bool IsFlashing() const { return flashLeft_ > 0.0f; }
  // Shows the padlock while locked or flashing, and pulses it while flashing.
  void Update() override;

 private:
  float flashLeft_ = 0.0f;  // seconds of flash still to run
};

}  // namespace game
