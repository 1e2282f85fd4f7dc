// Camera: how the world maps onto the screen.
//
// The camera sits at its object's world position and looks along its forward axis (+z for
// an unturned object, the standard 2D view: x right, y up). Orthographic cameras show a
// view `orthographicSize` world units from the centre to the top edge; perspective
// cameras a vertical field of view. Screen points are pixels from the lower-left corner,
// x right and y up; the pixel size is the screen's (Runtime::ScreenWidth/Height).
//
// The main camera is the first active, enabled camera whose object is tagged "MainCamera";
// when none is tagged, the first active, enabled camera.
#pragma once

#include "platform/math.h"
#include "platform/render/texture.h"
#include "platform/scene/component.h"

namespace platform {

class Runtime;

// A camera frozen for one frame's conversions (and for tests without a scene).
struct CameraView {
  bool orthographic = true;
  float orthographicSize = 5.0f;  // half the view height, world units
  float fieldOfView = 60.0f;      // vertical, degrees
  Vec3 position{0, 0, -10};
  Vec3 right{1, 0, 0};
  Vec3 up{0, 1, 0};
  Vec3 forward{0, 0, 1};
  int pixelWidth = 1280;
  int pixelHeight = 720;

  [[nodiscard]] float Aspect() const;
  // Screen (x, y pixels from lower-left; z = depth along the view direction, world units)
  // to world.
  [[nodiscard]] Vec3 ScreenToWorld(const Vec3& screen) const;
  // World to screen: (x, y pixels from lower-left, depth in front of the camera).
  [[nodiscard]] Vec3 WorldToScreen(const Vec3& world) const;
};

class Camera : public Component {
 public:
  bool orthographic = true;
  float orthographicSize = 5.0f;  // half the view height in world units; typically 5..20
  float fieldOfView = 60.0f;      // vertical, degrees, for perspective cameras
  Color backgroundColor = Color::FromBytes(49, 77, 121);  // fills the screen before the world is drawn

  // The scene's main camera (see the top of this file), or nullptr.
  [[nodiscard]] static Camera* Main();
  [[nodiscard]] static Camera* Main(const Runtime& runtime);

  [[nodiscard]] int PixelWidth() const;
  [[nodiscard]] int PixelHeight() const;
  [[nodiscard]] CameraView View() const;
  [[nodiscard]] Vec3 ScreenToWorld(const Vec3& screen) const { return View().ScreenToWorld(screen); }
  [[nodiscard]] Vec3 WorldToScreen(const Vec3& world) const { return View().WorldToScreen(world); }
};

}  // namespace platform
