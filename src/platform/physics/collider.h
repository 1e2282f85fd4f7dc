// Collider: the base of the shape components (box, circle, polygon, edge).
//
// A collider shapes the nearest RigidBody on its object or above it; with none, it stands
// alone as a static collider (writing its transform moves it). Shapes follow the object's
// world scale and reflection, and are rebuilt in place, keeping their contacts, when the
// size, the offset, the scale or the placement under the body changes. Only a change in
// the number of Box2D pieces (a polygon given a different outline) recreates them.
//
// Switching the trigger flag ends the collider's current contacts (exit events of the old
// kind) and lets them begin again as the new kind on the next step. Disabling the
// component or deactivating its object ends its contacts too.
#pragma once

#include <cstdint>
#include <variant>
#include <vector>

#include <box2d/box2d.h>

#include "platform/math.h"
#include "platform/scene/component.h"
#include "platform/scene/transform.h"

namespace platform {

class PhysicsWorld;
class RigidBody;

class Collider : public Component {
 public:
  static constexpr float kFriction = 0.4f;     // every collider's surface friction
  static constexpr float kBounciness = 0.0f;   // and restitution

  ~Collider() override;

  // Shape centre in the object's local units.
  [[nodiscard]] Vec2 Offset() const { return offset_; }
  void SetOffset(Vec2 offset);
  [[nodiscard]] bool IsTrigger() const { return trigger_; }
  void SetTrigger(bool trigger);
  // The body this collider shapes, or nullptr when it stands alone (or is not built).
  [[nodiscard]] RigidBody* AttachedBody() const { return host_; }
  // Whether the world point lies inside the shape (edges contain no point).
  [[nodiscard]] bool OverlapPoint(Vec2 worldPoint) const;
  // Whether the collider is in the world now (built, enabled, object active).
  [[nodiscard]] bool IsInWorld() const { return !fixtures_.empty(); }

  // ---- Engine side.
  [[nodiscard]] RigidBody* Host() const { return host_; }
  [[nodiscard]] int CachedLayer() const { return layer_; }
  [[nodiscard]] const std::vector<b2Fixture*>& Fixtures() const { return fixtures_; }
  // Leaves the current body (or the lone one) and joins the right one again.
  void Rehome();
  // The host body is about to go: drop the fixtures, forget it.
  void LoseHost();
  // Recomputes the shapes in place.
  void RebuildShapes();
  // For a collider on a child of its body's object: rebuilds when it moved under the body.
  void CheckPlacement();
  // For a lone collider: follows its transform.
  void SyncLone();

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnOwnerLayerChanged() override;
  void OnOwnerParentChanged() override;

 protected:
  Collider() { SkipFrameSteps(); }

  using Shape = std::variant<b2CircleShape, b2PolygonShape, b2EdgeShape>;
  // The collider's shapes in body coordinates, given the map from the object's local
  // space (offset not applied) to the body frame.
  virtual void MakeShapes(const Affine2D& toBody, std::vector<Shape>& out) const = 0;
  // Subclasses call this after a setter changed the shape.
  void ShapeChanged();
  // A convex polygon from 3 to 8 points in either winding; nothing when degenerate.
  static bool MakePolygon(const Vec2* points, int count, b2PolygonShape& out);

 private:
  void Build();
  void Teardown();
  void CreateFixtures();
  void DestroyFixtures();
  [[nodiscard]] Affine2D PlacementInBody() const;

  PhysicsWorld* world_ = nullptr;  // the runtime's service; outlives every component
  RigidBody* host_ = nullptr;      // removes this collider (LoseHost) before it goes
  b2Body* loneBody_ = nullptr;     // own static body when no RigidBody is above
  std::vector<b2Fixture*> fixtures_;
  std::uint64_t placementStamp_ = 0;
  Vec2 offset_{0, 0};
  bool trigger_ = false;
  bool built_ = false;  // joined a body (fixtures exist unless the shape is empty)
  int layer_ = 0;
};

}  // namespace platform
