// CameraController: turns the pointer into five gestures (a touch starts, ends, taps,
// swipes, pinches) and, unless told otherwise, moves a camera with them: a one-finger drag
// (or a left-button drag) pans so the scene follows the finger, a two-finger pinch (or the
// wheel) zooms about the pinch centre (or the pointer), and optional bounds keep an
// orthographic camera's view inside a world rectangle.
//
// It runs the mouse path when useMouse is set and a mouse was present when it started, the
// touch path otherwise. Screen positions are pixels from the lower-left corner, y up; the
// clock is the game clock of the frame. Every number is a 32-bit float.
//
// Nobody else reads it: tap placement keeps its own tap test (TouchLR).
#pragma once

#include "platform/math.h"
#include "platform/render/camera.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/signal.h"

namespace game {

class CameraController : public platform::Component {
 public:
  // ---- Settings
  float maxDistanceForTap = 40.0f;  // screen pixels between the start and the end of a tap, at most
  float maxDurationForTap = 0.4f;   // seconds a tap lasts at most
  bool useMouse = true;             // the mouse path where a mouse can be used
  float mouseScrollSpeed = 2.0f;    // zoom factor of a wheel frame; above 0 (else the wheel does nothing)
  bool controlCamera = true;        // move and zoom the camera and keep the bounds; off: events only
  platform::Ref<platform::Camera> cam;  // the camera moved; unset, the first swipe or pinch takes the main one
  bool ignoreUI = false;            // touches and taps over the interface count like any other
  bool useBounds = false;           // keep an orthographic camera's view inside the bounds
  float boundMinX = -150.0f;        // world units
  float boundMaxX = 150.0f;
  float boundMinY = -150.0f;
  float boundMaxY = 150.0f;

  // ---- Gestures (subscribe with Add, unsubscribe with Remove)
  platform::Event<platform::Vec2> onStartTouch;  // screen position
  platform::Event<platform::Vec2> onEndTouch;    // screen position
  platform::Event<platform::Vec2> onTap;         // screen position
  platform::Event<platform::Vec2> onSwipe;       // screen delta since the last frame, pixels
  platform::Event<float, float> onPinch;         // previous distance, current distance

  // Swipes and pinches stop moving the camera until the current touch or press ends.
  void CancelCamera() { cameraControlEnabled = false; }
  // Whether the mouse pointer is over the interface now (false without an interface).
  [[nodiscard]] static bool IsPointerOverUIObject();
  // A touch or press of this component is in progress.
  [[nodiscard]] bool isTouching() const { return isTouching_; }
  // The last known screen position of that touch or press.
  [[nodiscard]] platform::Vec2 touchPosition() const { return touch0LastPosition; }

  void Start() override;
  void Update() override;
  void LateUpdate() override { ClampCameraToBounds(); }

 private:
  void UpdateWithMouse();
  void UpdateWithTouch();
  void UpdateWithOneTouch();
  void UpdateWithTwoTouches();
  // The press or touch that begins a gesture at `position`.
  void BeginTouch(platform::Vec2 position);
  // Whether the gesture that ends at `position` now is short and small enough to be a tap.
  [[nodiscard]] bool IsTap(platform::Vec2 position) const;
  void DoTap(platform::Vec2 position);
  void DoSwipe(platform::Vec2 delta);
  void DoPinch(platform::Vec2 centre, float previous, float current);
  void ClampCameraToBounds();
  // The camera a swipe or pinch may move: `cam`, or the main camera stored there; nullptr
  // while camera control is off or there is no camera at all.
  platform::Camera* MovableCamera();

  platform::Vec2 touch0StartPosition{0.0f, 0.0f};
  platform::Vec2 touch0LastPosition{0.0f, 0.0f};
  float touch0StartTime = 0.0f;
  bool cameraControlEnabled = true;
  bool canUseMouse = false;
  bool isTouching_ = false;
  bool warnedScrollSpeed_ = false;  // a wheel with a scroll speed of 0 or less was logged
  bool warnedBounds_ = false;       // bounds too small to hold a view were logged
};

}  // namespace game
