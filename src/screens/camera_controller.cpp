#include "screens/camera_controller.h"

#include <algorithm>

#include "platform/input/input.h"
#include "platform/log.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"
#include "platform/time.h"
#include "platform/ui/ui_service.h"

namespace game {

namespace {

using platform::Vec2;
using platform::Vec3;

constexpr float kSmallestSquaredMove = 1e-10f;  // a squared screen move below this is no move
constexpr float kSmallestOrthographicSize = 0.1f;  // world units: the closest a pinch zooms in
constexpr float kNarrowestFieldOfView = 0.1f;      // degrees
constexpr float kWidestFieldOfView = 179.9f;       // degrees
constexpr float kBoundsMargin = 0.001f;  // world units the view keeps short of the bounds' size

bool NonZero(Vec2 v) { return v.x * v.x + v.y * v.y >= kSmallestSquaredMove; }

// The game clock as the component counts it.
float Clock() { return static_cast<float>(platform::Time::Now()); }

// The world point of a screen point at depth 0, as `camera` converts it.
Vec3 WorldPoint(const platform::Camera& camera, Vec2 screen) { return camera.ScreenToWorld({screen.x, screen.y, 0.0f}); }

}  // namespace

bool CameraController::IsPointerOverUIObject() {
  if (!platform::Runtime::HasCurrent()) return false;
  const platform::UiService* ui = platform::Runtime::Current().GetService<platform::UiService>();
  return ui && ui->IsOverUI(platform::Input::MousePosition());
}

void CameraController::Start() { canUseMouse = platform::Input::MousePresent(); }

void CameraController::Update() {
  if (useMouse && canUseMouse) {
    UpdateWithMouse();
  } else {
    UpdateWithTouch();
  }
}

// ---- The mouse: press, drag, release and wheel, each on its own, in this order.

void CameraController::UpdateWithMouse() {
  using platform::Input;
  const Vec2 pointer = Input::MousePosition();
  if (Input::GetMouseButtonDown(0) && (ignoreUI || !IsPointerOverUIObject())) BeginTouch(pointer);
  if (Input::GetMouseButton(0) && isTouching_) {
    const Vec2 delta = pointer - touch0LastPosition;  // zero in the frame of the press
    touch0LastPosition = pointer;
    if (NonZero(delta)) DoSwipe(delta);
  }
  if (Input::GetMouseButtonUp(0) && isTouching_) {
    if (IsTap(pointer)) DoTap(pointer);
    onEndTouch.Raise(pointer);
    isTouching_ = false;
    cameraControlEnabled = true;
  }
  // Only the wheel's sign counts; it is not tested against the interface.
  const float wheel = Input::MouseScrollDelta();
  if (wheel == 0.0f) return;
  if (!(mouseScrollSpeed > 0.0f)) {
    // A factor of 0, an infinite one or one below zero would wreck the view.
    if (!warnedScrollSpeed_) {
      platform::Log().warn("camera '{}': mouse scroll speed {} is not above 0; the wheel does nothing",
                           Owner().Name(), mouseScrollSpeed);
      warnedScrollSpeed_ = true;
    }
    return;
  }
  DoPinch(pointer, 1.0f, wheel < 0.0f ? 1.0f / mouseScrollSpeed : mouseScrollSpeed);
}

// ---- The touches: two pinch, one goes by its phase, none or three and more end the gesture.

void CameraController::UpdateWithTouch() {
  const int count = platform::Input::TouchCount();
  if (count == 2) {
    UpdateWithTwoTouches();
    return;
  }
  if (count == 1) {
    UpdateWithOneTouch();
    return;
  }
  if (isTouching_) {
    onEndTouch.Raise(touch0LastPosition);
    isTouching_ = false;
  }
  cameraControlEnabled = true;
}

void CameraController::UpdateWithTwoTouches() {
  using platform::TouchPhase;
  const platform::Touch first = platform::Input::GetTouch(0);
  const platform::Touch second = platform::Input::GetTouch(1);
  if (first.phase == TouchPhase::Ended || second.phase == TouchPhase::Ended) return;
  isTouching_ = true;
  const float previous =
      glm::distance(first.position - first.deltaPosition, second.position - second.deltaPosition);
  const float current = glm::distance(first.position, second.position);
  if (previous == current) return;
  DoPinch((first.position + second.position) * 0.5f, previous, current);
}

void CameraController::UpdateWithOneTouch() {
  using platform::TouchPhase;
  const platform::Touch touch = platform::Input::GetTouch(0);
  switch (touch.phase) {
    case TouchPhase::Began:
      if (!ignoreUI && IsPointerOverUIObject()) return;
      BeginTouch(touch.position);
      return;
    case TouchPhase::Moved:
      touch0LastPosition = touch.position;
      if (NonZero(touch.deltaPosition) && isTouching_) DoSwipe(touch.deltaPosition);
      return;
    case TouchPhase::Ended:
      if (isTouching_ && IsTap(touch.position)) DoTap(touch.position);
      // Also for a touch that began over the interface: it ends like any other.
      onEndTouch.Raise(touch.position);
      isTouching_ = false;
      cameraControlEnabled = true;
      return;
    case TouchPhase::Stationary:
    case TouchPhase::Canceled:
      return;
  }
}

void CameraController::BeginTouch(Vec2 position) {
  touch0StartPosition = position;
  touch0StartTime = Clock();
  touch0LastPosition = position;
  isTouching_ = true;
  onStartTouch.Raise(position);
}

bool CameraController::IsTap(Vec2 position) const {
  // The duration first; both limits inclusive, the clock's float steps allowed for.
  const double held = static_cast<double>(Clock() - touch0StartTime);
  if (held > static_cast<double>(maxDurationForTap) + platform::Time::kClockSlack) return false;
  return glm::distance(position, touch0StartPosition) <= maxDistanceForTap;
}

// ---- The gestures

void CameraController::DoTap(Vec2 position) {
  if (onTap.Count() == 0) return;
  if (!ignoreUI && IsPointerOverUIObject()) return;
  onTap.Raise(position);
}

platform::Camera* CameraController::MovableCamera() {
  if (!controlCamera || !cameraControlEnabled) return nullptr;
  if (!cam) cam = platform::Camera::Main();
  return cam.Get();
}

void CameraController::DoSwipe(Vec2 delta) {
  onSwipe.Raise(delta);
  platform::Camera* camera = MovableCamera();
  if (!camera) return;
  // The scene follows the finger: the camera moves back by the world distance swept.
  const Vec3 moved = WorldPoint(*camera, delta) - WorldPoint(*camera, {0.0f, 0.0f});
  platform::Transform& at = camera->GetTransform();
  at.SetPosition(at.Position() - moved);
}

void CameraController::DoPinch(Vec2 centre, float previous, float current) {
  onPinch.Raise(previous, current);
  // Two touches reported at one point: there is no zoom to divide out.
  if (current == 0.0f) return;
  platform::Camera* camera = MovableCamera();
  if (!camera) return;
  if (!camera->orthographic) {
    camera->fieldOfView =
        std::clamp(camera->fieldOfView * previous / current, kNarrowestFieldOfView, kWidestFieldOfView);
    return;
  }
  // The world point under the centre stays under it.
  const Vec3 before = WorldPoint(*camera, centre);
  camera->orthographicSize = std::max(kSmallestOrthographicSize, camera->orthographicSize * previous / current);
  const Vec3 after = WorldPoint(*camera, centre);
  platform::Transform& at = camera->GetTransform();
  at.SetPosition(at.Position() - (after - before));
}

// ---- The bounds: the view no larger than the bounds less a margin, its centre inside them.

void CameraController::ClampCameraToBounds() {
  if (!controlCamera || !useBounds) return;
  platform::Camera* camera = cam.Get();
  if (!camera || !camera->orthographic) return;
  const int width = GetRuntime().ScreenWidth();
  const int height = GetRuntime().ScreenHeight();
  if (width <= 0 || height <= 0) return;  // a minimised window has no view to keep
  const float tallest = (boundMaxY - boundMinY) * 0.5f - kBoundsMargin;
  const float widest = (boundMaxX - boundMinX) * static_cast<float>(height) / static_cast<float>(2 * width) - kBoundsMargin;
  if (!(tallest > 0.0f) || !(widest > 0.0f)) {
    if (!warnedBounds_) {
      platform::Log().warn("camera '{}': bounds x {}..{}, y {}..{} hold no view; the camera is not kept in them",
                           Owner().Name(), boundMinX, boundMaxX, boundMinY, boundMaxY);
      warnedBounds_ = true;
    }
    return;
  }
  camera->orthographicSize = std::min({camera->orthographicSize, tallest, widest});
  const Vec3 half = WorldPoint(*camera, {static_cast<float>(width) * 0.5f, static_cast<float>(height) * 0.5f}) -
                    WorldPoint(*camera, {0.0f, 0.0f});
  platform::Transform& at = camera->GetTransform();
  const Vec3 now = at.Position();
  const float x = std::max(boundMinX + half.x, std::min(now.x, boundMaxX - half.x));
  const float y = std::max(boundMinY + half.y, std::min(now.y, boundMaxY - half.y));
  at.SetPosition({x, y, now.z});
}

}  // namespace game
