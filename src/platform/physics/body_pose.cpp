/*
 * Splits a scene world matrix into a body angle and the linear map left over once that angle is
 * undone, which is the form Box2D shapes are built from. BodyAngleOf chooses the angle, and the
 * frame conversions turn columns and origin back by it, leaving scale, shear and mirroring. Change
 * is detected either by value, with a tolerance, or by a stamp over the parent chain.
 */
#include "platform/physics/body_pose.h"

#include <cmath>

#include "platform/scene/object.h"

namespace platform::physics_detail {

namespace {
constexpr float kLinearTolerance = 1e-4f;
constexpr float kPi = 3.14159265358979f;

bool Near(Vec2 a, Vec2 b, float tolerance) {
  // The tolerance grows with the larger vector: around (100, 0) the scale is 101, so 1e-4 allows a
  // difference of about 0.01, while near zero it stays about 1e-4.
  const float scale = 1.0f + std::fmax(std::fabs(a.x) + std::fabs(a.y), std::fabs(b.x) + std::fabs(b.y));
  return std::fabs(a.x - b.x) <= tolerance * scale && std::fabs(a.y - b.y) <= tolerance * scale;
}
}  // namespace

float BodyAngleOf(const Affine2D& world) {
  // An x scale of -1 gives col0 = (-1, 0) and a negative determinant; the sign turns it back to
  // (1, 0), so the angle stays 0.
  const float sign = world.Determinant() < 0.0f ? -1.0f : 1.0f;
  Vec2 axis = world.col0 * sign;
  if (glm::dot(axis, axis) < 1e-12f) {
    // No x extent: take the y column turned back by a quarter.
    axis = Vec2(world.col1.y, -world.col1.x);
    if (glm::dot(axis, axis) < 1e-12f) return 0.0f;
  }
  return std::atan2(axis.y, axis.x);
}

Linear2 LinearInBodyFrame(const Affine2D& world, float angle) {
  const float c = std::cos(angle);
  const float s = std::sin(angle);
  auto unturn = [c, s](Vec2 v) { return Vec2(c * v.x + s * v.y, -s * v.x + c * v.y); };
  return {unturn(world.col0), unturn(world.col1)};
}

Affine2D IntoBodyFrame(const Affine2D& world, b2Vec2 position, float angle) {
  const Linear2 linear = LinearInBodyFrame(world, angle);
  const float c = std::cos(angle);
  const float s = std::sin(angle);
  const Vec2 d = world.origin - FromB2(position);
  Affine2D out;
  out.col0 = linear.col0;
  out.col1 = linear.col1;
  out.origin = Vec2(c * d.x + s * d.y, -s * d.x + c * d.y);
  return out;
}

bool NearlyEqual(const Linear2& a, const Linear2& b) {
  return Near(a.col0, b.col0, kLinearTolerance) && Near(a.col1, b.col1, kLinearTolerance);
}

bool NearlyEqual(const Affine2D& a, const Affine2D& b) {
  return Near(a.col0, b.col0, kLinearTolerance) && Near(a.col1, b.col1, kLinearTolerance) &&
         Near(a.origin, b.origin, kLinearTolerance);
}

float WrapRadians(float radians) {
  // fmod keeps the sign of its input, so results at or below zero are raised by a full turn before
  // pi is taken off. -pi therefore comes out as +pi, and 3pi/2 as -pi/2.
  float r = std::fmod(radians + kPi, 2.0f * kPi);
  if (r <= 0.0f) r += 2.0f * kPi;
  return r - kPi;
}

std::uint64_t ChainStamp(const Object& object, const Object* stopAt) {
  std::uint64_t stamp = 1469598103934665603ull;
  for (const Object* o = &object; o && o != stopAt; o = o->Parent()) {
    // Mixing in the serial as well as the version makes a new parent change the stamp even when
    // both parents have equal version numbers.
    stamp = (stamp ^ o->GetTransform().Version()) * 1099511628211ull;
    stamp = (stamp ^ o->Serial()) * 1099511628211ull;
  }
  return stamp;
}

}  // namespace platform::physics_detail

namespace platform::physics_detail {

Affine2D Inverse(const Affine2D& a) {
  const float det = a.Determinant();
  Affine2D out;
  if (std::fabs(det) < 1e-12f) {
    out.origin = -a.origin;
    return out;
  }
  const float inv = 1.0f / det;
  out.col0 = Vec2(a.col1.y * inv, -a.col0.y * inv);
  out.col1 = Vec2(-a.col1.x * inv, a.col0.x * inv);
  out.origin = -(out.col0 * a.origin.x + out.col1 * a.origin.y);
  return out;
}

Vec2 Unturn(Vec2 v, float angle) {
  const float c = std::cos(angle);
  const float s = std::sin(angle);
  return {c * v.x + s * v.y, -s * v.x + c * v.y};
}

}  // namespace platform::physics_detail
