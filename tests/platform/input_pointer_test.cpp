// Input: mouse, touches, keys, axes and pointer delivery to colliders.
#include <gtest/gtest.h>

#include <vector>

#include "platform/input/input.h"
#include "platform/input/pointer_handler.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"
#include "support/runtime_fixture.h"

using namespace platform;

namespace {

// Feeds raw events to the Input service and reads the outcome through its static queries. Events
// given between two steps are taken up by the next one, which turns them into that frame's button
// and key states, touch phases and axis values. PointerTest adds a fake camera and a fake world as
// hooks, so delivery to handlers is checked without rendering or physics.
class InputTest : public testing_support::RuntimeTest {
 protected:
  InputTest() { input_ = &rt().AddService<Input>(rt()); }
  Input* input_ = nullptr;
};

TEST_F(InputTest, PressAndReleaseInOneFrameBothRegister) {
  input_->PressMouse(0, {10, 10});
  input_->ReleaseMouse(0, {10, 10});
  Step();
  // Down and up are kept as separate facts of the frame, so a click shorter than a frame is not
  // lost, although the button no longer counts as held.
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  Step();
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_FALSE(Input::GetMouseButtonUp(0));

  input_->PressKey(Key::P);
  input_->ReleaseKey(Key::P);
  Step();
  EXPECT_TRUE(Input::GetKeyDown(Key::P));
  EXPECT_TRUE(Input::GetKeyUp(Key::P));
}

TEST_F(InputTest, MouseButtonsHeldAndWheel) {
  input_->PressMouse(1, {5, 6});
  input_->ScrollWheel(1.0f);
  // Wheel turns within a frame add up: 1 + 1 reads as 2.
  input_->ScrollWheel(1.0f);
  Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::MouseScrollDelta(), 2.0f);
  EXPECT_EQ(Input::MousePosition(), Vec2(5, 6));
  // A step without events: the button stays held, while the down flag and the wheel delta last one
  // frame.
  Step();
  EXPECT_TRUE(Input::GetMouseButton(1));
  EXPECT_FALSE(Input::GetMouseButtonDown(1));
  EXPECT_EQ(Input::MouseScrollDelta(), 0.0f);
}

TEST_F(InputTest, LeftMouseIsThePrimaryTouch) {
  struct Frame {
    void (*act)(Input&);
    TouchPhase phase;
    Vec2 position;
    Vec2 delta;
  };
  // Each row is one frame: the act, then what the touch must show after the step. The delta is
  // measured from the frame before, so (100, 50) to (130, 40) gives (30, -10). The release also
  // moves the pointer, and its 5 pixels come with Ended, not as a Moved frame of their own.
  const Frame frames[] = {
      {[](Input& in) { in.PressMouse(0, {100, 50}); }, TouchPhase::Began, {100, 50}, {0, 0}},
      {[](Input& in) { in.MoveMouse({130, 40}); }, TouchPhase::Moved, {130, 40}, {30, -10}},
      {[](Input&) {}, TouchPhase::Stationary, {130, 40}, {0, 0}},
      {[](Input& in) { in.ReleaseMouse(0, {135, 40}); }, TouchPhase::Ended, {135, 40}, {5, 0}},
  };
  for (const Frame& f : frames) {
    f.act(*input_);
    Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    const Touch t = Input::GetTouch(0);
    EXPECT_EQ(t.fingerId, 0);
    EXPECT_EQ(t.phase, f.phase);
    EXPECT_EQ(t.position, f.position);
    EXPECT_EQ(t.deltaPosition, f.delta);
  }
  // The touch still counts in the frame that ends it and is gone one step later.
  Step();
  EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, TapWithinOneFrameShowsBeganThenEnded) {
  input_->TouchDown(1, {10, 10});
  input_->TouchUp(1, {10, 10});
  Step();
  ASSERT_EQ(Input::TouchCount(), 1);
  // A touch has one phase a frame, so a tap inside one frame is spread over two steps. Mouse
  // buttons differ: they show down and up together.
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  Step();
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  Step();
  EXPECT_EQ(Input::TouchCount(), 0);
  // A cancelled finger reports Canceled once.
  input_->TouchDown(2, {1, 1});
  Step();
  input_->TouchCancel(2);
  Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
}

