#include "platform/math.h"

#include <algorithm>
#include <cmath>

namespace platform {

float Wrap360(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0.0f) wrapped += 360.0f;
  if (wrapped >= 360.0f) wrapped = 0.0f;
  return wrapped;
}

float DeltaAngle(float current, float target) {
  float delta = std::fmod(target - current, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  if (delta <= -180.0f) delta += 360.0f;
  return delta;
}

float LerpAngle(float from, float to, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return from + DeltaAngle(from, to) * t;
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
  float delta = DeltaAngle(current, target);
  if (std::fabs(delta) <= maxDelta) return current + delta;
  return current + (delta > 0.0f ? maxDelta : -maxDelta);
}

Quat RotationZ(float degrees) {
  return glm::angleAxis(degrees * kDegToRad, Vec3(0.0f, 0.0f, 1.0f));
}

Quat Slerp(const Quat& a, const Quat& b, float t) {
  return glm::slerp(a, b, std::clamp(t, 0.0f, 1.0f));
}

Quat QuatFromEuler(const Vec3& degrees) {
  const Quat qx = glm::angleAxis(degrees.x * kDegToRad, Vec3(1, 0, 0));
  const Quat qy = glm::angleAxis(degrees.y * kDegToRad, Vec3(0, 1, 0));
  const Quat qz = glm::angleAxis(degrees.z * kDegToRad, Vec3(0, 0, 1));
  // z is applied first, then x, then y.
  return qy * qx * qz;
}

Vec3 EulerFromQuat(const Quat& q) {
  // R = Ry * Rx * Rz. In row/column terms: R12 = -sin x, R10 = cos x sin z,
  // R11 = cos x cos z, R02 = sin y cos x, R22 = cos y cos x. glm is column-major: m[col][row].
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  const float cosX = std::sqrt(m[0][1] * m[0][1] + m[1][1] * m[1][1]);
  const float x = std::atan2(-m[2][1], cosX);  // in [-90, 90]
  float y = 0.0f;
  float z = 0.0f;
  if (cosX > 1e-6f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Gimbal lock (x = +-90): only y -+ z is defined; fold it all into y.
    y = std::atan2(-m[0][2], m[0][0]);
  }
  return Vec3(Wrap360(x * kRadToDeg), Wrap360(y * kRadToDeg), Wrap360(z * kRadToDeg));
}

}  // namespace platform
