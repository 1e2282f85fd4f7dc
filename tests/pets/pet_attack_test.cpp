// The biting and fire-breathing creatures: the probe's bands per kind, the empty way, the
// moving routines that pile up tick by tick, the two attack events (with the real attack
// animation too), ResumeAttack in and before the battle.
#include <gtest/gtest.h>

#include <string>

#include "core/layers.h"
#include "pet_fixture.h"
#include "platform/physics/rigid_body.h"

namespace pets_test {
namespace {

using game::ItemTypePet;
using game::PetManager;

class PetAttack : public PetTest {
 protected:
  PetAttack() { AddManagers(); }

  // A creature that probes 700 units ahead on the Right side's unit layer, hovering (no
  // gravity, off the unit layers) so only the probe matters.
  PetManager& PlaceBiter(ItemTypePet kind, float speed = 2.0f) {
    PetManager& pet = Place({kind, true, 100, speed});
    Step();
    pet.Owner().SetLayer(game::kLayerTapArea);
    pet.parentRb2d->SetGravityScale(0.0f);
    pet.i = 700;
    pet.a = 1;
    pet.layer = game::LayerBit(game::kLayerPlayerRight);
    return pet;
  }
  // A wall whose near face is `d` units ahead of the probe (child 1).
  platform::Object* WallAhead(PetManager& pet, float d) {
    const platform::Vec2 probe = pet.Owner().Child(1)->GetTransform().Position2D();
    platform::Object* wall = rt().CreateObject("Wall");
    wall->SetLayer(game::kLayerPlayerRight);
    wall->GetTransform().SetPosition2D({probe.x + d + 0.5f, probe.y});
    wall->Add<platform::BoxCollider>(platform::Vec2(1.0f, 10.0f));
    Step();
    return wall;
  }
  static std::string Playing(const PetManager& pet) {
    platform::TrackEntry entry;
    return pet.anim->Current(game::kPetTrack, entry) ? entry.animation : std::string();
  }
  static float X(const PetManager& pet) { return pet.Owner().GetTransform().Position().x; }
  static bool FireOn(const PetManager& pet) { return pet.effect_Fire->ActiveSelf(); }
  static void Event(PetManager& pet, const std::string& name) {
    const platform::SkeletonEvent event{0.0f, name};
    if (pet.itemTypePet == ItemTypePet::Dragon) {
      pet.OnDragonEvent({}, event);
    } else {
      pet.OnBiteEvent({}, event);
    }
  }
  static void Step(PetManager& pet) {
    switch (pet.itemTypePet) {
      case ItemTypePet::Dragon: pet.Attack_Dragon(); break;
      case ItemTypePet::Saber: pet.Attack_Saber(); break;
      default: pet.Attack_Wolf(); break;
    }
  }
  using PetTest::Step;
  static void (PetManager::*StepOf(ItemTypePet kind))() {
    switch (kind) {
      case ItemTypePet::Dragon: return &PetManager::Attack_Dragon;
      case ItemTypePet::Saber: return &PetManager::Attack_Saber;
      default: return &PetManager::Attack_Wolf;
    }
  }
};

struct BandCase {
  const char* name;
  ItemTypePet kind;
  float distance;
  bool walks;
};

class AttackBand : public PetAttack, public testing::WithParamInterface<BandCase> {};

// One step against a wall: inside the band the creature walks on, otherwise it attacks and
// stands; the attack object is off either way.
TEST_P(AttackBand, WalksOnlyInsideTheKindsBand) {
  const BandCase& c = GetParam();
  PetManager& pet = PlaceBiter(c.kind);
  WallAhead(pet, c.distance);
  pet.effect_Fire->SetActive(true);
  const float x = X(pet);
  Step(pet);
  EXPECT_FALSE(FireOn(pet));
  EXPECT_EQ(Playing(pet), c.walks ? game::kPetMoveAnim : game::kPetAttackAnim);
  StepSeconds(0.2f);
  EXPECT_NEAR(X(pet) - x, c.walks ? pet.speedMove * 0.2f : 0.0f, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Kinds, AttackBand,
                         testing::Values(BandCase{"dragon_at_18", ItemTypePet::Dragon, 18.0f, false},
                                         BandCase{"dragon_at_18_01", ItemTypePet::Dragon, 18.01f, true},
                                         BandCase{"wolf_at_6", ItemTypePet::Wolf, 6.0f, false},
                                         BandCase{"wolf_at_6_01", ItemTypePet::Wolf, 6.01f, true},
                                         BandCase{"saber_at_7", ItemTypePet::Saber, 7.0f, false},
                                         BandCase{"saber_at_7_01", ItemTypePet::Saber, 7.01f, true},
                                         BandCase{"wolf_at_600", ItemTypePet::Wolf, 600.0f, false},
                                         BandCase{"dragon_at_600", ItemTypePet::Dragon, 600.0f, false}),
                         [](const testing::TestParamInfo<BandCase>& info) { return std::string(info.param.name); });

// Nothing on the probe line: a search turns the creature to its target, it idles and every
// moving routine stops.
TEST_F(PetAttack, NothingOnTheLineSearchesIdlesAndStops) {
  for (ItemTypePet kind : {ItemTypePet::Dragon, ItemTypePet::Wolf, ItemTypePet::Saber}) {
    PetManager& pet = PlaceBiter(kind);
    PetManager& enemy = Place({ItemTypePet::Wolf, false}, X(pet) - 40.0f);
    Step();
    pet.StartRoutine(pet.MoveLoop(0.01f));
    pet.effect_Fire->SetActive(true);
    Step(pet);
    EXPECT_EQ(pet.a, -1);
    EXPECT_FALSE(FireOn(pet));
    EXPECT_EQ(Playing(pet), game::kPetIdleAnim);
    const float x = X(pet);
    StepSeconds(0.2f);
    EXPECT_NEAR(X(pet), x, 0.01f);
    rt().Destroy(&pet.Owner());
    rt().Destroy(&enemy.Owner());
    Step();
  }
}

// Three ticks in the band, one timer: three moving routines, three times the speed.
TEST_F(PetAttack, ThreeMovingTicksLeaveThreeRoutines) {
  PetManager& wolf = PlaceBiter(ItemTypePet::Wolf, 1.0f);
  WallAhead(wolf, 100.0f);
  game->isBattle = true;
  wolf.Battle();  // one timer: first at 0.1 s, then 2.1 s and 4.1 s
  const double armed = Now();
  StepUntil([&] { return Now() >= armed + 4.2; }, 2000);
  const float x = X(wolf);
  StepSeconds(0.5f);
  EXPECT_NEAR(X(wolf) - x, 1.5f, 0.1f);
}

// The events by hand: the first cancels every timer and a pending ResumeAttack, the second
// arms one step (0.1 s, then every 2 s).
TEST_F(PetAttack, TheFirstEventCancelsBothTimersTheSecondArmsOne) {
  for (ItemTypePet kind : {ItemTypePet::Dragon, ItemTypePet::Wolf, ItemTypePet::Saber}) {
    PetManager& pet = PlaceBiter(kind);
    WallAhead(pet, 100.0f);
    StartBattle();  // placed before the battle: two timers
    ASSERT_EQ(pet.PendingCalls(StepOf(kind)).size(), 2u);
    pet.Invoke(&PetManager::ResumeAttack, 1.0f);
    Event(pet, pet.eventNameDragon);
    EXPECT_TRUE(FireOn(pet));
    EXPECT_TRUE(pet.PendingCalls(StepOf(kind)).empty());
    EXPECT_TRUE(pet.PendingCalls(&PetManager::ResumeAttack).empty());
    EXPECT_EQ(pet.IndexAudio, 10) << "the attack sound's latch";
    Event(pet, pet.eventNameDragon2);
    EXPECT_FALSE(FireOn(pet));
    const auto pending = pet.PendingCalls(StepOf(kind));
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_NEAR(pending[0].due, Now() + 0.1, 1e-4);
    EXPECT_FLOAT_EQ(pending[0].period, 2.0f);
    Event(pet, "footstep");  // any other name does nothing
    EXPECT_EQ(pet.PendingCalls(StepOf(kind)).size(), 1u);
    rt().Destroy(&pet.Owner());
    rt().Destroy(rt().FindByName("Wall"));
    game->isBattle = false;
    Step();
  }
}

TEST_F(PetAttack, OneNameInBothFieldsRunsBothPartsInOrder) {
  PetManager& dragon = PlaceBiter(ItemTypePet::Dragon);
  dragon.eventNameDragon2 = dragon.eventNameDragon;
  dragon.Battle();
  dragon.Battle();
  Event(dragon, dragon.eventNameDragon);
  EXPECT_EQ(dragon.IndexAudio, 10);
  EXPECT_FALSE(FireOn(dragon)) << "on, then off again";
  EXPECT_EQ(dragon.PendingCalls(&PetManager::Attack_Dragon).size(), 1u);
}

TEST_F(PetAttack, BiteEventOnAnotherKindRestartsNothing) {
  PetManager& dragon = PlaceBiter(ItemTypePet::Dragon);
  dragon.Battle();
  dragon.OnBiteEvent({}, {0.0f, dragon.eventNameDragon});
  EXPECT_TRUE(FireOn(dragon));
  EXPECT_TRUE(dragon.PendingCalls(&PetManager::Attack_Dragon).empty());
  dragon.OnBiteEvent({}, {0.0f, dragon.eventNameDragon2});
  EXPECT_FALSE(FireOn(dragon));
  EXPECT_FALSE(dragon.IsInvoking());
}

// The attack animation itself raises the events: the bite object is on from 0.2 s to 0.5 s
// of it, with no timer meanwhile, and the step comes back 0.1 s after.
TEST_F(PetAttack, TheAttackAnimationSwitchesTheBiteOnAndOff) {
  PetManager& wolf = PlaceBiter(ItemTypePet::Wolf);
  WallAhead(wolf, 3.0f);
  game->isBattle = true;
  wolf.Battle();
  const double armed = Now();
  StepUntil([&] { return Now() >= armed + 0.1 + 0.3; }, 200);
  EXPECT_EQ(Playing(wolf), game::kPetAttackAnim);
  EXPECT_TRUE(FireOn(wolf));
  EXPECT_FALSE(wolf.IsInvoking());
  StepUntil([&] { return Now() >= armed + 0.1 + 0.55; }, 200);
  EXPECT_FALSE(FireOn(wolf));
  ASSERT_EQ(wolf.PendingCalls(&PetManager::Attack_Wolf).size(), 1u);
}

// In the battle ResumeAttack takes one step and arms nothing; numAtk is cleared.
TEST_F(PetAttack, ResumeAttackTakesOneStepAndStartsNoTimer) {
  PetManager& saber = PlaceBiter(ItemTypePet::Saber);
  WallAhead(saber, 100.0f);
  game->isBattle = true;
  saber.numAtk = 1;
  saber.ResumeAttack();
  EXPECT_EQ(Playing(saber), game::kPetMoveAnim);
  EXPECT_EQ(saber.numAtk, 0);
  EXPECT_FALSE(saber.IsInvoking());
}

// Hurt before the battle: a second later no step (it would walk, and its attack events would
// arm the timer), only the idle loop again, the latch cleared.
TEST_F(PetAttack, HurtBeforeTheBattleItStaysIdle) {
  for (float wall : {100.0f, 3.0f}) {
    PetManager& wolf = PlaceBiter(ItemTypePet::Wolf);
    WallAhead(wolf, wall);
    wolf.TakeDamage(1);
    ASSERT_EQ(Playing(wolf), game::kPetHurtAnim);
    const float x = X(wolf);
    StepSeconds(1.1f);
    EXPECT_EQ(Playing(wolf), game::kPetIdleAnim);
    EXPECT_EQ(wolf.numAtk, 0);
    StepSeconds(1.0f);
    EXPECT_NEAR(X(wolf), x, 0.01f);
    EXPECT_FALSE(FireOn(wolf));
    EXPECT_FALSE(wolf.IsInvoking());
    rt().Destroy(&wolf.Owner());
    rt().Destroy(rt().FindByName("Wall"));
    Step();
  }
}

}  // namespace
}  // namespace pets_test