TEST_F(InputTest, SmoothedAxisLagsAReversal) {
  input_->PressKey(Key::Right);
  StepSeconds(0.5f);
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
  EXPECT_EQ(Input::GetAxis("Horizontal"), 1.0f);  // full after 1/3 s
  input_->ReleaseKey(Key::Right);
  // With Right up and A down the raw axis jumps to -1 at once, while the smoothed one has to
  // travel there from 1.
  input_->PressKey(Key::A);
  Step();
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), -1.0f);
  const float afterOneFrame = Input::GetAxis("Horizontal");
  EXPECT_NEAR(afterOneFrame, 1.0f - Input::kAxisRate * kFrame, 1e-4f);  // no snap to 0
  Step(10);
  EXPECT_GT(Input::GetAxis("Horizontal"), 0.0f);  // still right of centre after 11 frames
  // From 1 to -1 is twice the way from rest, about 2/3 s, so one more second is enough.
  StepSeconds(1.0f);
  EXPECT_EQ(Input::GetAxis("Horizontal"), -1.0f);
  EXPECT_EQ(Input::GetAxis("NoSuchAxis"), 0.0f);
}

// Counts the presses its object's collider gets.
class PressCounter : public Component, public PointerHandler {
 public:
  void OnPointerDown() override { ++downs; }
  void OnPointerUp() override { ++ups; }
  int downs = 0;
  int ups = 0;
};

class PointerTest : public InputTest {
 protected:
  // The base constructor has already set input_, so the hooks can be installed here.
  PointerTest() {
    left_ = rt().CreateObject("LeftArea");
    right_ = rt().CreateObject("RightArea");
    leftCounter_ = left_->Add<PressCounter>();
    rightCounter_ = right_->Add<PressCounter>();
    // The fake world: x < 0 is the left area, x >= 0 the right; the camera maps a screen
    // pixel to a hundredth of a world unit about the screen's centre.
    input_->SetPointerHooks([](Vec2 screen) { return (screen - Vec2{640, 360}) / 100.0f; },
                            [this](Vec2 world) { return world.x < 0 ? left_ : right_; });
  }
  Object* left_ = nullptr;
  Object* right_ = nullptr;
  PressCounter* leftCounter_ = nullptr;
  PressCounter* rightCounter_ = nullptr;
};

TEST_F(PointerTest, ReleaseGoesToTheObjectThatGotThePress) {
  // World x = (100 - 640) / 100 = -5.4; the release at pixel 1200 is at 5.6, over the other area.
  input_->PressMouse(0, {100, 300});  // left half
  Step();
  EXPECT_EQ(leftCounter_->downs, 1);
  input_->MoveMouse({1200, 300});
  input_->ReleaseMouse(0, {1200, 300});  // released over the right half
  Step();
  EXPECT_EQ(leftCounter_->ups, 1);
  EXPECT_EQ(rightCounter_->downs, 0);
  EXPECT_EQ(rightCounter_->ups, 0);
}

TEST_F(PointerTest, PressAndReleaseInOneFrameReachTheCollider) {
  input_->PressMouse(0, {1000, 300});
  input_->ReleaseMouse(0, {1000, 300});
  // Both events are handled in this one step, and the release must still find the object that the
  // press chose a moment before.
  Step();
  EXPECT_EQ(rightCounter_->downs, 1);
  EXPECT_EQ(rightCounter_->ups, 1);
}

TEST_F(PointerTest, AnObjectDueToGoLaterTakesPressesUntilItsTime) {
  // With a delay the object stays alive and active until the time is up, so being due to go must
  // not hide it from the pointer.
  rt().Destroy(left_, 1.0f);
  input_->PressMouse(0, {100, 300});
  input_->ReleaseMouse(0, {100, 300});
  Step();
  EXPECT_EQ(leftCounter_->downs, 1) << "still there for another second";
}

TEST_F(PointerTest, ReleaseAfterThePressedObjectIsGoneIsDropped) {
  input_->TouchDown(3, {100, 300});
  Step();
  // The finger is still down when its object goes. The fake world would still name left_ for this
  // pixel, so neither the remembered object nor a fresh lookup may be used without checking that
  // it is alive. The left counter went with its object and can't be read afterwards.
  Destroy(left_);
  Step();
  input_->TouchUp(3, {100, 300});
  Step();  // nothing to deliver to; no crash
  EXPECT_EQ(rightCounter_->ups, 0);
}

TEST_F(PointerTest, DisabledHandlerGetsNothing) {
  // The object stays active and is still what the hook returns; only its handler is off.
  leftCounter_->SetEnabled(false);
  input_->PressMouse(0, {100, 300});
  Step();
  EXPECT_EQ(leftCounter_->downs, 0);
}

}  // namespace
