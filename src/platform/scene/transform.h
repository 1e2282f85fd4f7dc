// Transform: an object's pose relative to its parent.
//
// Local position (x, y, z), rotation (a quaternion) and scale (x, y, z); the world pose is
// the product of the parent chain. Euler angles are degrees, applied z, then x, then y,
// and read back in [0, 360). An Euler write is remembered, so a rotation written as
// (180, 0, z) reads back as (180, 0, z) (local: until the local rotation is written some
// other way; world: while the world rotation is still the one written). RotateZ keeps a
// remembered write and moves only its z. Otherwise the angles are read off the rotation
// with x in -90..90 (see EulerFromQuat).
//
// The game mirrors objects by a negative x scale and by 180 degree turns about x or y;
// everything drawn or simulated uses the 2D projection of the world matrix (World2D), so
// reflections carry through. Right() and Up() follow the rotation alone, not the scale:
// a fighter mirrored by scale (-1, 1, 1) still has Right() = (1, 0, 0), while one turned
// 180 degrees about y has Right() = (-1, 0, 0).
#pragma once

#include <cstdint>

#include "platform/math.h"

namespace platform {

class Object;

// The 2D part of a world matrix: x' = col0 * x + col1 * y + origin.
struct Affine2D {
  Vec2 col0{1, 0};    // image of the local x axis
  Vec2 col1{0, 1};    // image of the local y axis
  Vec2 origin{0, 0};  // image of the local origin

  [[nodiscard]] Vec2 Apply(Vec2 p) const { return col0 * p.x + col1 * p.y + origin; }
  [[nodiscard]] Vec2 ApplyVector(Vec2 v) const { return col0 * v.x + col1 * v.y; }
  [[nodiscard]] float Determinant() const { return col0.x * col1.y - col1.x * col0.y; }
  [[nodiscard]] bool IsReflection() const { return Determinant() < 0.0f; }
};

class Transform {
 public:
  explicit Transform(Object& owner) : owner_(owner) {}

  // Local pose.
  [[nodiscard]] const Vec3& LocalPosition() const { return localPosition_; }
  void SetLocalPosition(const Vec3& p);
  [[nodiscard]] const Quat& LocalRotation() const { return localRotation_; }
  void SetLocalRotation(const Quat& q);
  [[nodiscard]] Vec3 LocalEuler() const;
  void SetLocalEuler(const Vec3& degrees);
  [[nodiscard]] const Vec3& LocalScale() const { return localScale_; }
  void SetLocalScale(const Vec3& s);

  // World pose.
  [[nodiscard]] Vec3 Position() const;
  void SetPosition(const Vec3& p);
  [[nodiscard]] Quat Rotation() const;
  void SetRotation(const Quat& q);
  [[nodiscard]] Vec3 Euler() const;
  void SetEuler(const Vec3& degrees);
  // Product of the scales up the chain (signs included).
  [[nodiscard]] Vec3 LossyScale() const;

  // 2D helpers: position (x, y) and the z angle of the world rotation in [0, 360).
  [[nodiscard]] Vec2 Position2D() const;
  void SetPosition2D(Vec2 p);
  [[nodiscard]] float AngleZ() const { return Euler().z; }

  // Turns the object about its own z axis by `degrees`.
  void RotateZ(float degrees);
  // Turns what is drawn by `degrees` about the world z axis (counter-clockwise on screen),
  // whatever reflections the parents carry; the position is left alone. This is how
  // physics hands a body's turn back to its object: a local Euler reading of a mirrored
  // rotation, (180, 0, z) or (0, 180, z), stays in that form with only z moving.
  void RotateAboutWorldZ(float degrees);
  // Turns the local rotation about the parent's z axis by `degrees` (premultiplies), with
  // the same care for mirrored Euler readings. RotateAboutWorldZ works out this turn; the
  // physics write-back, which already knows its parents' reflections, calls it directly.
  void TurnInParentZ(float degrees);

  [[nodiscard]] Vec3 Right() const;  // rotation * (1, 0, 0)
  [[nodiscard]] Vec3 Up() const;     // rotation * (0, 1, 0)

  [[nodiscard]] Mat4 LocalMatrix() const;
  [[nodiscard]] Mat4 LocalToWorld() const;
  [[nodiscard]] Mat4 WorldToLocal() const;
  [[nodiscard]] Affine2D World2D() const;
  [[nodiscard]] Vec3 TransformPoint(const Vec3& local) const;
  [[nodiscard]] Vec3 InverseTransformPoint(const Vec3& world) const;
  [[nodiscard]] Vec3 TransformDirection(const Vec3& local) const;  // rotation only

  // Bumped on every local write; lets physics and rendering notice changes cheaply.
  [[nodiscard]] std::uint64_t Version() const { return version_; }

  // Sets the local pose so that the world pose equals `world` under a new parent matrix.
  void KeepWorldUnder(const Mat4& oldWorld, const Mat4& newParentWorld);

 private:
  void Touched() { ++version_; }
  [[nodiscard]] bool WorldHintHolds(const Quat& world) const;

  Object& owner_;
  Vec3 localPosition_{0, 0, 0};
  Quat localRotation_{1, 0, 0, 0};
  Vec3 localScale_{1, 1, 1};
  Vec3 eulerHint_{0, 0, 0};  // the last local Euler write
  bool eulerHintValid_ = true;
  Vec3 worldEulerHint_{0, 0, 0};       // the last world Euler write of a child
  Quat worldEulerHintRotation_{1, 0, 0, 0};  // the world rotation that write produced
  bool worldEulerHintValid_ = false;
  std::uint64_t version_ = 0;
};

}  // namespace platform
