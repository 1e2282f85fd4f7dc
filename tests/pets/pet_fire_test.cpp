// The dragon's fire and the eagle's hit-box: what the fire hurts and how often, by side and
// by what the struck object carries; the hit-box's health, fall and single death.
#include <gtest/gtest.h>

#include <string>

#include "core/damageable.h"
#include "core/layers.h"
#include "pet_fixture.h"
#include "pets/dame_eagle.h"
#include "pets/dragon_dame.h"
#include "platform/physics/rigid_body.h"

namespace pets_test {
namespace {

using game::ItemTypePet;
using game::PetManager;
using platform::Object;
using platform::Vec2;

// What a struck object may carry, each counting its hits.
struct PartStub : platform::Component, game::IDamageable {
  int hits = 0, damage = 0, force = 0;
  void TakeDamage(int d, int f) override { ++hits, damage += d, force = f; }
  void TakeDamage_Stab(int, int) override {}
  void TakeDamage_Armor(int) override {}
  void TakeDamage_Shield(int) override {}
};
struct HitBoxStub : platform::Component, game::IDamageablePet {
  int hits = 0;
  void TakeDamage(int) override { ++hits; }
};
struct MachineStub : platform::Component, game::IDamageableMachine {
  int hits = 0, damage = 0;
  void TakeDamage(int d) override { ++hits, damage += d; }
};

constexpr int kFireDamage = 30;
constexpr int kFireForce = 500;
const Vec2 kFireAt{0.0f, 20.0f};

class PetFire : public PetTest {
 protected:
  PetFire() { AddManagers(); }

