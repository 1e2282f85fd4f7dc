// Time: the game clock as components see it. Read through the current Runtime.
#pragma once

#include <cstdint>

namespace platform {

struct Clock {
  double time = 0.0;            // game seconds since start (scaled)
  double unscaledTime = 0.0;    // real seconds since start
  float deltaTime = 0.0f;       // this frame's scaled seconds; the fixed step inside FixedUpdate
  float unscaledDeltaTime = 0.0f;
  float fixedDeltaTime = 0.02f; // the physics step
  float timeScale = 1.0f;
  float maxFrameTime = 0.25f;   // a longer frame is clamped so a stall never spirals
  std::int64_t frameCount = 0;
  bool inFixedStep = false;
};

class Time {
 public:
  // Frame times are sums of float steps, so a span of exactly 0.4 s in frame steps can read a
  // hair above 0.4: tests of "at most so many seconds" allow this much, seconds.
  static constexpr double kClockSlack = 1e-4;

  [[nodiscard]] static float DeltaTime();        // seconds, usually 1/60
  [[nodiscard]] static float FixedDeltaTime();   // seconds, 0.02
  [[nodiscard]] static float UnscaledDeltaTime();
  [[nodiscard]] static double Now();             // game clock, seconds
  [[nodiscard]] static double UnscaledNow();
  [[nodiscard]] static float TimeScale();
  static void SetTimeScale(float scale);
  [[nodiscard]] static std::int64_t FrameCount();
};

}  // namespace platform
