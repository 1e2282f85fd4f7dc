// Plays the gameplay scene the way a player does, headless at the fixed frame time: clicks on
// interface elements by name and presses and releases at world points, all put in through
// the input service. Everything it plays it can also write down as a Recording, so any
// scripted play (the soak's included) can be replayed; and it plays a Recording back.
#pragma once

#include <functional>
#include <string>

#include "platform/math.h"
#include "support/recording.h"

namespace platform {
class Runtime;
}

namespace testing_support {

class PlayDriver {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  // Starts the gameplay scene in `runtime` (engine services installed, the game registered)
  // as `start` says: its stored values, sandbox or campaign mode, its seed, the scene and its first
  // frame. Input played from here on is written into Recorded() (start's own input is not
  // played: Replay does that).
  PlayDriver(platform::Runtime& runtime, const Recording& start);

  // Frames run since the scene's first.
  [[nodiscard]] int Frame() const { return frame_; }
  void Step(int frames = 1);
  // Press over the shown element `name` now, release in the next frame; its page scrolls to
  // show it first. Runs both frames. False (nothing done) when no element of that name shows.
  bool Click(const std::string& name);
  // Press or release at a world point, turned into screen pixels through the main camera.
  void Press(platform::Vec2 world);
  void Release(platform::Vec2 world);
  // Puts in one recorded input now, without running a frame (a click's release waits for
  // the next frame).
  void Apply(const RecordedInput& input);

  // Called after every frame the driver runs, with the frame's number.
  void OnFrame(std::function<void(int frame)> watch) { onFrame_ = std::move(watch); }

  [[nodiscard]] const Recording& Recorded() const { return recorded_; }
  [[nodiscard]] platform::Runtime& Runtime() { return runtime_; }

 private:
  platform::Vec2 ScreenOf(platform::Vec2 world) const;

  platform::Runtime& runtime_;
  Recording recorded_;
  int frame_ = 0;
  bool releasePending_ = false;  // a click's release, put in before frame releaseFrame_
  int releaseFrame_ = 0;
  std::function<void(int)> onFrame_;
  platform::Vec2 releaseAt_{};
};

}  // namespace testing_support
