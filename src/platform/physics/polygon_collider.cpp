/*
 * Turns an outline of points into convex pieces and hands them to Box2D as polygon shapes.
 * Decompose runs at construction and on each SetPoints, storing the pieces in local units.
 * MakeShapes only maps the stored pieces through the given transform, so it never cuts the outline
 * again.
 */
#include "platform/physics/polygon_collider.h"

#include <algorithm>
#include <cmath>

#include "platform/log.h"

namespace platform {

namespace {
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Shoelace sum, positive for a counter-clockwise outline: the default unit square gives 0.5 * (4 *
// 0.5) = 1.
float SignedArea(const std::vector<Vec2>& p) {
  float area = 0.0f;
  for (std::size_t i = 0; i < p.size(); ++i) area += Cross(p[i], p[(i + 1) % p.size()]);
  return 0.5f * area;
}

// Expects counter-clockwise order; a zero cross product passes, so points along a straight edge
// are allowed.
bool IsConvex(const std::vector<Vec2>& p) {
  const std::size_t n = p.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (Cross(p[(i + 1) % n] - p[i], p[(i + 2) % n] - p[(i + 1) % n]) < 0.0f) return false;
  }
  return true;
}

// Points on the border count as inside, so a vertex touching a candidate ear blocks it.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  return Cross(b - a, p - a) >= 0.0f && Cross(c - b, p - b) >= 0.0f && Cross(a - c, p - c) >= 0.0f;
}

// Ear clipping of a simple counter-clockwise outline.
std::vector<std::vector<Vec2>> Triangulate(std::vector<Vec2> p) {
  std::vector<std::vector<Vec2>> triangles;
  int guard = static_cast<int>(p.size() * p.size());
  while (p.size() > 3 && guard-- > 0) {
    const std::size_t n = p.size();
    bool clipped = false;
    for (std::size_t i = 0; i < n && !clipped; ++i) {
      const Vec2 a = p[(i + n - 1) % n], b = p[i], c = p[(i + 1) % n];
      if (Cross(b - a, c - b) <= 0.0f) continue;  // reflex corner
      bool empty = true;
      for (std::size_t k = 0; k < n && empty; ++k) {
        if (k == i || k == (i + 1) % n || k == (i + n - 1) % n) continue;
        empty = !InTriangle(p[k], a, b, c);
      }
      if (!empty) continue;
      triangles.push_back({a, b, c});
      // Dropping the ear's tip leaves a smaller outline: 5 points take two clips, and the last 3
      // form the third triangle.
      p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
    }
    if (!clipped) break;  // not a simple outline: keep what was cut
  }
  if (p.size() == 3) triangles.push_back(p);
  return triangles;
}
}  // namespace

PolygonCollider::PolygonCollider() : PolygonCollider({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}) {}

PolygonCollider::PolygonCollider(std::vector<Vec2> points) : points_(std::move(points)) { Decompose(); }

void PolygonCollider::SetPoints(std::vector<Vec2> points) {
  points_ = std::move(points);
  Decompose();
  // Must follow Decompose, because MakeShapes reads pieces_.
  ShapeChanged();
}

void PolygonCollider::Decompose() {
  pieces_.clear();
  if (points_.size() < 3) {
    Log().warn("polygon collider with {} points collides with nothing", points_.size());
    return;
  }
  std::vector<Vec2> ccw = points_;
  // Only the copy is reversed, so Points() keeps the caller's order.
  if (SignedArea(ccw) < 0.0f) std::reverse(ccw.begin(), ccw.end());
  if (ccw.size() <= b2_maxPolygonVertices && IsConvex(ccw)) {
    pieces_.push_back(ccw);
  } else {
    pieces_ = Triangulate(ccw);
  }
}

void PolygonCollider::MakeShapes(const Affine2D& toBody, std::vector<Shape>& out) const {
  for (const auto& piece : pieces_) {
    // Large enough because Decompose stores either an outline within this limit or triangles.
    Vec2 mapped[b2_maxPolygonVertices];
    for (std::size_t i = 0; i < piece.size(); ++i) mapped[i] = toBody.Apply(piece[i]);
    b2PolygonShape polygon;
    if (MakePolygon(mapped, static_cast<int>(piece.size()), polygon)) out.emplace_back(polygon);
  }
}

}  // namespace platform
