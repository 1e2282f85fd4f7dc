// The eagle: the circle's bands and its nearest start overlap, the empty circle, the dive's
// 599 pulls and its hand-back, a target lost mid-dive, the pull's z, a = 0, the events and
// a dive outside the battle.
#include <gtest/gtest.h>

#include <string>

#include "core/layers.h"
#include "pet_fixture.h"
#include "platform/physics/rigid_body.h"

namespace pets_test {
namespace {

using game::ItemTypePet;
using game::PetManager;
using platform::Object;

class PetEagle : public PetTest {
 protected:
  PetEagle() { AddManagers(); }

  // An eagle hanging at (0, 40), looking on the Right side's unit layer along +x.
  PetManager& PlaceEagle() {
    PetManager& eagle = Place({ItemTypePet::Eagle, true}, 0.0f, 40.0f);
    Step();
    eagle.i = 700;
    eagle.a = 1;
    eagle.layer = game::LayerBit(game::kLayerPlayerRight);
    return eagle;
  }
  // A box whose nearest point is `d` from the probe, straight below it (out of the sweep's way).
  Object* BoxAt(PetManager& eagle, float d) {
    const platform::Vec2 probe = eagle.Owner().Child(1)->GetTransform().Position2D();
    Object* box = rt().CreateObject("Box");
    box->SetLayer(game::kLayerPlayerRight);
    box->GetTransform().SetPosition2D({probe.x, probe.y - d - 0.5f});
    box->Add<platform::BoxCollider>(platform::Vec2(1.0f, 1.0f));
    Step();
    return box;
  }
  // A Right creature standing on the floor at x: a target of the eagle's search.
  PetManager& Target(float x) { return Place({ItemTypePet::Wolf, false}, x); }
  static std::string Playing(const PetManager& pet) {
    platform::TrackEntry entry;
    return pet.anim->Current(game::kPetTrack, entry) ? entry.animation : std::string();
  }
  static platform::Vec3 At(const PetManager& pet) { return pet.Owner().GetTransform().Position(); }
};

TEST_F(PetEagle, SixtyDivesSixtyAndAHalfFlies) {
  struct Case {
    float d;
    bool dives;
  };
  for (const Case c : {Case{60.0f, true}, Case{60.5f, false}}) {
    PetManager& eagle = PlaceEagle();
    Object* box = BoxAt(eagle, c.d);
    game->isBattle = true;
    eagle.Battle();
    eagle.Attack_Eagle();
    EXPECT_EQ(Playing(eagle), c.dives ? game::kEagleDiveAnim : game::kEagleFlyAnim) << c.d;
    EXPECT_EQ(eagle.IsInvoking(), !c.dives) << "a dive cancels the attack timer";
    rt().Destroy(&eagle.Owner());
    rt().Destroy(box);
    Step();
  }
}

// Two boxes inside the circle from the start: the nearer decides, whichever came first.
TEST_F(PetEagle, TheNearerOfTwoStartOverlapsDecides) {
  for (bool nearFirst : {true, false}) {
    PetManager& eagle = PlaceEagle();
    Object* first = BoxAt(eagle, nearFirst ? 30.0f : 80.0f);
    Object* second = BoxAt(eagle, nearFirst ? 80.0f : 30.0f);
    eagle.Attack_Eagle();
    EXPECT_EQ(Playing(eagle), game::kEagleDiveAnim) << "near first: " << nearFirst;
    rt().Destroy(&eagle.Owner());
    rt().Destroy(first);
    rt().Destroy(second);
    Step();
  }
}

TEST_F(PetEagle, AnEmptyCircleStopsEverythingADiveToo) {
  PetManager& eagle = PlaceEagle();
  Target(300.0f);
  Step();
  eagle.EgleAttack();
  eagle.StartRoutine(eagle.MoveLoop(0.01f));
  Step(3);
  ASSERT_GT(eagle.DivePulls(), 0);
  eagle.Attack_Eagle();  // the target is 300 away: outside the circle
  EXPECT_EQ(Playing(eagle), game::kPetIdleAnim);
  const int pulls = eagle.DivePulls();
  const platform::Vec3 at = At(eagle);
  StepSeconds(0.3f);
  EXPECT_EQ(eagle.DivePulls(), pulls);
  EXPECT_NEAR(At(eagle).x, at.x, 1e-4);
}

// A dive from 1: exactly 599 pulls, then one attack timer (0.1 s, 2 s) and nothing running.
TEST_F(PetEagle, ADiveMakes599PullsAndRestartsTheTimerOnce) {
  PetManager& eagle = PlaceEagle();
  Target(20.0f);
  Step();
  eagle.FindEnemyGame();
  eagle.EgleAttack();
  ASSERT_TRUE(StepUntil([&] { return eagle.IsInvoking(&PetManager::Attack_Eagle); }, 2000));
  EXPECT_EQ(eagle.DivePulls(), 599);
  const auto pending = eagle.PendingCalls(&PetManager::Attack_Eagle);
  ASSERT_EQ(pending.size(), 1u);
  EXPECT_NEAR(pending[0].due, Now() + 0.1, 0.02);
  EXPECT_FLOAT_EQ(pending[0].period, 2.0f);
  Step(5);
  EXPECT_EQ(eagle.DivePulls(), 599);
}

// The target goes after pull 100: the next step searches without a move, the one after
// follows the new target. z is 0 after any pull.
TEST_F(PetEagle, ALostTargetIsSearchedAgainAndTheNextFollowed) {
  PetManager& eagle = PlaceEagle();
  PetManager& first = Target(10.0f);
  PetManager& second = Target(-30.0f);
  Step();
  eagle.FindEnemyGame();
  ASSERT_EQ(eagle.ClosestEnemy(), &first.Owner());
  eagle.Owner().GetTransform().SetPosition({0.0f, 40.0f, 5.0f});
  eagle.EgleAttack();
  ASSERT_TRUE(StepUntil([&] { return eagle.DivePulls() >= 100; }, 400));
  EXPECT_FLOAT_EQ(At(eagle).z, 0.0f);
  platform::Ref<Object> gone(&first.Owner());
  rt().Destroy(&first.Owner());
  ASSERT_TRUE(StepUntil([&] { return !gone; }, 5));
  const int pulls = eagle.DivePulls();
  const platform::Vec3 before = At(eagle);
  Step();
  EXPECT_EQ(eagle.DivePulls(), pulls) << "a search, no pull";
  EXPECT_FLOAT_EQ(At(eagle).x, before.x);
  EXPECT_EQ(eagle.ClosestEnemy(), &second.Owner());
  Step();
  EXPECT_EQ(eagle.DivePulls(), pulls + 1);
  EXPECT_LT(At(eagle).x, before.x) << "toward the new target";
}

TEST_F(PetEagle, AZeroDirectionCastsWithoutAFault) {
  PetManager& eagle = PlaceEagle();
  BoxAt(eagle, 30.0f);
  eagle.a = 0;
  eagle.Attack_Eagle();
  EXPECT_EQ(Playing(eagle), game::kEagleDiveAnim);
}

TEST_F(PetEagle, EgleAttackDivesOutsideABattle) {
  PetManager& eagle = PlaceEagle();
  Target(20.0f);
  Step();
  eagle.FindEnemyGame();
  ASSERT_FALSE(game->isBattle);
  const platform::Vec3 at = At(eagle);
  eagle.EgleAttack();
  StepSeconds(0.5f);
  EXPECT_GT(eagle.DivePulls(), 10);
  EXPECT_GT(At(eagle).x, at.x + 1.0f);
  EXPECT_LT(At(eagle).y, at.y - 1.0f);
}

// The Eagle's events in their reversed roles: eventNameDragon2 strikes, eventNameDragon ends.
TEST_F(PetEagle, TheEventsSwapTheirRoles) {
  PetManager& eagle = PlaceEagle();
  eagle.Battle();
  eagle.Battle();
  eagle.OnEagleEvent({}, {0.0f, eagle.eventNameDragon2});
  EXPECT_TRUE(eagle.effect_Fire->ActiveSelf());
  EXPECT_FALSE(eagle.IsInvoking());
  eagle.OnEagleEvent({}, {0.0f, eagle.eventNameDragon});
  EXPECT_FALSE(eagle.effect_Fire->ActiveSelf());
  EXPECT_EQ(eagle.PendingCalls(&PetManager::Attack_Eagle).size(), 1u);
}

}  // namespace
}  // namespace pets_test
