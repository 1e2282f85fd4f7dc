// EdgeCollider: an open line through `points` (local units, relative to the offset), solid
// from both sides; floors and walls. Segments shorter than Box2D can hold are skipped.
#pragma once

#include <vector>

#include "platform/physics/collider.h"

namespace platform {

class EdgeCollider : public Collider {
 public:
  EdgeCollider() = default;
  explicit EdgeCollider(std::vector<Vec2> points) : points_(std::move(points)) {}

  [[nodiscard]] const std::vector<Vec2>& Points() const { return points_; }
  void SetPoints(std::vector<Vec2> points);

 protected:
  void MakeShapes(const Affine2D& toBody, std::vector<Shape>& out) const override;

 private:
  std::vector<Vec2> points_{{-0.5f, 0.0f}, {0.5f, 0.0f}};
};

}  // namespace platform
