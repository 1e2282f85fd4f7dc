// Contact: what a contact or trigger event tells the components on one side of it, and
// RaycastHit: what a cast or a line cast found.
//
// The pointers in both are valid only during the call that handed them out (the event
// handler, or the frame of the query); keep a Ref<> to hold on to anything longer.
#pragma once

#include "platform/math.h"

namespace platform {

class Collider;
class RigidBody;
class Object;

struct Contact {
  Collider* collider = nullptr;       // the other side's collider
  RigidBody* rigidBody = nullptr;     // the other side's body, or nullptr for a lone static collider
  Object* object = nullptr;           // the other side's body object, else its collider object
  Collider* ownCollider = nullptr;    // this side's collider
  RigidBody* ownRigidBody = nullptr;  // this side's body, or nullptr
  Vec2 point{0, 0};                   // first contact point in world units (for a trigger: nearest point between the shapes)
  Vec2 normal{0, 0};                  // unit normal from this side towards the other (zero for a trigger)
  Vec2 relativeVelocity{0, 0};        // other side's velocity minus this side's at the point, units per second
  bool isTrigger = false;             // either collider is a trigger
};

struct RaycastHit {
  Collider* collider = nullptr;    // what was hit, or nullptr for no hit
  RigidBody* rigidBody = nullptr;  // its body, or nullptr for a lone static collider
  Vec2 point{0, 0};                // hit point in world units
  Vec2 normal{0, 0};               // surface normal at the point (unit)
  float distance = 0.0f;           // along the cast, world units
  float fraction = 0.0f;           // distance / cast length, 0..1

  explicit operator bool() const { return collider != nullptr; }
};

}  // namespace platform
