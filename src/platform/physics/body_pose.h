// Conversions between the scene's transforms and Box2D body frames, used by the physics
// components only.
//
// A body's frame is its object's world origin and a body angle taken from the object's
// World2D: the angle of the x column, negated through the origin when the matrix is a
// reflection. Turning the object about world z by d turns that angle by d, and flipping
// the sign of an x scale leaves it unchanged, so a facing change keeps the body where it
// is and only its shapes (expressed in the body frame) change.
#pragma once

#include <box2d/box2d.h>

#include <cstdint>

#include "platform/math.h"
#include "platform/scene/transform.h"

namespace platform {

class Object;

namespace physics_detail {

inline b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }

// A 2x2 linear map as two columns.
struct Linear2 {
  Vec2 col0{1, 0};
  Vec2 col1{0, 1};
  [[nodiscard]] Vec2 Apply(Vec2 v) const { return col0 * v.x + col1 * v.y; }
  [[nodiscard]] float Determinant() const { return col0.x * col1.y - col1.x * col0.y; }
};

// Body angle (radians) of a world matrix, see the top of this file.
float BodyAngleOf(const Affine2D& world);

// The world matrix's linear part seen from a body frame turned by `angle` radians.
Linear2 LinearInBodyFrame(const Affine2D& world, float angle);

// Maps points of `world`'s local space into the frame of a body at (position, angle).
Affine2D IntoBodyFrame(const Affine2D& world, b2Vec2 position, float angle);

bool NearlyEqual(const Linear2& a, const Linear2& b);
bool NearlyEqual(const Affine2D& a, const Affine2D& b);

// Shortest signed difference between two angles in radians, in (-pi, pi].
float WrapRadians(float radians);

// Changes whenever a local pose on the chain from `object` up to (not including) `stopAt`
// is written or the chain itself changes; nullptr runs to the root.
std::uint64_t ChainStamp(const Object& object, const Object* stopAt = nullptr);

}  // namespace physics_detail
}  // namespace platform

namespace platform::physics_detail {
// The inverse map (a near-singular matrix gives a pure translation back).
Affine2D Inverse(const Affine2D& a);
// Rotates v by -angle radians.
Vec2 Unturn(Vec2 v, float angle);
}  // namespace platform::physics_detail
