// Stand-ins for what the hazards strike: a body part that records its hits (the ranged
// tests' one), a fighter root that may wear armor, and a machine, mount or pet that records
// the damage it takes.
#pragma once

#include <vector>

#include "core/damageable.h"
#include "core/ranged_target.h"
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

}  // namespace machines_test
