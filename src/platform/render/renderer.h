// Renderer: the base of everything the world draws (sprites, lines, particles).
//
// A renderer registers with the runtime's RenderService while it is enabled and its object
// active. The service draws them once a frame through the main camera, by sorting layer,
// then sorting order, then object creation order (all lower first, so higher ones sit on
// top).
#pragma once

#include "platform/render/camera.h"
#include "platform/render/draw_context.h"
#include "platform/scene/component.h"
#include "platform/scene/transform.h"

namespace platform {

class Renderer : public Component {
 public:
  int sortingLayer = 0;  // lower layers draw first; the game names them (background, fighters, effects)
  int sortingOrder = 0;  // order within a layer, lower first

  // Subclasses that override these must call them.
  void OnEnable() override;
  void OnDisable() override;

  // Draws this renderer through `view`; called by the RenderService while it is active
  // and enabled, with a real renderer only.
  virtual void Draw(DrawContext& context, const CameraView& view) = 0;
};

// The unit square mapped by `unitToWorld` (a plane at depth z) in renderer pixels, y down.
[[nodiscard]] Affine2D ProjectToPixels(const Affine2D& unitToWorld, float z, const CameraView& view);

}  // namespace platform
