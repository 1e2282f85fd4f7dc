// The touch camera, headless on 1920 x 1080: taps on both input paths, a click in one frame,
// presses and releases over the interface, the wheel's zoom about the pointer, pinches
// (also at one point, and of a perspective camera), swipes, the end of a gesture by three
// touches or a cancelled one, events without camera control, and the bounds clamp.
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "camera_fixture.h"

namespace {

using platform::Vec2;
using screens_test::CameraTest;
using testing::ElementsAre;

// Plays gestures into a CameraController and reads the outcome from the journal of events, the
// stored pinch and end arguments, and the camera's own position and size. A test calls Build
// first, because camera and control are null until then, and the later changes to cam, useBounds
// or the projection act on what Build made. The journal grows until it is cleared, so tests that
// measure only a part of a gesture clear it just before that part. CountOf serves where the number
// of events matters, and ElementsAre where their order does too.
int CountOf(const std::vector<std::string>& journal, const std::string& what) {
  return static_cast<int>(std::count(journal.begin(), journal.end(), what));
}

// ---- Taps

struct TapCase {
  float seconds;  // from press to release
  float pixels;   // from the press point to the release point
  bool tap;
};
// One pair for each limit, with the other quantity well inside its own: 0.40 s is still a tap and
// 0.41 s is not, 40 px is still a tap and 40.5 px is not. Both limits are therefore inclusive.
const TapCase kTapCases[] = {
    {0.40f, 0.0f, true}, {0.41f, 0.0f, false}, {0.1f, 40.0f, true}, {0.1f, 40.5f, false}};

// The parameter picks the input path: true for the mouse, false for touch.
class TapTest : public CameraTest, public testing::WithParamInterface<bool> {};

TEST_P(TapTest, AtMostFourTenthsAndFortyPixelsIsATap) {
  const bool mouse = GetParam();
  Build(mouse);
  for (const TapCase& c : kTapCases) {
    SCOPED_TRACE(testing::Message() << (mouse ? "mouse " : "touch ") << c.seconds << " s, " << c.pixels << " px");
    // One controller plays all the cases in turn, so events left from the case before would be
    // counted again.
    journal.clear();
    // The move is along x alone, so its length is exactly c.pixels.
    const Vec2 to = kOpen + Vec2{c.pixels, 0.0f};
    if (mouse) {
      Click(kOpen, c.seconds, to);
    } else {
      Touch(kOpen, c.seconds, to);
    }
    EXPECT_EQ(CountOf(journal, "tap"), c.tap ? 1 : 0);
    // The end comes whether or not the gesture was a tap; without it isTouching() would stay true
    // into the next case.
    EXPECT_EQ(CountOf(journal, "end"), 1);
    EXPECT_FALSE(control->isTouching());
  }
}

INSTANTIATE_TEST_SUITE_P(BothPaths, TapTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Mouse" : "Touch"; });

// Press and release are both put in before the single Step, so the controller meets them in the
// same frame and must not lose the tap or the end.
TEST_F(CameraTest, ClickInOneFrameRaisesStartTapEndInThatOrder) {
  Build();
  input().MoveMouse(kOpen);
  input().PressMouse(0, kOpen);
  input().ReleaseMouse(0, kOpen);
  Step();
  EXPECT_THAT(journal, ElementsAre("start", "tap", "end"));
}

// The pointer moves 20 px while the button is down, so a press that wrongly began a gesture would
// show both in the journal and in the camera's position.
TEST_F(CameraTest, PressOverTheInterfaceStartsNothingWithTheMouseAndOnlyEndsATouch) {
  Build(true);
  Click(OverPanel(), 0.1f, OverPanel() + Vec2{20.0f, 0.0f});
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(CameraAt(), platform::Vec3(0, 0, -10));  // its drag did not pan
}

TEST_F(CameraTest, TouchBegunOverTheInterfaceOnlyEndsAndDoesNotPan) {
  Build(false);
  Touch(OverPanel(), 0.1f, OverPanel());
  EXPECT_THAT(journal, ElementsAre("end"));
  journal.clear();
  // The finger now stays down while it moves, so not even an end is due and the journal must stay
  // empty.
  input().TouchDown(1, OverPanel());
  Step();
  input().TouchMove(1, OverPanel() + Vec2{60.0f, 0.0f});
  Step();
  EXPECT_THAT(journal, ElementsAre());  // no swipe without a gesture
  EXPECT_EQ(CameraAt(), platform::Vec3(0, 0, -10));
}

TEST_P(TapTest, ReleaseOverTheInterfaceGivesNoTap) {
  const bool mouse = GetParam();
  Build(mouse);
  // Begun 20 px right of the panel, released 10 px inside it: short and near enough to tap.
  const Vec2 from = RightOfPanel(20.0f);
  // From 20 px outside to 10 px inside is 30 px, under the limit of 40, and 0.1 s is under 0.4 s.
  // Only the place of the release can refuse the tap, and the gesture must still end.
  const Vec2 to = RightOfPanel(-10.0f);
  if (mouse) {
    Click(from, 0.1f, to);
  } else {
    Touch(from, 0.1f, to);
  }
  EXPECT_THAT(journal, ElementsAre("start", "end"));
}

// ---- The wheel

TEST_F(CameraTest, WheelHalvesOrDoublesTheSizeAboutThePointerWhateverItsSize) {
  struct Case {
    float notches;
    float size;  // after
    float pinchCurrent;
  };
  // The cases run on from one another, starting at size 5: 5 / 2 = 2.5, then 2.5 / 0.5 = 5, then
  // 2.5 again. Only the sign of the notches counts, so -3 doubles once and 0.2 halves fully. The
  // wheel reports itself as a pinch from 1 to 2 or from 1 to 0.5.
  const Case cases[] = {{1.0f, 2.5f, 2.0f}, {-3.0f, 5.0f, 0.5f}, {0.2f, 2.5f, 2.0f}};
  Build();
  const Vec2 pointer{1500.0f, 300.0f};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.notches);
    // Taken before the zoom, at a pointer away from the screen's centre; a zoom about the centre
    // would move this point. In the first case it lies 540 px, or 5 units, to the right of the
    // camera, and at half the size 540 px are 2.5 units, so the camera has to move by the other
    // 2.5.
    const platform::Vec3 under = WorldUnder(pointer);
    pinches.clear();
    Wheel(c.notches, pointer);
    EXPECT_FLOAT_EQ(camera->orthographicSize, c.size);
    const platform::Vec3 still = WorldUnder(pointer);
    EXPECT_NEAR(still.x, under.x, 1e-4f);
    EXPECT_NEAR(still.y, under.y, 1e-4f);
    ASSERT_EQ(pinches.size(), 1u);
    EXPECT_EQ(pinches[0], std::make_pair(1.0f, c.pinchCurrent));
  }
}

