// PhysicsWorld: the scene's one Box2D world, as an engine service.
//
// The game (or a test) adds it with runtime.AddService<PhysicsWorld>(); physics components
// find it with PhysicsWorld::Of(runtime), which adds it on first use when it is absent.
// Gravity is (0, -9.81) units per second squared. Units are game units, seconds, kilograms
// and degrees; radians exist only inside this folder.
//
// One fixed step (called by the runtime after the step's FixedUpdates) does, in order:
//  1. transforms to bodies: a body whose object's world pose was written since the last
//     step (directly or through a parent) is teleported there and woken; when the object's
//     world scale or reflection changed (a fighter's x scale flipped on a facing change)
//     its shapes are rebuilt in place and its joints re-anchored, keeping contacts and
//     velocities. Pending MoveRotation calls are applied here.
//  2. the Box2D step. Box2D 2.4 moves a body at most 2 units per step, which at 0.02 s
//     caps speed at 100 units a second, below the game's projectile speeds. The step is
//     therefore split into equal substeps, as many as the fastest body needs to travel at
//     most kMaxTravelPerSubstep units in each (1 when nothing moves faster than 75 units a
//     second, so a settled scene pays nothing), at most kMaxSubsteps.
//  3. bodies to transforms: each moved body writes its position and turns its object by
//     the body's rotation since the last step about world z, so reflections and 180 degree
//     turns about x or y stay on the object.
//  4. contact events collected during the step are dispatched (see Contact in contact.h).
//
// Queries see triggers as well as solid colliders, everywhere (casts and overlaps alike).
// Layer masks are 32-bit: bit n selects layer n. A cast that starts inside a collider: the
// circle cast reports it at distance 0; line and ray casts ignore it (Box2D's ray test
// does not see a shape from the inside).
#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/math.h"
#include "platform/physics/contact.h"
#include "platform/scene/ref.h"
#include "platform/scene/service.h"

namespace platform {

class Runtime;
class Joint;

inline constexpr std::uint32_t kAllLayers = 0xffffffffu;

class PhysicsWorld : public Service {
 public:
  static constexpr float kMaxTravelPerSubstep = 1.5f;  // units; Box2D's hard cap is 2
  static constexpr int kMaxSubsteps = 8;                // 600 units a second at 0.02 s
  static constexpr int kVelocityIterations = 8;
  static constexpr int kPositionIterations = 3;

  PhysicsWorld();
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The runtime's world; added on first use.
  static PhysicsWorld& Of(Runtime& runtime);

  void FixedStep(float dt) override;

  // Units per second squared; usually (0, -9.81).
  [[nodiscard]] Vec2 Gravity() const;
  void SetGravity(Vec2 gravity);

  // ---- Layers: a symmetric 32 x 32 matrix, all pairs collide until the game says otherwise.
  void SetLayersCollide(int layerA, int layerB, bool collide);
  [[nodiscard]] bool LayersCollide(int layerA, int layerB) const;
  // Bit mask of the layers that `layer` collides with.
  [[nodiscard]] std::uint32_t CollisionMask(int layer) const;

  // ---- Queries (triggers included; see the top of this file).
  // First collider on the segment from `from` to `to`, world units.
  [[nodiscard]] RaycastHit LineCast(Vec2 from, Vec2 to, std::uint32_t layerMask = kAllLayers) const;
  // First collider along `direction` (normalised here; any length) within `distance` units.
  [[nodiscard]] RaycastHit RayCast(Vec2 origin, Vec2 direction, float distance,
                                   std::uint32_t layerMask = kAllLayers) const;
  // First collider met by a circle of `radius` swept from `origin` along `direction` over
  // `distance` units. A collider the circle overlaps at the start is reported at distance
  // 0 with its point closest to `origin`; among several the one whose point lies nearest to
  // `origin` wins, the earliest created on a tie. A zero direction tests the start only.
  [[nodiscard]] RaycastHit CircleCast(Vec2 origin, float radius, Vec2 direction, float distance,
                                      std::uint32_t layerMask = kAllLayers) const;
  // Every collider overlapping the circle, each once, in creation order (object serial,
  // then component order on the object).
  [[nodiscard]] std::vector<Collider*> OverlapCircle(Vec2 centre, float radius,
                                                     std::uint32_t layerMask = kAllLayers) const;
  // Every collider containing the point, in the same creation order; the last one is the
  // newest, which the game treats as the topmost (placed last, drawn over the rest).
  // Edge colliders contain no point.
  [[nodiscard]] std::vector<Collider*> OverlapPoint(Vec2 point, std::uint32_t layerMask = kAllLayers) const;

