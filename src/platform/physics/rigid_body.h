// RigidBody: puts its object under the physics world's control.
//
// The body's pose drives the object's transform after each fixed step; writing the
// transform (or a parent's) teleports the body at the next step. Colliders on the object
// and on children without a body of their own make up its shape. The body follows its
// object's active-in-hierarchy: an inactive object's body is out of the simulation, and
// what was written meanwhile (transforms, joints) takes effect on activation. Disabling
// the component takes the body out of the simulation as well.
//
// Mass is set directly (default 1 kg); the rotational inertia comes from the shapes and
// is scaled with the mass. Forces are in kg * units / s^2, impulses in kg * units / s.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/math.h"
#include "platform/scene/component.h"

class b2Body;
class b2Joint;

namespace platform {

class Collider;
class Joint;
class PhysicsWorld;

enum class BodyType { Dynamic, Kinematic, Static };

// Rigid-body constraints, a bit set.
enum BodyConstraints : std::uint32_t {
  kConstraintNone = 0,
  kFreezePositionX = 1u << 0,
  kFreezePositionY = 1u << 1,
  kFreezeRotation = 1u << 2,
  kFreezePosition = kFreezePositionX | kFreezePositionY,
  kFreezeAll = kFreezePosition | kFreezeRotation,
};

class RigidBody : public Component {
 public:
  explicit RigidBody(BodyType type = BodyType::Dynamic) : type_(type) { SkipFrameSteps(); }
  ~RigidBody() override;

  [[nodiscard]] BodyType Type() const { return type_; }
  void SetType(BodyType type);
  // 1 is normal gravity; the fighters use 1 to 10.
  [[nodiscard]] float GravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);
  // Kilograms; typically 0.5 to 10 for a body part.
  [[nodiscard]] float Mass() const { return mass_; }
  void SetMass(float kilograms);
  // Units per second.
  [[nodiscard]] Vec2 Velocity() const;
  void SetVelocity(Vec2 unitsPerSecond);
  // Degrees per second, counter-clockwise positive.
  [[nodiscard]] float AngularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);
  // Which of x, y and rotation the simulation leaves alone (a BodyConstraints bit set).
  [[nodiscard]] std::uint32_t Constraints() const { return constraints_; }
  void SetConstraints(std::uint32_t constraints);
  // Continuous collision against other moving bodies, for fast projectiles (off by default;
  // against static colliders it is always on).
  void SetContinuous(bool continuous);
  [[nodiscard]] bool IsContinuous() const { return continuous_; }

  // A force over the next fixed step, at the centre of mass or at a world point.
  void AddForce(Vec2 force);
  void AddForceAtPosition(Vec2 force, Vec2 worldPoint);
  // An instant change of momentum.
  void AddImpulse(Vec2 impulse);
  void AddImpulseAtPosition(Vec2 impulse, Vec2 worldPoint);
  // Turns the body to `degrees` (world z angle) at the next fixed step, about its origin;
  // its velocities stay as they are.
  void MoveRotation(float degrees);
  // Turns the body to `degrees` at the next fixed step about a world point and holds it
  // there, for a body kept at an angle frame after frame: the point of the body lying there
  // now stays where it is, the spin the body gathered is dropped and it moves on with that
  // point's velocity. A limb held this way about the joint it hangs from keeps the joint
  // closed (the joint's correction takes none of the turn back) and gathers no speed against
  // the hold, so it settles at its angle, short of it only by what gravity pulls in one
  // step. A body with a frozen position turns in place. A later MoveRotation replaces it.
  void HoldRotationAbout(float degrees, Vec2 worldPivot);

  // The body's pose: world position and z angle in degrees (unbounded as it turns).
  [[nodiscard]] Vec2 Position() const;
  [[nodiscard]] float Rotation() const;
  // Velocity of the body at a world point, units per second.
  [[nodiscard]] Vec2 VelocityAtPoint(Vec2 worldPoint) const;
  [[nodiscard]] bool IsSleeping() const;
  void WakeUp();

  // ---- Engine side (physics components and the world).
  // Builds the Box2D body if it is not there yet (also before Wake) and returns it.
  b2Body* EnsureBuilt();
  [[nodiscard]] b2Body* Box2DBody() const { return body_; }
  void AttachCollider(Collider& collider);
  void DetachCollider(Collider& collider);
  void AttachJoint(Joint& joint);
  void DetachJoint(Joint& joint);
  // Recomputes the mass data after the shapes changed.
  void ApplyMass();
  // Fixed-step halves, see physics_world.h.
  void SyncFromTransform();
  // The parent matrices shared by siblings during one write pass.
  struct ParentFrameCache {
    const Object* parent = nullptr;
    std::uint64_t stamp = 0;
    Mat4 world{1.0f};
    Mat4 inverse{1.0f};
    bool reflected = false;
  };
  // Bodies are written parents first, so a child sees its parent's new pose.
  void WriteToTransform(ParentFrameCache& cache);
  [[nodiscard]] int Depth() const { return depth_; }

  void Wake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnOwnerParentChanged() override;

 private:
  void DestroyBody();
  void RebuildConstraintJoint();
  void ApplyConstraints();
  void ReadTransform(bool teleport);
  void RehomeColliders();
  // A position-frozen body carried by its parent: keeps the carried place, takes its own turn.
  void TurnCarried(ParentFrameCache& cache, float turn);

  PhysicsWorld* world_ = nullptr;  // the runtime's service; outlives every component
  b2Body* body_ = nullptr;
  b2Joint* constraintJoint_ = nullptr;  // ground joint emulating the position freezes
  BodyType type_;
  float gravityScale_ = 1.0f;
  float mass_ = 1.0f;
  std::uint32_t constraints_ = kConstraintNone;
  bool continuous_ = false;
  Vec2 pendingVelocity_{0, 0};
  float pendingAngularVelocity_ = 0.0f;  // radians per second
  std::optional<float> pendingRotation_;  // radians
  std::optional<Vec2> pendingPivot_;      // body-local point of a pending held turn
  // What the transform last said, in body terms.
  std::uint64_t stamp_ = 0;
  bool stampValid_ = false;
  float lastAngle_ = 0.0f;
  Vec2 lastPosition_{0, 0};
  // The object's linear part in the body frame: what the shapes were built for.
  Vec2 frameCol0_{1, 0}, frameCol1_{0, 1};
  int depth_ = 0;
  // Colliders shaping this body and joints touching it; each removes itself before it goes.
  std::vector<Collider*> colliders_;
  std::vector<Joint*> joints_;
};

}  // namespace platform