// Halving 0.15 would give 0.075, which is raised to 0.1. The second turn starts on the limit
// itself and must stay there.
TEST_F(CameraTest, WheelNeverZoomsCloserThanATenth) {
  Build();
  camera->orthographicSize = 0.15f;
  Wheel(1.0f, kOpen);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 0.1f);
  Wheel(1.0f, kOpen);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 0.1f);
}

// Both directions are tried at each speed, and the comparison is exact because neither the size
// nor the position may be touched.
TEST_F(CameraTest, ScrollSpeedOfZeroOrLessLeavesTheCamera) {
  Build();
  for (const float speed : {0.0f, -2.0f}) {
    SCOPED_TRACE(speed);
    control->mouseScrollSpeed = speed;
    Wheel(1.0f, kOpen);
    Wheel(-1.0f, kOpen);
    EXPECT_EQ(camera->orthographicSize, kStartSize);
    EXPECT_EQ(CameraAt(), platform::Vec3(0, 0, -10));
  }
}

// ---- Swipes and pinches

TEST_F(CameraTest, DragRightMovesTheCameraLeftByTheSameWorldDistance) {
  Build();
  // At size 5 the screen's 1080 pixels show 10 units, about 0.00926 a pixel. The drag of 120 px
  // right and 60 px down therefore moves the camera by about -1.11 in x and +0.56 in y.
  const float perPixel = WorldPerPixel();
  Drag(kOpen, {120.0f, -60.0f});
  EXPECT_NEAR(CameraAt().x, -120.0f * perPixel, 1e-4f);
  EXPECT_NEAR(CameraAt().y, 60.0f * perPixel, 1e-4f);
  EXPECT_EQ(CameraAt().z, -10.0f);
  // Drag moves the pointer in four frames by default, one swipe each. The release comes at the
  // point already reached and adds none.
  EXPECT_EQ(CountOf(journal, "swipe"), 4);
}

