/*
 * Produces a single body-frame circle, rebuilt whenever the radius is set.
 */
#include "platform/physics/circle_collider.h"

#include <algorithm>
#include <cmath>

namespace platform {

void CircleCollider::SetRadius(float radius) {
  radius_ = std::fabs(radius);
  ShapeChanged();
}

void CircleCollider::MakeShapes(const Affine2D& toBody, std::vector<Shape>& out) const {
  // Column lengths are the world scales: radius 0.5 under scales 2 and 1 gives a circle of radius
  // 1.
  const float scale = std::max(glm::length(toBody.col0), glm::length(toBody.col1));
  b2CircleShape circle;
  circle.m_p.Set(toBody.origin.x, toBody.origin.y);
  circle.m_radius = std::max(radius_ * scale, kMinRadius);
  out.emplace_back(circle);
}

}  // namespace platform
