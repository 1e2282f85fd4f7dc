// Cameras: screen points (pixels from the lower-left, y up) to world and back.
#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "platform/render/render_service.h"
#include "support/runtime_fixture.h"

using platform::Camera;
using platform::CameraView;
using platform::Vec3;

namespace {

// Checks the mapping between screen points and world points for orthographic and perspective
// cameras, within a tolerance of 0.001 per axis. Most tests fill in a CameraView by hand and need
// no runtime; the last goes through Camera components, where the view comes from the object's
// transform and the runtime's screen size. In a screen point, z is the distance in front of the
// camera, not a world coordinate.
void ExpectNear(const Vec3& got, const Vec3& want, const char* what) {
  EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
  EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
  EXPECT_NEAR(got.z, want.z, 1e-3f) << what;
}

CameraView FullHdOrtho() {
  CameraView view;
  view.orthographic = true;
  // Half the visible height: 1080 pixels show 10 world units, so one unit is 108 pixels.
  view.orthographicSize = 5.0f;
  view.position = {0, 0, -10};
  view.pixelWidth = 1920;
  view.pixelHeight = 1080;
  return view;
}

TEST(RenderCamera, OrthographicScreenToWorldOnFullHd) {
  const CameraView view = FullHdOrtho();
  const float halfWidth = 5.0f * 1920.0f / 1080.0f;  // 8.889 units
  const struct {
    const char* name;
    Vec3 screen;
    Vec3 world;
  } cases[] = {
      {"centre", {960, 540, 10}, {0, 0, 0}},
      {"lower-left", {0, 0, 10}, {-halfWidth, -5, 0}},
      {"upper-right", {1920, 1080, 10}, {halfWidth, 5, 0}},
      {"upper-left", {0, 1080, 10}, {-halfWidth, 5, 0}},
      {"lower-right", {1920, 0, 10}, {halfWidth, -5, 0}},
  };
  // Both directions are checked on the same rows. Depth 10 from a camera at z -10 gives world z 0,
  // and pixel (960, 540) is the middle of the view, so the centre row gives the origin.
  for (const auto& c : cases) {
    ExpectNear(view.ScreenToWorld(c.screen), c.world, c.name);
    ExpectNear(view.WorldToScreen(c.world), c.screen, c.name);
  }
}

TEST(RenderCamera, OrthographicXYDoNotDependOnDepth) {
  const CameraView view = FullHdOrtho();
  const Vec3 near = view.ScreenToWorld({100, 200, 0});
  const Vec3 far = view.ScreenToWorld({100, 200, 50});
  EXPECT_FLOAT_EQ(near.x, far.x);
  EXPECT_FLOAT_EQ(near.y, far.y);
}

TEST(RenderCamera, PerspectiveAtDepthZeroIsTheCameraPosition) {
  CameraView view;
  view.orthographic = false;
  view.fieldOfView = 60.0f;
  view.position = {3, -2, -10};
  view.pixelWidth = 1920;
  view.pixelHeight = 1080;
  // At depth 0 the perspective view has narrowed to a single point, so different pixels give the
  // same world position. Such a point cannot be turned back into its pixel, which is why the round
  // trip below uses depth 10.
  for (const Vec3 screen : {Vec3{0, 0, 0}, Vec3{960, 540, 0}, Vec3{1920, 1080, 0}, Vec3{17, 900, 0}}) {
    ExpectNear(view.ScreenToWorld(screen), view.position, "depth 0");
  }
  // And at a real depth the round trip holds.
  const Vec3 world = view.ScreenToWorld({400, 300, 10});
  ExpectNear(view.WorldToScreen(world), {400, 300, 10}, "round trip at depth 10");
}

class RenderCameraScene : public testing_support::RuntimeTest {};

TEST_F(RenderCameraScene, MainCameraIsTheTaggedOneAndFollowsItsObject) {
  rt().SetScreenSize(1920, 1080);
  // The untagged camera is created first, so picking the first camera found would fail the check
  // on Main.
  auto* other = rt().CreateObject("Side")->Add<Camera>();
  platform::Object* mainObject = rt().CreateObject("Main");
  mainObject->SetTag("MainCamera");
  auto* main = mainObject->Add<Camera>();
  EXPECT_EQ(Camera::Main(), main);
  // The object moves after the camera was added, so the camera must read the transform when asked:
  // from (2, 1, -10), the centre at depth 10 is (2, 1, 0).
  mainObject->GetTransform().SetPosition({2, 1, -10});
  EXPECT_EQ(main->PixelWidth(), 1920);
  EXPECT_EQ(main->PixelHeight(), 1080);
  ExpectNear(main->ScreenToWorld({960, 540, 10}), {2, 1, 0}, "centre follows the object");
  mainObject->SetActive(false);
  EXPECT_EQ(Camera::Main(), other) << "untagged camera stands in";
}

}  // namespace
