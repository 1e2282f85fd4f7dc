/*
 * Converts between screen pixels and world points through a CameraView, a snapshot of one camera's
 * settings, axes and screen size. Both directions go through normalised coordinates that run from
 * -1 to 1 across the view, then scale by half the view height and, horizontally, by the aspect
 * ratio. Camera builds a fresh snapshot for each conversion, so code with many points to convert
 * can take View() once and reuse it.
 */
#include "platform/render/camera.h"

#include <cmath>

#include "platform/scene/object.h"
#include "platform/scene/runtime.h"

namespace platform {

float CameraView::Aspect() const {
  return pixelHeight > 0 ? static_cast<float>(pixelWidth) / static_cast<float>(pixelHeight) : 1.0f;
}

Vec3 CameraView::ScreenToWorld(const Vec3& screen) const {
  const float w = pixelWidth > 0 ? static_cast<float>(pixelWidth) : 1.0f;
  const float h = pixelHeight > 0 ? static_cast<float>(pixelHeight) : 1.0f;
  const float nx = screen.x / w * 2.0f - 1.0f;  // -1 at the left edge, 1 at the right
  const float ny = screen.y / h * 2.0f - 1.0f;
  if (orthographic) {
    // With size 5 on a 1280x720 screen, pixel x 1280 gives nx = 1 and lands 5 * 1.78 = 8.9 units
    // right of the centre, whatever the depth.
    return position + right * (nx * orthographicSize * Aspect()) + up * (ny * orthographicSize) + forward * screen.z;
  }
  const float tanHalf = std::tan(fieldOfView * 0.5f * kDegToRad);
  // The ray is deliberately not normalised: its forward part is exactly 1, so scaling by screen.z
  // ends at that depth, the same depth WorldToScreen returns.
  const Vec3 ray = forward + right * (nx * tanHalf * Aspect()) + up * (ny * tanHalf);
  return position + ray * screen.z;
}

Vec3 CameraView::WorldToScreen(const Vec3& world) const {
  const Vec3 d = world - position;
  const float depth = glm::dot(d, forward);
  float nx = 0.0f;
  float ny = 0.0f;
  if (orthographic) {
    const float size = orthographicSize != 0.0f ? orthographicSize : 1e-6f;
    nx = glm::dot(d, right) / (size * Aspect());
    ny = glm::dot(d, up) / size;
  } else {
    const float tanHalf = std::tan(fieldOfView * 0.5f * kDegToRad);
    // Keeps the division finite for a point in the camera's own plane. A negative depth keeps its
    // sign, so a point behind the camera comes out mirrored and is told apart only by the returned
    // z.
    const float scale = (std::abs(depth) > 1e-6f ? depth : 1e-6f) * tanHalf;
    nx = glm::dot(d, right) / (scale * Aspect());
    ny = glm::dot(d, up) / scale;
  }
  return {(nx + 1.0f) * 0.5f * static_cast<float>(pixelWidth), (ny + 1.0f) * 0.5f * static_cast<float>(pixelHeight),
          depth};
}

Camera* Camera::Main() { return Runtime::HasCurrent() ? Main(Runtime::Current()) : nullptr; }

Camera* Camera::Main(const Runtime& runtime) {
  Camera* first = nullptr;
  for (Camera* camera : runtime.FindAll<Camera>()) {
    if (!camera->Enabled()) continue;
    if (camera->Owner().CompareTag("MainCamera")) return camera;
    // Only remembered as a fallback, since a tagged camera may still follow in the list.
    if (!first) first = camera;
  }
  return first;
}

int Camera::PixelWidth() const { return GetRuntime().ScreenWidth(); }
int Camera::PixelHeight() const { return GetRuntime().ScreenHeight(); }

CameraView Camera::View() const {
  CameraView view;
  view.orthographic = orthographic;
  view.orthographicSize = orthographicSize;
  view.fieldOfView = fieldOfView;
  const Transform& t = GetTransform();
  view.position = t.Position();
  const Quat rotation = t.Rotation();
  // The axes come from the rotation alone, so the object's scale does not stretch the view.
  view.right = rotation * Vec3(1, 0, 0);
  view.up = rotation * Vec3(0, 1, 0);
  view.forward = rotation * Vec3(0, 0, 1);
  view.pixelWidth = PixelWidth();
  view.pixelHeight = PixelHeight();
  return view;
}

}  // namespace platform
