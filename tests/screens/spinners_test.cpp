// Spinners: the loading indicator's two images turn clockwise at `speed` degrees a second,
// each about its own pivot; the wheel turns its own object 500 degrees a second clockwise.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/scene/object.h"
#include "platform/time.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "screens/rotation_load.h"
#include "screens/rotation_wheel.h"
#include "support/runtime_fixture.h"

namespace {

// The signed angle of a transform about z, -180..180 (positive is anticlockwise).
float Angle(const platform::Object& o) {
  const float a = o.GetTransform().LocalEuler().z;
  return a > 180.0f ? a - 360.0f : a;
}

class Spinners : public testing_support::RuntimeTest {
 protected:
  Spinners() {
    platform::Object* holder = platform::CreateUiObject(rt(), "Loading", nullptr);
    spinner = holder->Add<game::RotationLoad>();
    platform::Object* big = platform::CreateUiObject(rt(), "Ring", holder);
    big->Get<platform::RectTransform>()->sizeDelta = {256, 256};
    platform::Object* small = platform::CreateUiObject(rt(), "Dot", holder);
    small->Get<platform::RectTransform>()->anchoredPosition = {300, -40};
    spinner->load = big->Add<platform::Image>();
    spinner->load2 = small->Add<platform::Image>();
    wheel = rt().CreateObject("Wheel")->Add<game::RotationWheel>();
    rt().Frame(0.02f);  // everything has started; the turns below come from one frame each
    startLoad = Angle(spinner->load->Owner());
    startLoad2 = Angle(spinner->load2->Owner());
    startWheel = Angle(wheel->Owner());
  }
  [[nodiscard]] float LoadTurn() const { return Angle(spinner->load->Owner()) - startLoad; }
  [[nodiscard]] float Load2Turn() const { return Angle(spinner->load2->Owner()) - startLoad2; }
  [[nodiscard]] float WheelTurn() const { return Angle(wheel->Owner()) - startWheel; }

  game::RotationLoad* spinner = nullptr;
  game::RotationWheel* wheel = nullptr;
  float startLoad = 0, startLoad2 = 0, startWheel = 0;
};

struct TurnCase {
  int speed;        // degrees per second, clockwise
  float frame;      // seconds
  float expected;   // turn of each image, degrees (positive anticlockwise)
};

class LoadTurns : public Spinners, public testing::WithParamInterface<TurnCase> {};

TEST_P(LoadTurns, BothImagesTurnByTheSameAngle) {
  const TurnCase c = GetParam();
  spinner->speed = c.speed;
  rt().Frame(c.frame);
  EXPECT_NEAR(LoadTurn(), c.expected, 1e-3f);
  EXPECT_NEAR(Load2Turn(), c.expected, 1e-3f) << "same angle, whatever the size or place";
}

INSTANTIATE_TEST_SUITE_P(BySpeed, LoadTurns,
                         testing::Values(TurnCase{0, 0.1f, 0.0f},      // still
                                         TurnCase{-90, 0.1f, 9.0f},    // anticlockwise at 90 a second
                                         TurnCase{120, 0.1f, -12.0f},  // clockwise
                                         TurnCase{200, 0.05f, -10.0f}));

TEST_F(Spinners, WheelTurnsFiftyDegreesClockwiseInATenthOfASecond) {
  rt().Frame(0.1f);
  EXPECT_NEAR(WheelTurn(), -50.0f, 1e-3f);
}

TEST_F(Spinners, ImagesTurnAboutTheirOwnPivots) {
  spinner->speed = 360;
  const platform::Vec3 ring = spinner->load->Owner().GetTransform().Position();
  const platform::Vec3 dot = spinner->load2->Owner().GetTransform().Position();
  rt().Frame(0.1f);
  EXPECT_EQ(spinner->load->Owner().GetTransform().Position(), ring);
  EXPECT_EQ(spinner->load2->Owner().GetTransform().Position(), dot);
}

TEST_F(Spinners, StoppedTimeTurnsNothing) {
  spinner->speed = 90;
  platform::Time::SetTimeScale(0.0f);
  rt().Frame(0.1f);
  EXPECT_EQ(LoadTurn(), 0.0f);
  EXPECT_EQ(Load2Turn(), 0.0f);
  EXPECT_EQ(WheelTurn(), 0.0f);
}

TEST_F(Spinners, TurningAddsUpFromFrameToFrame) {
  for (int i = 0; i < 5; ++i) rt().Frame(0.02f);  // 0.1 s in five frames
  EXPECT_NEAR(WheelTurn(), -50.0f, 1e-2f);
}

}  // namespace
