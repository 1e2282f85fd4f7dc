/*
 * Turns a list of points into one two-sided Box2D edge per neighbouring pair, in body coordinates,
 * so n points give at most n - 1 shapes.
 */
#include "platform/physics/edge_collider.h"

#include "platform/log.h"
#include "platform/scene/object.h"

namespace platform {

void EdgeCollider::SetPoints(std::vector<Vec2> points) {
  points_ = std::move(points);
  ShapeChanged();
}

void EdgeCollider::MakeShapes(const Affine2D& toBody, std::vector<Shape>& out) const {
  const float minLength = b2_linearSlop;
  // Written as `i + 1 <` because size() - 1 would wrap around on an empty list.
  for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
    const Vec2 a = toBody.Apply(points_[i]);
    const Vec2 b = toBody.Apply(points_[i + 1]);
    if (glm::length(b - a) < minLength) continue;
    b2EdgeShape edge;
    edge.SetTwoSided(b2Vec2(a.x, a.y), b2Vec2(b.x, b.y));
    out.emplace_back(edge);
  }
  if (out.empty()) Log().warn("edge collider on '{}' has no segment long enough; it collides with nothing", Owner().Name());
}

}  // namespace platform
