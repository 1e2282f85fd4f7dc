// A stand-in fighter for the thrown-weapon and dual-gun tests: a root whose component answers
// as a ranged target (its facing flag set by the test) and body parts that record the hits
// they take, on a side's fighter layer.
#pragma once

#include <string>
#include <vector>

#include "core/damageable.h"
#include "core/layers.h"
#include "core/ranged_target.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"

namespace ranged_test {

struct PartHit {
  int damage, force;
};
class FakeBodyPart : public platform::Component, public game::IDamageable {
 public:
  void TakeDamage(int damage, int force) override { hits.push_back({damage, force}); }
  void TakeDamage_Stab(int, int) override {}
  void TakeDamage_Armor(int) override {}
  void TakeDamage_Shield(int) override {}
  std::vector<PartHit> hits;
};
class FakeHolder : public platform::Component, public game::IRangedTarget {
 public:
  [[nodiscard]] bool IsArmored() const override { return false; }
  void Electrify(platform::Object&) override {}
  [[nodiscard]] bool FacesLeft() const override { return haveL; }
  bool haveL = false;  // the fighter's HaveL
};

// A fighter root of a side (its fighter tag, its layer) with a holder component.
inline FakeHolder& MakeFakeFighter(platform::Runtime& rt, bool left) {
  platform::Object* root = rt.CreateObject("Fighter");
  root->SetTag(left ? game::kTagPlayerLeft : game::kTagPlayerRight);
  root->SetLayer(left ? game::kLayerPlayerLeft : game::kLayerPlayerRight);
  return *root->Add<FakeHolder>();
}
// A body part of `fighter` named `name`, on its fighter's layer.
inline FakeBodyPart& MakeFakePart(FakeHolder& fighter, const std::string& name = "LowerHandLeft") {
  platform::Object* part = fighter.GetRuntime().CreateObject(name, &fighter.Owner());
  part->SetLayer(fighter.Owner().Layer());
  return *part->Add<FakeBodyPart>();
}

}  // namespace ranged_test