  // Substeps used by the last fixed step (1 unless something moved fast).
  [[nodiscard]] int LastSubsteps() const { return lastSubsteps_; }

  // ---- Used by the physics components.
  [[nodiscard]] b2World& Box2D() { return world_; }
  [[nodiscard]] b2Body* GroundBody() { return ground_; }
  void RegisterBody(RigidBody& body);
  void UnregisterBody(RigidBody& body);
  // A body's depth in the hierarchy changed: parents write their poses before children.
  void MarkBodyOrderDirty() { bodiesSorted_ = false; }
  void RegisterLoneCollider(Collider& collider);
  void UnregisterLoneCollider(Collider& collider);
  // A fixture's collider, or nullptr for the engine's own fixtures.
  [[nodiscard]] static Collider* ColliderOf(const b2Fixture* fixture);
  [[nodiscard]] static Joint* JointOf(const b2Joint* joint);

 private:
  class Listener;
  struct PairKey {
    const Collider* a;
    const Collider* b;
    auto operator<=>(const PairKey&) const = default;
  };
  struct PairState {
    int touching = 0;      // fixture pairs touching between the two colliders
    bool trigger = false;  // kind at the enter, so the exit matches it
  };
  struct Event {
    bool enter = true;
    bool trigger = false;
    Ref<Collider> colliderA, colliderB;
    Ref<RigidBody> bodyA, bodyB;
    Vec2 point{0, 0};
    Vec2 normal{0, 0};  // from A towards B
    Vec2 velocityA{0, 0}, velocityB{0, 0};
  };

  void SyncTransformsToBodies(float dt);
  int ChooseSubsteps(float dt) const;
  void WriteBodiesToTransforms();
  void DispatchEvents();
  void Deliver(const Event& event, bool sideA);
  void OnFixturesTouch(b2Contact* contact, bool begin);
  [[nodiscard]] bool ShouldCollide(b2Fixture* a, b2Fixture* b) const;
  void OnJointDestroyed(b2Joint* joint);
  void SortBodiesByDepth();

  b2World world_;
  b2Body* ground_ = nullptr;
  std::unique_ptr<Listener> listener_;
  std::uint32_t collides_[32];
  // Bodies and lone colliders step in this order; each unregisters itself before it dies.
  std::vector<RigidBody*> bodies_;
  bool bodiesSorted_ = true;
  std::vector<Collider*> loneColliders_;
  std::map<PairKey, PairState> pairs_;
  std::vector<Event> events_;
  int lastSubsteps_ = 1;
  bool inStep_ = false;
};

// ---- The same queries on the current runtime's world, for game code.
RaycastHit LineCast(Vec2 from, Vec2 to, std::uint32_t layerMask = kAllLayers);
RaycastHit RayCast(Vec2 origin, Vec2 direction, float distance, std::uint32_t layerMask = kAllLayers);
RaycastHit CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, std::uint32_t layerMask = kAllLayers);
std::vector<Collider*> OverlapCircle(Vec2 centre, float radius, std::uint32_t layerMask = kAllLayers);
std::vector<Collider*> OverlapPoint(Vec2 point, std::uint32_t layerMask = kAllLayers);

}  // namespace platform
