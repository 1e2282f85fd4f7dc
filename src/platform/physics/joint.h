// Joint: the base of HingeJoint, FixedJoint and WheelJoint.
//
// A joint sits on an object with a RigidBody and ties that body to the connected body (or
// to the world when there is none). The anchor is a point in the object's local units; the
// connected anchor is a point in the connected object's local units (in world units when
// connected to the world). With automatic configuration on (the default) the connected
// anchor is recomputed, each time the joint is built, as the point that coincides with
// the anchor; switched off, it keeps the last value, so a joint built while its object
// was inactive keeps the hold it was given.
//
// The joint is in the world while the component is enabled and its object active;
// disabling keeps the whole configuration (anchors, limits, motor, rest angle) for the
// next enable. A joint whose connected body is destroyed stays out of the world.
// When either body's world scale or reflection changes, the joint is rebuilt: anchors
// follow the mirrored objects and hinge limits are mirrored; a fixed joint whose connected
// body is mirrored mirrors the held pose too (its rest angle changes sign), so a weapon
// welded to a hand points the other way once the hand's fighter has turned.
#pragma once

#include <optional>

#include "platform/math.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

class b2Body;
class b2Joint;
class b2World;
struct b2Vec2;

namespace platform {

class PhysicsWorld;
class RigidBody;

// A motor setting, written whole.
struct JointMotor {
  float motorSpeed = 0.0f;      // degrees per second
  float maxMotorTorque = 10000.0f;  // kg * units^2 / s^2
};

class Joint : public Component {
 public:
  ~Joint() override;

  // nullptr ties the body to the world.
  [[nodiscard]] RigidBody* ConnectedBody() const { return connected_.Get(); }
  void SetConnectedBody(RigidBody* body);
  [[nodiscard]] Vec2 Anchor() const { return anchor_; }
  void SetAnchor(Vec2 localPoint);
  [[nodiscard]] Vec2 ConnectedAnchor() const { return connectedAnchor_; }
  void SetConnectedAnchor(Vec2 localPoint);
  [[nodiscard]] bool AutoConfigureConnectedAnchor() const { return autoConfigure_; }
  void SetAutoConfigureConnectedAnchor(bool automatic) { autoConfigure_ = automatic; }
  // Whether the two joined bodies collide with each other (off by default).
  [[nodiscard]] bool EnableCollision() const { return collideConnected_; }
  void SetEnableCollision(bool collide);
  // The body this joint sits on (the object's RigidBody).
  [[nodiscard]] RigidBody* AttachedBody() const;
  [[nodiscard]] bool IsInWorld() const { return joint_ != nullptr; }
  // The anchor on the own body in world units (the anchor's transform image while not in the world).
  [[nodiscard]] Vec2 WorldAnchor() const;

  // ---- Engine side.
  // Rebuilds the Box2D joint from the configuration (after a body's frame changed).
  void Rebuild();
  // `body` is about to go: drop the Box2D joint now.
  void LoseBody(RigidBody& body);
  // Box2D destroyed the joint with a body.
  void ForgetBox2D() { joint_ = nullptr; }

  void Wake() override {}
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  Joint() { SkipFrameSteps(); }

  // Where the joint goes, in Box2D terms.
  struct Placement {
    b2Body* bodyA = nullptr;
    b2Body* bodyB = nullptr;
    Vec2 localAnchorA{0, 0};  // body A frame
    Vec2 localAnchorB{0, 0};  // body B frame
    Vec2 worldAnchor{0, 0};
    Vec2 axisA{0, 1};         // body A frame, for joints with an axis
    float referenceAngle = 0.0f;  // radians, angle B minus angle A at rest
    bool mirrored = false;        // the own object is a reflection
    bool collideConnected = false;
  };
  // Whether the own body is Box2D's body A (the wheel's chassis) or body B (a hinged limb).
  [[nodiscard]] virtual bool OwnBodyIsA() const { return false; }
  // The joint's axis in the own object's local space, for joints that have one.
  [[nodiscard]] virtual Vec2 LocalAxis() const { return {0, 1}; }
  // Whether the rest angle follows a mirroring of the connected body (the weld's pose).
  [[nodiscard]] virtual bool MirrorsWithConnected() const { return false; }
  virtual b2Joint* CreateBox2D(b2World& world, const Placement& placement) = 0;
  [[nodiscard]] b2Joint* Box2DJoint() const { return joint_; }
  [[nodiscard]] bool Mirrored() const { return mirrored_; }
  // Wakes both bodies (after a motor or limit write).
  void WakeBodies();

 private:
  void Build();
  void Teardown();

  PhysicsWorld* world_ = nullptr;    // the runtime's service; outlives every component
  b2Joint* joint_ = nullptr;
  RigidBody* ownBody_ = nullptr;     // both bodies drop this joint (LoseBody) before they go
  RigidBody* otherBody_ = nullptr;
  Ref<RigidBody> connected_;
  bool connectedGiven_ = false;      // a body was given: its loss does not mean the world
  bool connectedLost_ = false;       // ... and it has gone
  Vec2 anchor_{0, 0};
  Vec2 connectedAnchor_{0, 0};
  bool connectedAnchorKnown_ = false;
  bool autoConfigure_ = true;
  bool collideConnected_ = false;
  bool mirrored_ = false;
  std::optional<float> referenceAngle_;  // radians, fixed at the first build
  bool otherMirroredAtReference_ = false;  // the connected frame was a reflection when it was fixed
};

}  // namespace platform
