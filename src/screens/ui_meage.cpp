/*
 * Chooses which canvas dimension the layout follows from the shape of the camera's picture.
 * FitToScreen adds the component and fills its two references, which CheckIphone reads later.
 * CheckIphone turns the class from GetDeviceId into a match value, and ShapeClassOf holds the
 * ratio rules without needing a scene.
 */
#include "screens/ui_meage.h"

#include "platform/log.h"
#include "platform/render/camera.h"
#include "platform/scene/runtime.h"

namespace game {

namespace {

// Matching height keeps the layout's height on wide screens; matching width keeps its
// width on squarer ones (tablets, 16:10 laptops).
constexpr float kMatchHeight = 1.0f;
constexpr float kMatchWidth = 0.0f;

}  // namespace

int UIMeage::ShapeClassOf(int pixelWidth, int pixelHeight) {
  const auto w = static_cast<float>(pixelWidth);
  const auto h = static_cast<float>(pixelHeight);
  if (w <= 0.0f || h <= 0.0f) return 0;
  // Long over short makes orientation irrelevant: 1080 x 1920 and 1920 x 1080 both give 1.778,
  // class 0.
  const float r = w > h ? w / h : h / w;
  if (r > 1.7f && r < 1.8f) return 0;
  if (r > 2.1f && r < 2.2f) return 1;
  // The bounds are strict: 1024 x 768 (1.333) is class 2, but 1500 x 1000 (exactly 1.5) falls
  // through to 0.
  if (r == 1.6f || (r > 1.3f && r < 1.5f) || r < 1.3f) return 2;
  return 0;
}

int UIMeage::GetDeviceId() const {
  const platform::Object* object = mainCamera.Get();
  const platform::Camera* camera = object ? object->Get<platform::Camera>() : nullptr;
  if (!camera) return 0;
  return ShapeClassOf(camera->PixelWidth(), camera->PixelHeight());
}

void UIMeage::CheckIphone() {
  platform::Canvas* canvas = can.Get();
  const platform::Object* object = mainCamera.Get();
  // The camera is tested here too, because GetDeviceId answers 0 without one and that would set
  // the match to height.
  if (!canvas || !object || !object->Get<platform::Camera>()) return;
  canvas->SetMatchWidthOrHeight(GetDeviceId() == 2 ? kMatchWidth : kMatchHeight);
}

void FitToScreen(platform::Object& canvasObject) {
  auto* fit = canvasObject.Add<UIMeage>();
  fit->can = canvasObject.Get<platform::Canvas>();
  platform::Camera* camera = platform::Camera::Main(canvasObject.GetRuntime());
  if (!camera) {
    platform::Log().warn("screen fit: no camera in the scene yet; {} keeps its match value", canvasObject.Name());
    return;
  }
  fit->mainCamera = &camera->Owner();
}

}  // namespace game
