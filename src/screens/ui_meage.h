// UIMeage: fits an interface canvas to the shape of the screen. Once, at its start, it
// measures the pixel size of a camera, sorts the aspect ratio (long side over short side)
// into a screen-shape class and sets the canvas scaler's match value from it:
//   class 0: 1.7 < r < 1.8, and every ratio no other class claims  -> match height (1)
//   class 1: 2.1 < r < 2.2 (tall phones)                          -> match height (1)
//   class 2: r exactly 1.6 (16:10), 1.3 < r < 1.5, or r < 1.3      -> match width (0)
// All the sums are single precision, so 1280 x 800 meets the exact 1.6 test while
// 2000 x 1200 (1.6666666) does not. A later change of the screen does not run it again.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"
#include "platform/ui/canvas.h"

namespace game {

class UIMeage : public platform::Component {
 public:
  platform::Ref<platform::Object> mainCamera;  // the object whose camera's pixel size is measured
  platform::Ref<platform::Canvas> can;         // the canvas whose match value is set

  void Start() override { CheckIphone(); }

  // Sets the canvas's match value from the screen-shape class: 1 for classes 0 and 1, 0 for
  // class 2. Without a camera on mainCamera or without a canvas, nothing changes.
  void CheckIphone();
  // The screen-shape class (0, 1 or 2) of the camera's pixel size; 0 when a side is zero
  // or there is no camera.
  [[nodiscard]] int GetDeviceId() const;

  // The class of a pixel size on its own.
  [[nodiscard]] static int ShapeClassOf(int pixelWidth, int pixelHeight);
};

// Gives the canvas on `canvasObject` a UIMeage that measures the scene's main camera, so
// the canvas fits the screen's shape. Call it once the scene's camera exists; without one
// the canvas keeps its match value (logged).
void FitToScreen(platform::Object& canvasObject);

}  // namespace game