// The distance goes from 200 px to 0, and a size divided by that ratio would have no finite value.
// Listeners still get both distances, while the camera keeps its size and place.
TEST_F(CameraTest, PinchAtOnePointRaisesItsEventAndLeavesTheCamera) {
  Build(false);
  TwoFingers({800.0f, 500.0f}, {1000.0f, 500.0f}, {900.0f, 500.0f}, {900.0f, 500.0f});
  ASSERT_EQ(pinches.size(), 1u);
  EXPECT_EQ(pinches[0], std::make_pair(200.0f, 0.0f));
  EXPECT_EQ(camera->orthographicSize, kStartSize);
  EXPECT_EQ(CameraAt(), platform::Vec3(0, 0, -10));
}

// Both fingers move by the same 50 and 40 px, so the distance stays 200 px. The gesture remains
// open without raising a pinch.
TEST_F(CameraTest, TwoTouchesKeepingTheirDistanceDoNotPinch) {
  Build(false);
  TwoFingers({800.0f, 500.0f}, {1000.0f, 500.0f}, {850.0f, 540.0f}, {1050.0f, 540.0f});
  EXPECT_TRUE(pinches.empty());
  EXPECT_TRUE(control->isTouching());
  EXPECT_EQ(camera->orthographicSize, kStartSize);
}

TEST_F(CameraTest, FingersApartZoomInAboutTheirCentre) {
  Build(false);
  const platform::Vec3 under = WorldUnder({900.0f, 500.0f});
  TwoFingers({800.0f, 500.0f}, {1000.0f, 500.0f}, {700.0f, 500.0f}, {1100.0f, 500.0f});
  // The distance doubles from 200 to 400 px, so the size halves from 5 to 2.5. The midpoint is
  // (900, 500) in both frames, and the world point under it has to stay there.
  EXPECT_FLOAT_EQ(camera->orthographicSize, kStartSize * 0.5f);
  EXPECT_NEAR(WorldUnder({900.0f, 500.0f}).x, under.x, 1e-4f);
}

TEST_F(CameraTest, ThreeTouchesEndTheGestureAtItsLastPosition) {
  Build(false);
  input().TouchDown(1, {600.0f, 500.0f});
  Step();
  input().TouchMove(1, {640.0f, 520.0f});
  Step();
  journal.clear();
  // Both new fingers land in the same frame, taking the count from one to three with no two-finger
  // frame between. The end must carry the first finger's last place, not that of a newcomer.
  input().TouchDown(2, {900.0f, 500.0f});
  input().TouchDown(3, {1200.0f, 500.0f});
  Step();
  EXPECT_THAT(journal, ElementsAre("end"));
  EXPECT_EQ(ends.back(), Vec2(640.0f, 520.0f));
  EXPECT_FALSE(control->isTouching());
}

TEST_F(CameraTest, CancelledTouchEndsTheGestureInTheNextEmptyFrame) {
  Build(false);
  input().TouchDown(1, {600.0f, 500.0f});
  Step();
  input().TouchMove(1, {650.0f, 500.0f});
  Step();
  journal.clear();
  input().TouchCancel(1);
  Step();
  EXPECT_TRUE(journal.empty());  // the cancelled frame raises nothing
  Step();
  EXPECT_THAT(journal, ElementsAre("end"));
  EXPECT_EQ(ends.back(), Vec2(650.0f, 500.0f));
}

