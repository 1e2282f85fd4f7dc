// The laser head: the beam's start, end and box by side and reach, the nearer of two enemies
// ends it, a collider of the head's own side does not stop it, what stays inside the box is
// hit once, a zero-length beam is accepted by the physics, a war machine takes 500, the
// firing waits 0.1 s after Battle and goes on after the wearer's death.
#include <gtest/gtest.h>

#include "equipment/melee_tuning.h"
#include "equipment/xmen_attack.h"
#include "equipment/xmen_damage.h"
#include "fighter/blance.h"
#include "fighter/character_controller.h"
#include "fighter/templates.h"
#include "platform/render/line_renderer.h"
#include "strike_fixture.h"

namespace equipment_test {
namespace {

using game::kLayerPlayerLeft;
using game::kLayerPlayerRight;
using platform::Vec3;

class Beam : public StrikeTest {
 protected:
  struct Head {
    platform::Object* object = nullptr;
    game::XmenAttack* attack = nullptr;
    platform::LineRenderer* line = nullptr;
    platform::BoxCollider* box = nullptr;
  };

  // A head with its emitter at `at`, x axis along +x, and its beam box on its own object.
  Head MakeHead(bool left, platform::Vec2 at, int dame = 100, platform::Object* parent = nullptr) {
    Head h;
    h.object = rt().CreateObject("XmenHead", parent);
    h.object->GetTransform().SetPosition2D(at);
    h.line = h.object->Add<platform::LineRenderer>();
    h.line->SetPositionCount(2);
    h.line->SetPosition(0, {99, 99, 0});  // the template's points until the first update
    h.line->SetPosition(1, {99, 99, 0});
    platform::Object* beam = rt().CreateObject("Beam", h.object);
    h.box = beam->Add<platform::BoxCollider>(platform::Vec2(0.1f, 0.1f));
    h.box->SetTrigger(true);
    beam->Add<game::XmenDamage>()->dame = dame;
    h.attack = h.object->Add<game::XmenAttack>();
    h.attack->isLeft = left;
    h.attack->layer_L = game::LayerBit(kLayerPlayerLeft);
    h.attack->layer_R = game::LayerBit(kLayerPlayerRight);
    h.attack->tr = h.object;
    h.attack->Linea = h.line;
    h.attack->col = h.box;
    return h;
  }

  // An enemy part whose near face lies at x = face (centre half a unit further on).
  Target EnemyWithFaceAt(bool headLeft, float face, float y, TargetPlan plan = {}) {
    plan.layer = headLeft ? kLayerPlayerRight : kLayerPlayerLeft;
    plan.fighterLeft = !headLeft;
    return MakeTarget(plan, {face + (headLeft ? 0.5f : -0.5f), y});
  }

  void StartBattle(game::GameManager& game) {
    game.isBattle = true;
    game.m_StartAction_L.Fire();
    game.m_StartAction_R.Fire();
  }

  static void ExpectNear(const Vec3& actual, const Vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_EQ(actual.z, 0.0f);
  }
};

TEST_F(Beam, LineAndBoxBySideAndReach) {
  struct Case {
    const char* name;
    bool left;
    float enemyFace;   // along x; beyond 30 units nothing stops the ray
    float startX, endX;
  } const cases[] = {
      {"Left head, enemy face at 10.55", true, 10.55f, 0.55f, 10.55f},
      {"Right head, enemy face at -10.55", false, -10.55f, -0.55f, -10.55f},
      {"Left head, enemy 35 units away", true, 35.55f, 0.55f, 0.55f},
      {"Right head, enemy 35 units away", false, -35.55f, -0.55f, -0.55f},
  };
  game::GameManager& game = MakeGameManager();
  Head heads[4];
  float y = 0;
  for (int i = 0; i < 4; ++i, y += 5) {
    heads[i] = MakeHead(cases[i].left, {0, y});
    EnemyWithFaceAt(cases[i].left, cases[i].enemyFace, y);
  }
  Step(1);
  StartBattle(game);
  StepSeconds(0.2f);
  y = 0;
  for (int i = 0; i < 4; ++i, y += 5) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.name);
    ExpectNear(heads[i].line->GetPosition(0), {c.startX, y, 0});
    ExpectNear(heads[i].line->GetPosition(1), {c.endX, y, 0});
    EXPECT_NEAR(heads[i].box->Size().x, std::abs(c.endX - c.startX), 1e-3f);
    EXPECT_NEAR(heads[i].box->Size().y, 0.1f, 1e-6f);
    ExpectNear(heads[i].box->Owner().GetTransform().Position(), {(c.startX + c.endX) * 0.5f, y, 0});
    EXPECT_TRUE(heads[i].box->IsInWorld()) << "a zero-length box stays in the physics world";
  }
  StepSeconds(1.0f);  // many more updates with zero-length boxes: nothing fails
}

