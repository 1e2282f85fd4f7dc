// The bomb: it polls from 1 s after it first runs, battle or not, for the other side within 3
// units, whatever its blast radius; its blast hits both sides as hard, a collider on both
// masks twice; touching it does nothing until the poll. On a fighter: the worn bomb bodies
// carry it, the placed bombs do not, and a worn bomb kills its wearer with the enemy that
// came near.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "equipment/bomb_manager.h"
#include "fighter/character_controller.h"
#include "fighter/templates.h"
#include "hazard_fakes.h"
#include "machine_fixture.h"
#include "machines/blast.h"
#include "machines/blast_templates.h"
#include "machines/bomb_attack.h"
#include "platform/physics/box_collider.h"

namespace machines_test {
namespace {

using game::BombAttack;
using platform::Vec2;

class BombTest : public MachineTest {
 protected:
  // A bomb body of a side from its template, lying loose at `at`.
  BombAttack& PlaceBomb(bool left, Vec2 at = {0.0f, 5.0f}) {
    platform::Object* bomb = rt().Instantiate(left ? "bomb_Body_L" : "bomb_Body_R", {at.x, at.y, 0.0f});
    EXPECT_NE(bomb, nullptr);
    return *bomb->Get<BombAttack>();
  }
  int Bombs() const { return Count("bomb_Body_L") + Count("bomb_Body_R"); }
};

TEST_F(BombTest, BeforeAnyBattleItGoesOffAtItsFirstPollOnceAnEnemyIsWithinThree) {
  struct Row {
    bool left;
    float distance;  // from the bomb to the enemy part's middle
    bool goesOff;
  };
  const Row rows[] = {{true, 0.0f, true}, {true, 2.9f, true}, {false, -2.9f, true}, {true, 3.6f, false},
                      {false, -3.6f, false}};
  float x = -80.0f;
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.left << " " << row.distance);
    const Vec2 at(x, 5.0f);
    x += 40.0f;
    BombAttack& bomb = PlaceBomb(row.left, at);
    // At 0 the part lies in the bomb's own trigger box: touching it does nothing by itself.
    FakePart& enemy = LoosePart(rt(), UnitLayer(!row.left), at + Vec2(row.distance, 0.0f));
    const double placed = Now();
    while (Now() + kFrame < placed + BombAttack::kFirstPoll - 1e-4) Step();
    EXPECT_TRUE(enemy.hits.empty()) << "nothing before the first poll";
    StepSeconds(0.5f);
    EXPECT_EQ(enemy.hits.size(), row.goesOff ? 1u : 0u);
    EXPECT_EQ(Bombs(), row.goesOff ? 0 : 1);
    if (!row.goesOff) rt().Destroy(&bomb.Owner());
    rt().Destroy(&enemy.Owner());  // thrown, it would fly into the next row's circle
    Step();
  }
}

TEST_F(BombTest, WithABlastRadiusOfTwoAnEnemyAtTwoAndAHalfSetsItOffAndIsNotReached) {
  BombAttack& bomb = PlaceBomb(true);
  bomb.fieldoImpact = 2.0f;
  FakePart& enemy = LoosePart(rt(), UnitLayer(false), {2.5f, 5.0f});
  StepSeconds(1.2f);
  EXPECT_EQ(Bombs(), 0);
  EXPECT_EQ(Count(game::kBlastEffect), 1);
  EXPECT_TRUE(enemy.hits.empty());
  StepSeconds(1.0f);
  EXPECT_EQ(Count(game::kBlastEffect), 0) << "the blast shows for 1 s";
}

TEST_F(BombTest, ItsOwnSideIsHitAsHardAsTheEnemy) {
  PlaceBomb(true);
  FakePart& enemy = LoosePart(rt(), UnitLayer(false), {2.0f, 5.0f});
  FakePart& own = LoosePart(rt(), UnitLayer(true), {-2.0f, 5.0f});
  ASSERT_TRUE(StepUntil([&] { return !enemy.hits.empty(); }, 120));
  Step();
  ASSERT_EQ(own.hits.size(), 1u);
  EXPECT_EQ(own.hits[0].damage, enemy.hits[0].damage);
  EXPECT_EQ(own.hits[0].force, enemy.hits[0].force);
  const Vec2 vOwn = own.Owner().Get<platform::RigidBody>()->Velocity();
  const Vec2 vEnemy = enemy.Owner().Get<platform::RigidBody>()->Velocity();
  EXPECT_GT(vEnemy.x, 0.5f);
  EXPECT_NEAR(vOwn.x, -vEnemy.x, 1e-3f);
}