TEST_F(CameraTest, PerspectiveFieldOfViewStaysWithinItsRangeAndTheCameraStays) {
  Build(false);
  camera->orthographic = false;
  camera->fieldOfView = 60.0f;
  // Takes half distances about x = 960, so pinch(10, 900) spreads the fingers from 20 to 1800 px.
  // Lifting both and running a further frame without touches closes the gesture, so that the next
  // call begins a new one.
  const auto pinch = [this](float from, float to) {
    TwoFingers({960.0f - from, 500.0f}, {960.0f + from, 500.0f}, {960.0f - to, 500.0f}, {960.0f + to, 500.0f});
    input().TouchUp(1, {960.0f - to, 500.0f});
    input().TouchUp(2, {960.0f + to, 500.0f});
    Step();
    Step();
  };
  for (int i = 0; i < 3; ++i) pinch(10.0f, 900.0f);  // far apart: narrower
  EXPECT_FLOAT_EQ(camera->fieldOfView, 0.1f);
  for (int i = 0; i < 4; ++i) pinch(900.0f, 10.0f);  // together: wider
  EXPECT_FLOAT_EQ(camera->fieldOfView, 179.9f);
  Touch({600.0f, 500.0f}, 0.2f, {900.0f, 700.0f});  // a swipe moves no perspective camera
  EXPECT_EQ(CameraAt(), platform::Vec3(0, 0, -10));
}

TEST_F(CameraTest, WithoutCameraControlEventsComeAndTheCameraStays) {
  enum class Off { ControlCamera, CancelCamera };
  Build();
  for (const Off off : {Off::ControlCamera, Off::CancelCamera}) {
    SCOPED_TRACE(off == Off::ControlCamera ? "controlCamera off" : "CancelCamera");
    journal.clear();
    pinches.clear();
    // Only the first round clears the flag. The second leaves it set and calls CancelCamera once
    // the press has begun a gesture, so the two ways of withholding the camera are tested apart.
    control->controlCamera = off != Off::ControlCamera;
    input().MoveMouse(kOpen);
    input().PressMouse(0, kOpen);
    Step();
    if (off == Off::CancelCamera) control->CancelCamera();
    input().MoveMouse(kOpen + Vec2{100.0f, 0.0f});
    input().ScrollWheel(1.0f);
    Step();
    // The pointer's move and the wheel's notch fall in the same frame, so one swipe and one pinch
    // are due, although neither may move the camera.
    EXPECT_EQ(CountOf(journal, "swipe"), 1);
    EXPECT_EQ(pinches.size(), 1u);
    EXPECT_EQ(CameraAt(), platform::Vec3(0, 0, -10));
    EXPECT_EQ(camera->orthographicSize, kStartSize);
    input().ReleaseMouse(0, kOpen + Vec2{100.0f, 0.0f});
    Step();
    // Set back so that the drag after the loop is not held off by the flag of the first round.
    control->controlCamera = true;
  }
  // The release gave camera control back.
  Drag(kOpen, {100.0f, 0.0f});
  EXPECT_LT(CameraAt().x, 0.0f);
}

// A cancel lasts until a frame without touches. Here that frame comes before the finger does, so
// the later swipe pans as usual and dragging right takes the camera to negative x.
TEST_F(CameraTest, CancelWhileNoFingerIsDownIsUndoneByTheNextEmptyFrame) {
  Build(false);
  control->CancelCamera();
  Step();  // a touch-free frame
  input().TouchDown(1, kOpen);
  Step();
  input().TouchMove(1, kOpen + Vec2{100.0f, 0.0f});
  Step();
  EXPECT_LT(CameraAt().x, 0.0f);
}

