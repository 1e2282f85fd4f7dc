/*
 * Draws a line through a list of points as one flat-coloured rectangle per pair of neighbours.
 * WorldPoint first brings each point into world space, and the rectangle built there is then
 * projected to pixels through the view. Neighbouring rectangles are not joined at corners.
 */
#include "platform/render/line_renderer.h"

#include <algorithm>

#include "platform/render/textured_quad.h"
#include "platform/scene/object.h"

namespace platform {

void LineRenderer::SetPositionCount(int count) { points.resize(static_cast<std::size_t>(std::max(count, 0))); }

void LineRenderer::SetPosition(int index, const Vec3& position) {
  // Setting a point never grows the list, so SetPositionCount has to come first.
  if (index < 0 || index >= PositionCount()) return;
  points[static_cast<std::size_t>(index)] = position;
}

Vec3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= PositionCount()) return {0, 0, 0};
  return points[static_cast<std::size_t>(index)];
}

Vec3 LineRenderer::WorldPoint(int index) const {
  const Vec3 p = GetPosition(index);
  return useWorldSpace ? p : GetTransform().TransformPoint(p);
}

void LineRenderer::Draw(DrawContext& context, const CameraView& view) {
  for (int i = 0; i + 1 < PositionCount(); ++i) {
    const Vec3 a = WorldPoint(i);
    const Vec3 b = WorldPoint(i + 1);
    const Vec2 along{b.x - a.x, b.y - a.y};
    const float length = glm::length(along);
    // Length counts x and y only, so a segment running purely along z is skipped too; a zero would
    // break the division below.
    if (length <= 0.0f) continue;
    // The segment turned a quarter circle and scaled to the width: along (3, 4) with width 0.5
    // gives (-0.4, 0.3).
    const Vec2 side = Vec2{-along.y, along.x} / length * width;
    // The segment as a rectangle: from a - side/2 along the segment and across its width.
    Affine2D quad;
    quad.origin = Vec2{a.x, a.y} - side * 0.5f;
    quad.col0 = along;
    quad.col1 = side;
    DrawFilledRect(context, ProjectToPixels(quad, a.z, view), color);
  }
}

}  // namespace platform
