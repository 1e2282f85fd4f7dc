// The clock: frame time clamped, fixed steps of 0.02 s with the fixed step as frame time
// inside FixedUpdate, time scale, frame count; and the headless main loop.
#include <gtest/gtest.h>

#include "platform/backend/headless_backend.h"
#include "platform/scene/runtime.h"
#include "platform/time.h"
#include "support/runtime_fixture.h"

using platform::Time;

namespace {

// Keeps what the clock reports from inside the callbacks, because the same DeltaTime call answers
// differently in FixedUpdate and in Update.
class StepCounter : public platform::Component {
 public:
  void FixedUpdate() override {
    ++fixedSteps;
    // Overwritten on each step, so after a frame it holds the value seen by the last step, or
    // stays 0 if none ran.
    fixedDelta = Time::DeltaTime();
  }
  void Update() override { frameDelta = Time::DeltaTime(); }
  int fixedSteps = 0;
  float fixedDelta = 0.0f;
  float frameDelta = 0.0f;
};

class ClockTest : public testing_support::RuntimeTest {
 protected:
  ClockTest() { counter = rt().CreateObject("counter")->Add<StepCounter>(); }
  StepCounter* counter = nullptr;
};

struct FrameCase {
  const char* name;
  float seconds;     // real seconds handed to the frame
  float timeScale;
  float frameDelta;  // what Update reads
  int fixedSteps;
  friend void PrintTo(const FrameCase& c, std::ostream* os) { *os << c.name; }
};

class FrameTimeTest : public ClockTest, public testing::WithParamInterface<FrameCase> {};

TEST_P(FrameTimeTest, ClampsScalesAndSteps) {
  const FrameCase& c = GetParam();
  Time::SetTimeScale(c.timeScale);
  rt().Frame(c.seconds);
  EXPECT_FLOAT_EQ(counter->frameDelta, c.frameDelta);
  EXPECT_EQ(counter->fixedSteps, c.fixedSteps);
  if (c.fixedSteps > 0) {
    EXPECT_FLOAT_EQ(counter->fixedDelta, 0.02f);
  }
  // One frame has run since the clock stood at zero, so the total time equals that frame's clamped
  // and scaled delta.
  EXPECT_NEAR(Time::Now(), c.frameDelta, 1e-6);
  // A stopped or negative frame still counts as a frame.
  EXPECT_EQ(Time::FrameCount(), 1);
}

// Steps are the whole multiples of 0.02 s in the scaled frame time: 0.25 / 0.02 = 12.5 gives 12,
// and 0.1 * 0.5 = 0.05 gives 2. The normal case lands right on its fifth step, so a rounding loss
// in the accumulated time would show as 4.
INSTANTIATE_TEST_SUITE_P(Cases, FrameTimeTest,
                         testing::Values(FrameCase{"Normal", 0.1f, 1.0f, 0.1f, 5},
                                         FrameCase{"StallIsClamped", 3.0f, 1.0f, 0.25f, 12},
                                         FrameCase{"HalfSpeed", 0.1f, 0.5f, 0.05f, 2},
                                         FrameCase{"Stopped", 0.1f, 0.0f, 0.0f, 0},
                                         FrameCase{"NegativeIsNothing", -1.0f, 1.0f, 0.0f, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClockTest, FixedStepsKeepTheirRemainderAcrossFrames) {
  // A single frame of about 0.0167 s is shorter than one fixed step. If the remainder were dropped
  // at each frame, no step would ever run.
  for (int i = 0; i < 60; ++i) rt().Frame(1.0f / 60.0f);
  EXPECT_EQ(counter->fixedSteps, 50);  // one second of 0.02 s steps
  EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 1.0f / 60.0f);
}

TEST_F(ClockTest, HeadlessLoopRunsTheFramesAskedForOrUntilQuit) {
  // Each headless frame lasts 0.02 s, exactly one fixed step, so 10 frames give 10 steps.
  platform::HeadlessBackend backend(0.02f);
  EXPECT_EQ(platform::RunMainLoop(rt(), backend, 10), 10);
  EXPECT_EQ(counter->fixedSteps, 10);
  rt().Quit();
  // The quit request is already set when the loop is entered, so it returns before running a
  // frame.
  EXPECT_EQ(platform::RunMainLoop(rt(), backend, 10), 0);
}

}  // namespace