TEST_F(Beam, EndsAtTheNearerEnemyAndOwnSideDoesNotStopIt) {
  game::GameManager& game = MakeGameManager();
  game.isBattle = true;  // put on during the battle: fires without a broadcast
  Head head = MakeHead(true, {0, 0}, 90);
  Target own = MakeTarget({.fighterLeft = true, .layer = kLayerPlayerLeft}, {3, 0});
  Target nearer = EnemyWithFaceAt(true, 8.0f, 0);
  Target farther = EnemyWithFaceAt(true, 14.0f, 0);
  StepSeconds(0.3f);
  ExpectNear(head.line->GetPosition(1), {8.0f, 0, 0});
  // Inside the box: the own side's part too, since the beam makes no side test.
  ASSERT_EQ(nearer.hits->size(), 1u);
  EXPECT_EQ(nearer.hits->front().damage, 90);
  EXPECT_EQ(nearer.hits->front().force, 1000);
  EXPECT_FALSE(nearer.hits->front().stab);
  EXPECT_EQ(own.hits->size(), 1u);
  EXPECT_TRUE(farther.hits->empty());
}

TEST_F(Beam, APartInsideTheBoxIsHitOnceUntilItLeavesAndComesBack) {
  game::GameManager& game = MakeGameManager();
  Head head = MakeHead(true, {0, 0}, 60);
  Target enemy = EnemyWithFaceAt(true, 6.0f, 0);
  Target machine = EnemyWithFaceAt(true, 9.0f, 3.0f, {.part = false, .machine = true});
  Head machineHead = MakeHead(true, {0, 3.0f}, 0);
  Step(1);
  StartBattle(game);  // two repeating beams per head, in step
  StepSeconds(2.0f);  // some 80 updates
  ASSERT_EQ(enemy.hits->size(), 1u);
  ASSERT_EQ(machine.hits->size(), 1u);
  EXPECT_EQ(machine.hits->front().via, Via::Machine);
  EXPECT_EQ(machine.hits->front().damage, 500) << "whatever dame is";

  // Out of reach the beam collapses; back in its path the part is hit anew.
  enemy.object->GetTransform().SetPosition2D({40, 0});
  StepSeconds(0.3f);
  ExpectNear(head.line->GetPosition(1), head.line->GetPosition(0));
  enemy.object->GetTransform().SetPosition2D({6.5f, 0});
  StepSeconds(0.3f);
  EXPECT_EQ(enemy.hits->size(), 2u);
  (void)machineHead;
}

TEST_F(Beam, WaitsForTheBattleThenFiresFromATenthOfASecond) {
  game::GameManager& game = MakeGameManager();
  Head head = MakeHead(true, {0, 0});
  EnemyWithFaceAt(true, 5.0f, 0);
  StepSeconds(1.0f);
  ExpectNear(head.line->GetPosition(1), {99, 99, 0});
  StartBattle(game);
  StepSeconds(0.08f);
  ExpectNear(head.line->GetPosition(1), {99, 99, 0});
  StepSeconds(0.04f);
  ExpectNear(head.line->GetPosition(1), {5.0f, 0, 0});
}

TEST_F(Beam, KeepsFiringAfterItsWearerDies) {
  game::GameManager& game = MakeGameManager();
  rt().CreateObject("Ground")->Add<platform::BoxCollider>(platform::Vec2(200, 1));
  platform::PhysicsWorld::Of(rt()).SetGravity({0, -9.81f});
  platform::Object* root =
      rt().Instantiate(game::FighterTemplateName(game::FighterKind::Ragdoll, true), {-20, 0.5f, 0});
  Step(1);
  game::CharacterController& wearer = *root->Get<game::CharacterController>();
  platform::Object* headPart = wearer.body[static_cast<std::size_t>(game::BodyPart::Head)].Get();
  Head head = MakeHead(true, headPart->GetTransform().Position2D(), 100, headPart);
  head.object->SetLayer(game::kLayerIgnoreRaycast);
  game.isBattle = true;
  Step(1);
  headPart->Get<game::Blance>()->TakeDamage(100000, 0);
  Step(1);
  ASSERT_TRUE(wearer.isDie);
  StepSeconds(0.5f);
  const Vec3 first = head.line->GetPosition(0);
  EXPECT_NE(first.x, 99.0f) << "the dead wearer's head fired";
  StepSeconds(2.0f);  // the body has come to rest, so the last shot started where the head lies
  ExpectNear(head.line->GetPosition(0), head.attack->tr->GetTransform().Position() +
                                            head.attack->tr->GetTransform().Right() * 0.55f);
}

}  // namespace
}  // namespace equipment_test
