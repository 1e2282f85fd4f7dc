// The engine as installed for the game: a press on the screen reaches the collider under it
// through the main camera and physics.
#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "platform/input/pointer_handler.h"
#include "platform/physics/box_collider.h"
#include "platform/render/camera.h"
#include "support/runtime_fixture.h"

namespace {

using platform::Vec2;
using platform::Vec3;

// Presses the mouse at screen pixels in front of an orthographic camera and counts what arrives at
// the boxes, so the path from pixel to world point to collider to handler runs as a whole. SetUp
// installs the engine and the camera, and MakeHalf makes a box with a counter on it. Tests step
// once before the first press, then once after each input, because input is taken up by a step.
struct PressCounter : platform::Component, platform::PointerHandler {
  int downs = 0;
  int ups = 0;
  void OnPointerDown() override { ++downs; }
  void OnPointerUp() override { ++ups; }
};

class EnginePointerTest : public testing_support::RuntimeTest {
 protected:
  void SetUp() override {
    InstallEngine();
    rt().SetScreenSize(1280, 720);
    platform::Object* cameraObject = rt().CreateObject("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->GetTransform().SetPosition({0, 0, -10});
    auto* camera = cameraObject->Add<platform::Camera>();
    camera->orthographic = true;
    // Half the view's height: 10 units show vertically and 5 * 1280 / 720 = 8.9 to each side of
    // the centre.
    camera->orthographicSize = 5.0f;
  }
  PressCounter* MakeHalf(const char* name, Vec2 centre, float z) {
    platform::Object* o = rt().CreateObject(name);
    o->GetTransform().SetPosition({centre.x, centre.y, z});
    o->Add<platform::BoxCollider>(Vec2(8, 10));
    return o->Add<PressCounter>();
  }
};

TEST_F(EnginePointerTest, PressAndReleaseReachTheColliderUnderThePointer) {
  PressCounter* left = MakeHalf("left", {-4, 0}, 0);
  PressCounter* right = MakeHalf("right", {4, 0}, 0);
  Step();
  auto* input = platform::Input::Current();
  ASSERT_NE(input, nullptr);
  input->PressMouse(0, {320, 360});  // a quarter across the screen: world x = -4.4
  Step();
  // World x = 4.4, inside the right box, yet the release belongs to the box that took the press.
  input->ReleaseMouse(0, {960, 360});  // released over the other half
  Step();
  EXPECT_EQ(left->downs, 1);
  EXPECT_EQ(left->ups, 1);
  EXPECT_EQ(right->downs, 0);
  EXPECT_EQ(right->ups, 0);
}

TEST_F(EnginePointerTest, OverlappingCollidersTheNearestToTheCameraWins) {
  // From the camera at z = -10 the front box is 9 units away and the others 11. It is made second
  // of three, so neither the first nor the last made can win by order.
  PressCounter* back = MakeHalf("back", {0, 0}, 1);
  PressCounter* front = MakeHalf("front", {0, 0}, -1);
  PressCounter* newest = MakeHalf("newest", {0, 0}, 1);
  Step();
  platform::Input::Current()->PressMouse(0, {640, 360});
  Step();
  EXPECT_EQ(front->downs, 1);
  EXPECT_EQ(back->downs + newest->downs, 0);
}

}  // namespace