TEST_F(BombTest, AColliderOnBothMasksIsPushedAndHitTwice) {
  BombAttack& bomb = PlaceBomb(true);
  bomb.layerPoint |= game::LayerBit(game::kLayerDefault);
  bomb.layerPoint_R |= game::LayerBit(game::kLayerDefault);
  FakePart& both = LoosePart(rt(), game::kLayerDefault, {2.0f, 5.0f});
  FakePart& enemy = LoosePart(rt(), UnitLayer(false), {2.0f, 6.0f});
  ASSERT_TRUE(StepUntil([&] { return !enemy.hits.empty(); }, 120));
  Step();
  EXPECT_EQ(both.hits.size(), 2u);
  EXPECT_EQ(enemy.hits.size(), 1u);
  EXPECT_NEAR(both.Owner().Get<platform::RigidBody>()->Velocity().x,
              2.0f * enemy.Owner().Get<platform::RigidBody>()->Velocity().x, 1e-3f);
}

TEST_F(BombTest, TheWornBombBodiesCarryItAndThePlacedBombsDoNot) {
  for (bool left : {true, false}) {
    SCOPED_TRACE(left);
    const BombAttack& bomb = PlaceBomb(left, {left ? -10.0f : 10.0f, 5.0f});
    EXPECT_EQ(bomb.isLeft, left);
    EXPECT_EQ(bomb.layerPoint, game::LayerBit(game::kLayerPlayerLeft));
    EXPECT_EQ(bomb.layerPoint_R, game::LayerBit(game::kLayerPlayerRight));
    EXPECT_GE(bomb.fieldoImpact, BombAttack::kTriggerRadius) << "what set it off is in its blast";
    EXPECT_GT(bomb.force, 0);
    EXPECT_EQ(bomb.effect.Name(), game::kBlastEffect);
    EXPECT_EQ(bomb.Owner().Layer(), game::kLayerIgnoreRaycast);
    platform::Object* item = rt().Instantiate(left ? "bomb_L" : "bomb_R", {0.0f, 5.0f, 0.0f});
    ASSERT_NE(item, nullptr);
    EXPECT_NE(item->Get<game::BombManager>(), nullptr);
    EXPECT_EQ(item->Get<BombAttack>(), nullptr) << "the pick-up destroys it";
  }
}

TEST_F(BombTest, ALeftFighterTakesUpABombAndItsFirstPollWithARightFighterNearKillsBoth) {
  AddManagers();
  auto place = [&](bool left, float x) -> game::CharacterController& {
    platform::Object* root =
        rt().Instantiate(game::FighterTemplateName(game::FighterKind::Ragdoll, left), {x, 0.0f, 0.0f});
    Step();
    return *root->Get<game::CharacterController>();
  };
  game::CharacterController& wearer = place(true, 0.0f);
  StepSeconds(1.0f);
  wearer.Pick_Bomb(rt().Instantiate("bomb_L", {0.0f, 12.0f, 0.0f}));
  Step();
  ASSERT_EQ(Count("bomb_Body_L"), 1);
  const double picked = Now();
  game::CharacterController& enemy = place(false, 3.0f);
  ASSERT_TRUE(StepUntil([&] { return Count("bomb_Body_L") == 0; }, 120));
  EXPECT_NEAR(Now() - picked, BombAttack::kFirstPoll, 2.0 * kFrame) << "the first poll found it";
  StepSeconds(0.5f);
  EXPECT_TRUE(wearer.isDie) << "its blast kills its wearer";
  EXPECT_TRUE(enemy.isDie);
}

}  // namespace
}  // namespace machines_test
