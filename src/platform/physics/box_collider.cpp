/*
 * Builds one four-cornered polygon in the body frame from the local size, holding each half side
 * at a minimum length.
 */
#include "platform/physics/box_collider.h"

#include <cmath>

namespace platform {

void BoxCollider::SetSize(Vec2 size) {
  size_ = Vec2(std::fabs(size.x), std::fabs(size.y));
  ShapeChanged();
}

void BoxCollider::MakeShapes(const Affine2D& toBody, std::vector<Shape>& out) const {
  Vec2 halfX = toBody.ApplyVector(Vec2(size_.x * 0.5f, 0.0f));
  Vec2 halfY = toBody.ApplyVector(Vec2(0.0f, size_.y * 0.5f));
  // Hold each half side at half the minimum size, along its own direction when it has one.
  const float minHalf = kMinSize * 0.5f;
  auto directionOf = [](Vec2 v, Vec2 fallback) {
    const float length = glm::length(v);
    return length > 1e-9f ? v / length : fallback;
  };
  // Directions come from the matrix columns because a zero size leaves halfX or halfY without one.
  // With size (0, 1) and no scaling, halfX becomes (0.0005, 0).
  const Vec2 dirX = directionOf(toBody.col0, Vec2(1, 0));
  const Vec2 dirY = directionOf(toBody.col1, Vec2(-dirX.y, dirX.x));
  if (glm::length(halfX) < minHalf) halfX = dirX * minHalf;
  if (glm::length(halfY) < minHalf) halfY = dirY * minHalf;
  const Vec2 c = toBody.origin;
  const Vec2 corners[4] = {c - halfX - halfY, c + halfX - halfY, c + halfX + halfY, c - halfX + halfY};
  b2PolygonShape box;
  // If the two sides are parallel the area is zero, MakePolygon refuses, and the collider gets no
  // shape.
  if (MakePolygon(corners, 4, box)) out.emplace_back(box);
}

}  // namespace platform