TEST_F(CameraTest, NoCameraAnywhereRaisesTheEventsAndMovesNothing) {
  Build();
  control->cam = nullptr;
  // Only the camera component is switched off. The controller on the same object goes on running,
  // and the position and size can still be read.
  camera->SetEnabled(false);  // nor a main camera to take
  Drag(kOpen, {100.0f, 0.0f});
  Wheel(1.0f, kOpen);
  EXPECT_EQ(CountOf(journal, "swipe"), 4);
  EXPECT_EQ(pinches.size(), 1u);
  EXPECT_EQ(CameraAt(), platform::Vec3(0, 0, -10));
  EXPECT_EQ(camera->orthographicSize, kStartSize);
}

// ---- The bounds

TEST_F(CameraTest, DefaultBoundsCutTheSizeToTheWidthAndKeepTheCentreInside) {
  Build();
  control->useBounds = true;
  camera->orthographicSize = 200.0f;
  camera->GetTransform().SetPosition({500.0f, -500.0f, -10.0f});
  Step();
  // The default bounds run from -150 to 150. A view 300 units wide at 16:9 has a size of 150 x
  // 1080 / 1920 = 84.375, and the expected value lies just under that. The height is no tighter
  // limit, as 2 x 84.374 is well below 300.
  EXPECT_NEAR(camera->orthographicSize, 84.374f, 1e-3f);
  const float halfWidth = camera->orthographicSize * static_cast<float>(kWidth) / static_cast<float>(kHeight);
  // The centre is pulled in until the view's edge meets the bound: x falls from 500 to about
  // 0.002, and y rises from -500 to -150 + 84.374 = -65.626.
  EXPECT_NEAR(CameraAt().x, 150.0f - halfWidth, 1e-3f);
  EXPECT_NEAR(CameraAt().y, -150.0f + camera->orthographicSize, 1e-3f);
  EXPECT_EQ(CameraAt().z, -10.0f);
}

// With cam empty the clamp has no camera to work on, so the first Step leaves the size at 200. A
// swipe takes the main camera and stores it in cam, and by the end of the one-step drag the bounds
// have acted on it.
TEST_F(CameraTest, NothingIsClampedBeforeTheFirstSwipeStoresTheMainCamera) {
  Build();
  control->cam = nullptr;
  control->useBounds = true;
  camera->orthographicSize = 200.0f;
  Step();
  EXPECT_EQ(camera->orthographicSize, 200.0f);
  Drag(kOpen, {10.0f, 0.0f}, 1);
  EXPECT_EQ(control->cam.Get(), camera);
  EXPECT_NEAR(camera->orthographicSize, 84.374f, 1e-3f);
}

TEST_F(CameraTest, NoScreenAreaOrBoundsThatHoldNoViewLeaveTheCamera) {
  struct Case {
    const char* what;
    int width, height;
    float minX, maxX, minY, maxY;
  };
  // A 0 x 0 screen has no aspect ratio, a minimum above its maximum encloses nothing, and a height
  // of 0.001 leaves room for a size of 0.0005 at most. In each case the camera must be left alone,
  // not forced to a meaningless size.
  const Case cases[] = {
      {"minimised", 0, 0, -150, 150, -150, 150},
      {"inverted x", kWidth, kHeight, 10, -10, -150, 150},
      {"inverted y", kWidth, kHeight, -150, 150, 10, -10},
      {"too narrow", kWidth, kHeight, -150, 150, 0, 0.001f},
  };
  Build();
  control->useBounds = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    rt().SetScreenSize(c.width, c.height);
    control->boundMinX = c.minX;
    control->boundMaxX = c.maxX;
    control->boundMinY = c.minY;
    control->boundMaxY = c.maxY;
    // Size and position are set anew for each case, well outside the default bounds, so a clamp
    // that did run would show and could not carry over into the next case.
    camera->orthographicSize = 200.0f;
    camera->GetTransform().SetPosition({500.0f, -500.0f, -10.0f});
    Step();
    EXPECT_EQ(camera->orthographicSize, 200.0f);
    EXPECT_EQ(CameraAt(), platform::Vec3(500.0f, -500.0f, -10.0f));
  }
}

}  // namespace