  // A Left fire as the Dragon's template makes it: a trigger on the Left held-weapon layer.
  Object* MakeFire(bool on) {
    Object* fire = rt().CreateObject("Fire");
    fire->SetLayer(game::HeldWeaponLayer(true));
    fire->GetTransform().SetPosition2D(kFireAt);
    fire->Add<platform::BoxCollider>(Vec2(6.0f, 4.0f))->SetTrigger(true);
    auto* dame = fire->Add<game::DragonDame>();
    dame->damage = kFireDamage;
    dame->force = kFireForce;
    dame->isLeft = true;
    fire->SetActive(on);
    return fire;
  }
  // A floating body at the fire, on `layer`, with `tag`.
  Object* MakeTarget(int layer, const std::string& tag, Vec2 at = kFireAt) {
    Object* target = rt().CreateObject("Target");
    target->SetLayer(layer);
    target->SetTag(tag);
    target->GetTransform().SetPosition2D(at);
    target->Add<platform::RigidBody>()->SetGravityScale(0.0f);
    target->Add<platform::BoxCollider>(Vec2(1.0f, 1.0f));
    return target;
  }
};

struct StrikeCase {
  const char* name;
  bool part, hitBox, machine;
  const char* tag;
  int partHits, hitBoxHits, machineHits;
};

// A Left fire switched on over one struck object.
TEST_F(PetFire, WhatTheFireHurts) {
  const StrikeCase cases[] = {
      {"right_head", true, false, false, game::kTagPlayerRight, 1, 0, 0},
      {"hit_box_untagged", false, true, false, "Untagged", 0, 1, 0},
      {"machine_right_tag", false, false, true, game::kTagPlayerRight, 0, 0, 1},
      {"machine_other_tag", false, false, true, "Untagged", 0, 0, 0},
  };
  for (const StrikeCase& c : cases) {
    Object* target = MakeTarget(game::kLayerPlayerRight, c.tag);
    PartStub* part = c.part ? target->Add<PartStub>() : nullptr;
    HitBoxStub* hitBox = c.hitBox ? target->Add<HitBoxStub>() : nullptr;
    MachineStub* machine = c.machine ? target->Add<MachineStub>() : nullptr;
    Object* fire = MakeFire(true);
    Step(3);
    if (part) {
      EXPECT_EQ(part->hits, c.partHits) << c.name;
      EXPECT_EQ(part->damage, kFireDamage) << c.name;
      EXPECT_EQ(part->force, kFireForce) << c.name;
    }
    if (hitBox) {
      EXPECT_EQ(hitBox->hits, c.hitBoxHits) << c.name;
    }
    if (machine) {
      EXPECT_EQ(machine->hits, c.machineHits) << c.name;
      EXPECT_EQ(machine->damage, c.machineHits * kFireDamage) << c.name;
    }
    rt().Destroy(target);
    rt().Destroy(fire);
    Step();
  }
}

// A Right creature: its PetManager is hurt only while it carries the Right tag; with a
// hit-box as well, one entry hurts it twice.
TEST_F(PetFire, ACreatureIsHurtByItsTagAndTwiceWithAHitBox) {
  struct Case {
    const char* tag;
    bool hitBox;
    int health;  // the PetManager's after one entry
  };
  for (const Case c : {Case{game::kTagPlayerRight, false, 100 - kFireDamage}, Case{"Untagged", false, 100},
                       Case{game::kTagPlayerRight, true, 100 - kFireDamage}}) {
    PetManager& pet = Place({ItemTypePet::Dragon, false, 100}, kFireAt.x, kFireAt.y - 3.0f);
    pet.parentRb2d->SetGravityScale(0.0f);
    pet.Owner().SetTag(c.tag);
    HitBoxStub* hitBox = c.hitBox ? pet.Owner().Add<HitBoxStub>() : nullptr;
    Object* fire = MakeFire(true);
    Step(3);
    EXPECT_EQ(pet.Healthy, c.health) << c.tag;
    if (hitBox) {
      EXPECT_EQ(hitBox->hits, 1);
    }
    rt().Destroy(&pet.Owner());
    rt().Destroy(fire);
    Step();
  }
}

// A part inside when the fire switches on counts as entering: hit once per breath.
TEST_F(PetFire, APartInsideIsHitOncePerBreath) {
  Object* target = MakeTarget(game::kLayerPlayerRight, game::kTagPlayerRight);
  PartStub* part = target->Add<PartStub>();
  Object* fire = MakeFire(false);
  Step(2);
  fire->SetActive(true);
  Step(2);
  EXPECT_EQ(part->hits, 1);
  Step(10);
  EXPECT_EQ(part->hits, 1) << "no second hit while it stays";
  fire->SetActive(false);
  Step();
  fire->SetActive(true);
  Step(2);
  EXPECT_EQ(part->hits, 2);
}

// The layers keep a Left fire off its own side: a Left part and a Left pet inside it are
// never touched.
TEST_F(PetFire, ALeftFireNeverTouchesItsOwnSide) {
  Object* target = MakeTarget(game::kLayerPlayerLeft, game::kTagPlayerLeft);
  PartStub* part = target->Add<PartStub>();
  PetManager& pet = Place({ItemTypePet::Wolf, true, 100}, kFireAt.x + 1.0f, kFireAt.y - 3.0f);
  pet.parentRb2d->SetGravityScale(0.0f);
  MakeFire(true);
  Step(5);
  EXPECT_EQ(part->hits, 0);
  EXPECT_EQ(pet.Healthy, 100);
}

class EagleHitBox : public PetFire {
 protected:
  game::DameEagle& AddHitBox(PetManager& eagle, int health) {
    auto* box = eagle.Owner().Add<platform::BoxCollider>(Vec2(2.0f, 1.0f));
    box->SetEnabled(false);
    auto* hitBox = eagle.Owner().Add<game::DameEagle>();
    hitBox->Healthy = health;
    hitBox->pet = &eagle;
    hitBox->rb = eagle.parentRb2d.Get();
    hitBox->box = box;
    return *hitBox;
  }
};

// Hits count before the battle too; 0 survives; below it the bird falls once.
TEST_F(EagleHitBox, ZeroKeepsFlyingTheNextHitFalls) {
  PetManager& eagle = Place({ItemTypePet::Eagle, true, 100}, 0.0f, 30.0f);
  Step();
  game::DameEagle& hitBox = AddHitBox(eagle, 50);
  ASSERT_EQ(eagle.parentRb2d->Constraints(), platform::kFreezeAll);
  hitBox.TakeDamage(50);  // before the battle
  EXPECT_EQ(hitBox.Healthy, 0);
  EXPECT_FALSE(eagle.isDie);
  EXPECT_FALSE(hitBox.box->Enabled());
  hitBox.TakeDamage(1);
  EXPECT_TRUE(eagle.isDie);
  EXPECT_TRUE(hitBox.box->Enabled());
  EXPECT_EQ(eagle.parentRb2d->Type(), platform::BodyType::Dynamic);
  EXPECT_EQ(eagle.parentRb2d->Constraints(), platform::kConstraintNone);
  // A second hit on the falling bird: still free, no second death.
  hitBox.TakeDamage(5);
  EXPECT_EQ(hitBox.Healthy, -6);
  EXPECT_EQ(eagle.parentRb2d->Constraints(), platform::kConstraintNone);
  const float y = eagle.Owner().GetTransform().Position().y;
  StepSeconds(0.5f);
  EXPECT_LT(eagle.Owner().GetTransform().Position().y, y - 0.5f) << "it falls";
}

}  // namespace
}  // namespace pets_test
