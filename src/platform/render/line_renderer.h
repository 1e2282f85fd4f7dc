// LineRenderer: a polyline of constant width in one colour (beams, aiming lines).
#pragma once

#include <vector>

#include "platform/math.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"

namespace platform {

class LineRenderer : public Renderer {
 public:
  std::vector<Vec3> points;   // the line's corners, in order
  float width = 0.1f;         // world units, typically 0.05..0.3
  Color color;                // the whole line's colour
  bool useWorldSpace = true;  // points are world positions; false: local to the object

  [[nodiscard]] int PositionCount() const { return static_cast<int>(points.size()); }
  // Grows (with points at the origin) or shrinks the line.
  void SetPositionCount(int count);
  // Out-of-range indices are ignored (and read as the origin).
  void SetPosition(int index, const Vec3& position);
  [[nodiscard]] Vec3 GetPosition(int index) const;
  // The point in world space (applies the object's transform when not in world space).
  [[nodiscard]] Vec3 WorldPoint(int index) const;

  void Draw(DrawContext& context, const CameraView& view) override;
};

}  // namespace platform
