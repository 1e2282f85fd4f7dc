// PolygonCollider: a closed outline through `points` (local units, relative to the
// offset), in either winding. A convex outline of up to 8 points is one Box2D polygon;
// any other simple outline is cut into triangles (ear clipping).
#pragma once

#include <vector>

#include "platform/physics/collider.h"

namespace platform {

class PolygonCollider : public Collider {
 public:
  PolygonCollider();
  explicit PolygonCollider(std::vector<Vec2> points);

  [[nodiscard]] const std::vector<Vec2>& Points() const { return points_; }
  void SetPoints(std::vector<Vec2> points);

 protected:
  void MakeShapes(const Affine2D& toBody, std::vector<Shape>& out) const override;

 private:
  void Decompose();

  std::vector<Vec2> points_;
  std::vector<std::vector<Vec2>> pieces_;  // convex pieces in local units
};

}  // namespace platform
