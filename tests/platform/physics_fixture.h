// A runtime with a physics world and small builders for test scenes.
#pragma once

#include "platform/physics/box_collider.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/contact.h"
#include "platform/physics/edge_collider.h"
#include "platform/physics/fixed_joint.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/polygon_collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/wheel_joint.h"
#include "support/runtime_fixture.h"

namespace testing_support {

class PhysicsTest : public RuntimeTest {
 protected:
  PhysicsTest() : world_(rt().AddService<platform::PhysicsWorld>()) {}

  // A static floor whose top is at y = top, 40 units wide.
  platform::Object* MakeFloor(float top = 0.0f, const std::string& name = "floor") {
    platform::Object* floor = rt().CreateObject(name);
    floor->GetTransform().SetPosition2D({0.0f, top - 0.5f});
    floor->Add<platform::BoxCollider>(platform::Vec2(40.0f, 1.0f));
    return floor;
  }
  // A dynamic box body.
  platform::Object* MakeBox(platform::Vec2 at, platform::Vec2 size = {1, 1}, const std::string& name = "box") {
    platform::Object* box = rt().CreateObject(name);
    box->GetTransform().SetPosition2D(at);
    box->Add<platform::RigidBody>();
    box->Add<platform::BoxCollider>(size);
    return box;
  }
  platform::RigidBody& BodyOf(platform::Object* o) { return *o->Get<platform::RigidBody>(); }

  platform::PhysicsWorld& world_;
};

// Counts the physics events reaching its object.
class EventCounter : public platform::Component {
 public:
  void OnContactEnter(const platform::Contact& c) override { ++contactEnters, last = c; }
  void OnContactExit(const platform::Contact& c) override { ++contactExits, last = c; }
  void OnTriggerEnter(const platform::Contact& c) override { ++triggerEnters, last = c; }
  void OnTriggerExit(const platform::Contact& c) override { ++triggerExits, last = c; }
  [[nodiscard]] int Total() const { return contactEnters + contactExits + triggerEnters + triggerExits; }
  int contactEnters = 0;
  int contactExits = 0;
  int triggerEnters = 0;
  int triggerExits = 0;
  platform::Contact last;
};

// Counts every physics event reaching its object into a number the test owns, so the
// count can be read after the object is gone.
class EventTally : public platform::Component {
 public:
  explicit EventTally(int& total) : total_(total) {}
  void OnContactEnter(const platform::Contact&) override { ++total_; }
  void OnContactExit(const platform::Contact&) override { ++total_; }
  void OnTriggerEnter(const platform::Contact&) override { ++total_; }
  void OnTriggerExit(const platform::Contact&) override { ++total_; }

 private:
  int& total_;
};

}  // namespace testing_support
