// Stand-ins for what the hazards strike: a body part that records its hits (the ranged
// tests' one), a fighter root that may wear armor, and a machine, mount or pet that records
// the damage it takes; a loose body part floating where a blast can find it.
#pragma once

#include <vector>

#include "core/damageable.h"
#include "core/layers.h"
#include "core/ranged_target.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"
#include "platform/scene/component.h"
#include "ranged/fake_fighter.h"

namespace machines_test {

using FakePart = ranged_test::FakeBodyPart;

class FakeFighter : public platform::Component, public game::IRangedTarget {
 public:
  [[nodiscard]] bool IsArmored() const override { return armored; }
  void Electrify(platform::Object&) override {}
  bool armored = false;
};

template <class Interface>
class FakeUnit : public platform::Component, public Interface {
 public:
  void TakeDamage(int damage) override { hits.push_back(damage); }
  std::vector<int> hits;
};
using FakeMachine = FakeUnit<game::IDamageableMachine>;
using FakeMount = FakeUnit<game::IDamageableMount>;
using FakePet = FakeUnit<game::IDamageablePet>;

// A body part on `layer` at `at`: a 0.4-unit box of `mass` kg that floats (no gravity) and
// records its hits; without a body when `mass` is 0.
inline FakePart& LoosePart(platform::Runtime& rt, int layer, platform::Vec2 at, float mass = 1.0f) {
  platform::Object* part = rt.CreateObject("LoosePart");
  part->SetLayer(layer);
  part->GetTransform().SetPosition2D(at);
  if (mass > 0.0f) {
    auto* body = part->Add<platform::RigidBody>();
    body->SetGravityScale(0.0f);
    body->SetMass(mass);
  }
  part->Add<platform::BoxCollider>(platform::Vec2(0.4f, 0.4f));
  return *part->Add<FakePart>();
}

// The unit layer of a side.
inline int UnitLayer(bool left) { return left ? game::kLayerPlayerLeft : game::kLayerPlayerRight; }

}  // namespace machines_test
