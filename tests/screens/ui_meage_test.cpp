// Screen fit: the camera's pixel size sorts into a screen-shape class, and the class sets
// the canvas's match value (1 follows the height, 0 the width), once, at the start.
#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "platform/scene/object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "screens/ui_meage.h"
#include "support/runtime_fixture.h"

namespace {

struct FitCase {
  int width, height;  // camera pixel size
  int shape;          // screen-shape class
  float match;        // match value set
};

// 16:9 and the tall phones follow the height; 16:10, 4:3 and squarer follow the width. The
// bounds are strict and single precision: 1.5 and 1.3 exactly fall through to class 0.
constexpr FitCase kCases[] = {
    {1920, 1080, 0, 1.0f}, {2280, 1080, 1, 1.0f}, {2340, 1080, 1, 1.0f}, {2400, 1080, 0, 1.0f},
    {2220, 1080, 0, 1.0f}, {2000, 1200, 0, 1.0f}, {2160, 1440, 0, 1.0f}, {1280, 800, 2, 0.0f},
    {2048, 1536, 2, 0.0f}, {1300, 1000, 0, 1.0f}, {1080, 1080, 2, 0.0f},
};

class ScreenFit : public testing_support::RuntimeTest {
 protected:
  ScreenFit() {
    camera = rt().CreateObject("Main Camera");
    camera->SetTag("MainCamera");
    camera->Add<platform::Camera>();
    canvasObject = platform::CreateUiObject(rt(), "Canvas", nullptr);
    canvas = canvasObject->Add<platform::Canvas>();
    canvas->SetMatchWidthOrHeight(0.5f);  // the value set in the scene
  }
  // A fit on the canvas measuring `measured`, run by its first update.
  game::UIMeage* Fit(platform::Object* measured) {
    auto* fit = canvasObject->Add<game::UIMeage>();
    fit->mainCamera = measured;
    fit->can = canvas;
    Step();
    return fit;
  }

  platform::Object* camera = nullptr;
  platform::Object* canvasObject = nullptr;
  platform::Canvas* canvas = nullptr;
};

TEST_F(ScreenFit, ShapeClassAndMatchForEachPixelSize) {
  for (const FitCase& c : kCases) {
    rt().SetScreenSize(c.width, c.height);
    canvas->SetMatchWidthOrHeight(0.5f);
    game::UIMeage* fit = Fit(camera);
    EXPECT_EQ(fit->GetDeviceId(), c.shape) << c.width << " x " << c.height;
    EXPECT_EQ(canvas->MatchWidthOrHeight(), c.match) << c.width << " x " << c.height;
    rt().Destroy(fit);
  }
}

TEST(ScreenFitShape, PortraitGivesTheSameClassAsLandscape) {
  for (const FitCase& c : kCases) {
    EXPECT_EQ(game::UIMeage::ShapeClassOf(c.height, c.width), c.shape) << c.height << " x " << c.width;
  }
}

TEST(ScreenFitShape, AZeroSideGivesClassZero) {
  EXPECT_EQ(game::UIMeage::ShapeClassOf(0, 1080), 0);
  EXPECT_EQ(game::UIMeage::ShapeClassOf(1280, 0), 0);
}

TEST_F(ScreenFit, WithoutCameraOrCanvasNothingChanges) {
  rt().SetScreenSize(1280, 800);  // would match the width
  platform::Object* bare = rt().CreateObject("NoCamera");
  Fit(bare);
  EXPECT_EQ(canvas->MatchWidthOrHeight(), 0.5f) << "an object without a camera";
  Fit(nullptr);
  EXPECT_EQ(canvas->MatchWidthOrHeight(), 0.5f) << "no object at all";
  auto* fit = canvasObject->Add<game::UIMeage>();
  fit->mainCamera = camera;
  Step();
  EXPECT_EQ(canvas->MatchWidthOrHeight(), 0.5f) << "no canvas";
}

TEST_F(ScreenFit, RunsOnceAtTheStartOnly) {
  rt().SetScreenSize(1920, 1080);
  Fit(camera);
  ASSERT_EQ(canvas->MatchWidthOrHeight(), 1.0f);
  rt().SetScreenSize(1280, 800);  // the window changes shape later
  Step(3);
  EXPECT_EQ(canvas->MatchWidthOrHeight(), 1.0f);
}

TEST_F(ScreenFit, FitToScreenMeasuresTheMainCamera) {
  rt().SetScreenSize(2048, 1536);
  game::FitToScreen(*canvasObject);
  Step();
  EXPECT_EQ(canvas->MatchWidthOrHeight(), 0.0f);
}

}  // namespace
