/*
 * Keeps the RenderService's list in step with which renderers are enabled, and maps world-space
 * quads to pixels for drawing.
 */
#include "platform/render/renderer.h"

#include "platform/render/render_service.h"
#include "platform/scene/runtime.h"

namespace platform {

void Renderer::OnEnable() {
  if (auto* service = GetRuntime().GetService<RenderService>()) service->Register(*this);
}

void Renderer::OnDisable() {
  if (auto* service = GetRuntime().GetService<RenderService>()) service->Unregister(*this);
}

Affine2D ProjectToPixels(const Affine2D& unitToWorld, float z, const CameraView& view) {
  const float height = static_cast<float>(view.pixelHeight);
  auto pixel = [&](Vec2 unit) {
    const Vec2 world = unitToWorld.Apply(unit);
    const Vec3 screen = view.WorldToScreen({world.x, world.y, z});
    return Vec2{screen.x, height - screen.y};  // SDL rows count down from the top
  };
  Affine2D out;
  // The columns are edges, not corners: corners at (100, 50) and (140, 50) give col0 = (40, 0).
  out.origin = pixel({0, 0});
  out.col0 = pixel({1, 0}) - out.origin;
  out.col1 = pixel({0, 1}) - out.origin;
  return out;
}

}  // namespace platform
