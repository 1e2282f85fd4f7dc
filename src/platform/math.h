// Vector and angle maths shared by the engine layer and the game.
// Angles are degrees everywhere outside Box2D; 2D points are (x, y) with y up.
#pragma once

#define GLM_FORCE_SILENT_WARNINGS
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace platform {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kDegToRad = 0.017453292519943295f;
inline constexpr float kRadToDeg = 57.29577951308232f;

// Wraps an angle in degrees into [0, 360).
float Wrap360(float degrees);

// Shortest signed difference from `current` to `target`, in (-180, 180].
float DeltaAngle(float current, float target);

// Interpolates angles the shortest way round; t is clamped to 0..1.
float LerpAngle(float from, float to, float t);

// Moves `current` toward `target` by at most `maxDelta` degrees, the shortest way.
float MoveTowardsAngle(float current, float target, float maxDelta);

// Rotation of `degrees` about the z axis.
Quat RotationZ(float degrees);

// Spherical interpolation between two rotations; t is clamped to 0..1.
Quat Slerp(const Quat& a, const Quat& b, float t);

// Rotation from Euler angles in degrees, applied z first, then x, then y
// (the order the game's mirroring by 180 degree turns relies on).
Quat QuatFromEuler(const Vec3& degrees);

// Euler angles (degrees, each in [0, 360)) of a rotation, in the order of QuatFromEuler.
// x comes back from -90..90 (wrapped, so 0..90 or 270..360): angles written with x in
// (-90, 90) read back unchanged, while a 180 degree turn about x reads as the same
// rotation written (0, 180, z + 180). Transform remembers Euler writes for that case.
Vec3 EulerFromQuat(const Quat& q);

}  // namespace platform
