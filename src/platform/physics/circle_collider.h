// CircleCollider: a circle of `radius` (local units) around the offset. Under an uneven
// world scale the larger of the x and y scales sizes it.
#pragma once

#include "platform/physics/collider.h"

namespace platform {

class CircleCollider : public Collider {
 public:
  static constexpr float kMinRadius = 0.0005f;  // world units

  explicit CircleCollider(float radius = 0.5f) : radius_(radius) {}

  [[nodiscard]] float Radius() const { return radius_; }
  void SetRadius(float radius);

 protected:
  void MakeShapes(const Affine2D& toBody, std::vector<Shape>& out) const override;

 private:
  float radius_;
};

}  // namespace platform
