// A small scene for the melee and beam tests: the game's layers, no gravity, a target that
// records every damage call made on it, and a stand-in fighter above it for the side and
// the freeze.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "core/damageable.h"
#include "core/freezable.h"
#include "app/game_setup.h"
#include "core/layers.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"
#include "platform/random.h"
#include "sandbox/game_manager.h"
#include "support/runtime_fixture.h"

namespace equipment_test {

// Which interface took a hit, with what.
enum class Via { Part, Machine, Mount, Pet };
struct Hit {
  Via via;
  int damage;
  int force;  // body parts only; 0 otherwise
  bool stab;  // a body part hit through TakeDamage_Stab
};

// Every hit the target took, in order, whichever interface took it.
struct HitLog : platform::Component {
  std::vector<Hit> hits;
};
// One component per damage interface, each writing into the target's log.
struct PartOnly : platform::Component, game::IDamageable {
  std::vector<Hit>* hits = nullptr;
  void TakeDamage(int damage, int force) override { hits->push_back({Via::Part, damage, force, false}); }
  void TakeDamage_Stab(int damage, int force) override { hits->push_back({Via::Part, damage, force, true}); }
  void TakeDamage_Armor(int) override {}
  void TakeDamage_Shield(int) override {}
};
struct MachineOnly : platform::Component, game::IDamageableMachine {
  std::vector<Hit>* hits = nullptr;
  void TakeDamage(int damage) override { hits->push_back({Via::Machine, damage, 0, false}); }
};
struct MountOnly : platform::Component, game::IDamageableMount {
  std::vector<Hit>* hits = nullptr;
  void TakeDamage(int damage) override { hits->push_back({Via::Mount, damage, 0, false}); }
};
struct PetOnly : platform::Component, game::IDamageablePet {
  std::vector<Hit>* hits = nullptr;
  void TakeDamage(int damage) override { hits->push_back({Via::Pet, damage, 0, false}); }
};

// The fighter a part belongs to, as the weapons see it.
struct StandInFighter : platform::Component, game::IFreezable {
  bool left = false;
  int freezes = 0;
  void ICE_Attack() override { ++freezes; }
  [[nodiscard]] bool IsPlayerLeft() const override { return left; }
};

// What the test wants the target to carry.
struct TargetPlan {
  bool part = true, machine = false, mount = false, pet = false;
  bool fighter = true;      // a stand-in fighter above the part
  bool fighterLeft = false;  // that fighter's side
  int layer = game::kLayerPlayerRight;
};

struct Target {
  platform::Object* object = nullptr;
  StandInFighter* fighter = nullptr;
  std::vector<Hit>* hits = nullptr;
};

class StrikeTest : public testing_support::RuntimeTest {
 protected:
  StrikeTest() {
    InstallEngine();
    game::RegisterGame(rt());
    platform::PhysicsWorld::Of(rt()).SetGravity({0, 0});
    platform::Random::Seed(7);
  }

  // A floating 1 x 1 target at `at`, a dynamic body so a lone collider or trigger meets it.
  Target MakeTarget(const TargetPlan& plan, platform::Vec2 at = {0, 0}) {
    Target t;
    platform::Object* parent = nullptr;
    if (plan.fighter) {
      parent = rt().CreateObject("Fighter");
      t.fighter = parent->Add<StandInFighter>();
      t.fighter->left = plan.fighterLeft;
    }
    t.object = rt().CreateObject("Part", parent);
    t.object->SetLayer(plan.layer);
    t.object->GetTransform().SetPosition2D(at);
    t.object->Add<platform::RigidBody>();
    t.object->Add<platform::BoxCollider>(platform::Vec2(1, 1));
    t.hits = &t.object->Add<HitLog>()->hits;
    if (plan.part) t.object->Add<PartOnly>()->hits = t.hits;
    if (plan.machine) t.object->Add<MachineOnly>()->hits = t.hits;
    if (plan.mount) t.object->Add<MountOnly>()->hits = t.hits;
    if (plan.pet) t.object->Add<PetOnly>()->hits = t.hits;
    return t;
  }

  // A floating weapon body overlapping `at`, solid or a trigger, on `layer`.
  platform::Object* MakeWeaponBody(int layer, bool trigger, platform::Vec2 at = {0, 0}) {
    platform::Object* weapon = rt().CreateObject("Weapon");
    weapon->SetLayer(layer);
    weapon->GetTransform().SetPosition2D(at);
    weapon->Add<platform::RigidBody>();
    weapon->Add<platform::BoxCollider>(platform::Vec2(0.5f, 0.5f))->SetTrigger(trigger);
    return weapon;
  }

  // A bare GameManager, for the battle broadcasts and flag.
  game::GameManager& MakeGameManager() {
    platform::Object* object = rt().CreateObject("GameManager");
    return *object->Add<game::GameManager>();
  }
};

}  // namespace equipment_test
