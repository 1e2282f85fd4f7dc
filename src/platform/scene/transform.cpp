/*
 * Stores a position, rotation and scale relative to the parent and works out world values on
 * demand by recursing up the parent chain, so a parent's move shows in its children at the next
 * read. World setters convert their argument into the parent's frame and end in the local setters.
 * Beside each quaternion, Euler angles are kept as hints, because many angle triples describe one
 * rotation and callers should read back the one they set. SetLocalRotation drops the local hint,
 * so code that can keep it must save it first and restore it afterwards.
 */
#include "platform/scene/transform.h"

#include <cmath>

#include "platform/scene/object.h"

namespace platform {

void Transform::SetLocalPosition(const Vec3& p) {
  localPosition_ = p;
  Touched();
}

void Transform::SetLocalRotation(const Quat& q) {
  localRotation_ = glm::normalize(q);
  // The world hint needs no reset here: WorldHintHolds compares it with the actual rotation at
  // each read.
  eulerHintValid_ = false;
  Touched();
}

Vec3 Transform::LocalEuler() const { return eulerHintValid_ ? eulerHint_ : EulerFromQuat(localRotation_); }

void Transform::SetLocalEuler(const Vec3& degrees) {
  localRotation_ = QuatFromEuler(degrees);
  eulerHint_ = Vec3(Wrap360(degrees.x), Wrap360(degrees.y), Wrap360(degrees.z));
  eulerHintValid_ = true;
  Touched();
}

void Transform::SetLocalScale(const Vec3& s) {
  localScale_ = s;
  Touched();
}

Mat4 Transform::LocalMatrix() const {
  Mat4 m = glm::translate(Mat4(1.0f), localPosition_);
  // Scale acts on a point first, then rotation, then translation; another order would let the
  // scale stretch the offset.
  m *= glm::mat4_cast(localRotation_);
  m = glm::scale(m, localScale_);
  return m;
}

Mat4 Transform::LocalToWorld() const {
  const Object* parent = owner_.Parent();
  return parent ? parent->GetTransform().LocalToWorld() * LocalMatrix() : LocalMatrix();
}

Mat4 Transform::WorldToLocal() const { return glm::inverse(LocalToWorld()); }

Vec3 Transform::Position() const {
  const Object* parent = owner_.Parent();
  if (!parent) return localPosition_;
  // Only the parent's matrix applies, as an object's own turn and scale don't move its origin.
  // Parent at x 10 with scale 2, local x 1: world x 12.
  return Vec3(parent->GetTransform().LocalToWorld() * Vec4(localPosition_, 1.0f));
}

void Transform::SetPosition(const Vec3& p) {
  const Object* parent = owner_.Parent();
  if (!parent) {
    SetLocalPosition(p);
    return;
  }
  // Needs an invertible parent matrix, so no zero scale among the ancestors.
  SetLocalPosition(Vec3(parent->GetTransform().WorldToLocal() * Vec4(p, 1.0f)));
}

Quat Transform::Rotation() const {
  const Object* parent = owner_.Parent();
  return parent ? parent->GetTransform().Rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const Quat& q) {
  const Object* parent = owner_.Parent();
  SetLocalRotation(parent ? glm::inverse(parent->GetTransform().Rotation()) * q : q);
}

bool Transform::WorldHintHolds(const Quat& world) const {
  // The absolute value is needed because q and -q are the same rotation. The tolerance lets
  // through a difference of about 0.16 degrees.
  return worldEulerHintValid_ && std::fabs(glm::dot(world, worldEulerHintRotation_)) > 1.0f - 1e-6f;
}

Vec3 Transform::Euler() const {
  if (!owner_.Parent()) return LocalEuler();
  const Quat world = Rotation();
  return WorldHintHolds(world) ? worldEulerHint_ : EulerFromQuat(world);
}

void Transform::SetEuler(const Vec3& degrees) {
  if (!owner_.Parent()) {
    SetLocalEuler(degrees);
    return;
  }
  SetRotation(QuatFromEuler(degrees));
  worldEulerHint_ = Vec3(Wrap360(degrees.x), Wrap360(degrees.y), Wrap360(degrees.z));
  worldEulerHintRotation_ = Rotation();
  worldEulerHintValid_ = true;
}

Vec3 Transform::LossyScale() const {
  const Object* parent = owner_.Parent();
  // Multiplies axis by axis and ignores rotation, so it is approximate when a turned child sits
  // under an unevenly scaled parent.
  return parent ? parent->GetTransform().LossyScale() * localScale_ : localScale_;
}

Vec2 Transform::Position2D() const {
  const Vec3 p = Position();
  return {p.x, p.y};
}

void Transform::SetPosition2D(Vec2 p) { SetPosition(Vec3(p.x, p.y, Position().z)); }

void Transform::RotateZ(float degrees) {
  const bool hinted = eulerHintValid_;
  const Vec3 hint = eulerHint_;
  // Must be tested before the turn, which would make the stored rotation differ.
  const bool worldHinted = owner_.Parent() && WorldHintHolds(Rotation());
  SetLocalRotation(localRotation_ * RotationZ(degrees));
  // Turning about the own z axis after z/x/y Euler angles only moves the z angle.
  if (hinted) {
    eulerHint_ = Vec3(hint.x, hint.y, Wrap360(hint.z + degrees));
    eulerHintValid_ = true;
  }
  if (worldHinted) {
    worldEulerHint_.z = Wrap360(worldEulerHint_.z + degrees);
    // Without this refresh the next read would reject the hint just updated.
    worldEulerHintRotation_ = Rotation();
  }
}

void Transform::RotateAboutWorldZ(float degrees) {
  // The world turn Rz(d) seen from the parent's frame: P^-1 * Rz(d) * P. For the parents
  // the game builds (turns about z, 180 degree turns about x or y, mirroring scales) that
  // is again a turn about z, by +d or -d.
  float localTurn = degrees;
  if (const Object* parent = owner_.Parent()) {
    const glm::mat3 p(parent->GetTransform().LocalToWorld());
    const glm::mat3 conjugated = glm::inverse(p) * glm::mat3_cast(RotationZ(degrees)) * p;
    // The first column is where the x axis lands, so its angle is the turn. Under a parent
    // mirrored in x, 30 degrees comes out as -30.
    localTurn = std::atan2(conjugated[0][1], conjugated[0][0]) * kRadToDeg;
  }
  TurnInParentZ(localTurn);
}

void Transform::TurnInParentZ(float localTurn) {
  const bool hinted = eulerHintValid_;
  const Vec3 hint = eulerHint_;
  SetLocalRotation(RotationZ(localTurn) * localRotation_);
  if (!hinted) return;
  const bool flipX = std::fabs(hint.x - 180.0f) < 1e-3f;
  const bool flipY = std::fabs(hint.y - 180.0f) < 1e-3f;
  const bool plainX = flipX || std::fabs(hint.x) < 1e-3f;
  const bool plainY = flipY || std::fabs(hint.y) < 1e-3f;
  if (!plainX || !plainY) return;
  // Rz(a) * Ry(y) * Rx(x) = Ry(y) * Rx(x) * Rz(+-a): one half turn about x or y flips a.
  const float sign = (flipX != flipY) ? -1.0f : 1.0f;
  // With a hint of (0, 180, 30), a turn of 10 gives z 20; with x also at 180 the signs cancel and
  // z becomes 40.
  eulerHint_ = Vec3(hint.x, hint.y, Wrap360(hint.z + sign * localTurn));
  eulerHintValid_ = true;
}

Vec3 Transform::Right() const { return Rotation() * Vec3(1, 0, 0); }
Vec3 Transform::Up() const { return Rotation() * Vec3(0, 1, 0); }

Affine2D Transform::World2D() const {
  const Mat4 m = LocalToWorld();
  Affine2D a;
  // Dropping z keeps flips visible: a half turn about y gives a first column of (-1, 0).
  a.col0 = Vec2(m[0][0], m[0][1]);
  a.col1 = Vec2(m[1][0], m[1][1]);
  a.origin = Vec2(m[3][0], m[3][1]);
  return a;
}

Vec3 Transform::TransformPoint(const Vec3& local) const { return Vec3(LocalToWorld() * Vec4(local, 1.0f)); }
Vec3 Transform::InverseTransformPoint(const Vec3& world) const { return Vec3(WorldToLocal() * Vec4(world, 1.0f)); }
// Unlike the point versions, this applies neither scale nor translation, so length is kept.
Vec3 Transform::TransformDirection(const Vec3& local) const { return Rotation() * local; }

void Transform::KeepWorldUnder(const Mat4& oldWorld, const Mat4& newParentWorld) {
  // Decompose the new local matrix into translation, rotation and a per-axis scale. A
  // reflection anywhere in either chain shows as a negative determinant and goes into the
  // x scale, so the world points stay exactly where they were.
  const Mat4 local = glm::inverse(newParentWorld) * oldWorld;
  localPosition_ = Vec3(local[3]);
  const glm::mat3 linear(local);
  Vec3 scale(glm::length(linear[0]), glm::length(linear[1]), glm::length(linear[2]));
  // Column lengths are never negative, so the mirror must be put back; dividing by the signed
  // scale then leaves a proper rotation for quat_cast.
  if (glm::determinant(linear) < 0.0f) scale.x = -scale.x;
  const float tiny = 1e-8f;
  // A flattened axis has no direction to recover, so the previous local rotation stays.
  if (std::fabs(scale.x) > tiny && std::fabs(scale.y) > tiny && std::fabs(scale.z) > tiny) {
    const glm::mat3 rotation(linear[0] / scale.x, linear[1] / scale.y, linear[2] / scale.z);
    localRotation_ = glm::normalize(glm::quat_cast(rotation));
  }
  localScale_ = scale;
  eulerHintValid_ = false;
  Touched();
}

}  // namespace platform
