// The land mine: what leaves it armed, the hit on the touching part and the throw of the
// fighter's middle torso along the mine's up axis (sideways when tilted), one strike for both
// feet in one step, the blast outliving the mine, a part without a fighter hurt without a
// throw; on the template, a Left Ragdoll dropped on a Left mine before Battle sets it off.
#include <gtest/gtest.h>

#include <vector>

#include "fighter/blance.h"
#include "fighter/character_controller.h"
#include "hazard_fakes.h"
#include "machine_fixture.h"
#include "machines/hazard_templates.h"
#include "machines/land_mine_collider.h"
#include "platform/physics/contact.h"

namespace machines_test {
namespace {

using game::LandMineCollider;


class LandMine : public MachineTest {
 protected:
  // A fighter stand-in in the air: a root, a weightless Body2 and two lower legs.
  struct Fighter {
    // The body that takes the throw. It is apart from the legs, which only record hits, so the hit
    // and the throw can be checked separately.
    platform::RigidBody* body2;
    FakePart* legLeft;
    FakePart* legRight;
  };
  Fighter MakeFighter() {
    platform::Object* root = rt().CreateObject("Fighter");
    // Far from the mine, which is placed at x 30 near the ground, so the two do not meet through
    // physics and the hand-made touch is the sole trigger.
    root->GetTransform().SetPosition2D({0.0f, 20.0f});
    root->Add<FakeFighter>();
    platform::Object* body2 = rt().CreateObject("Body2", root);
    auto* body = body2->Add<platform::RigidBody>();
    // Without gravity, any speed the body shows after a step comes from the throw and not from
    // falling.
    body->SetGravityScale(0.0f);
    body->SetMass(10.0f);
    body2->Add<platform::BoxCollider>(platform::Vec2(0.5f, 0.5f));
    auto* legLeft = rt().CreateObject("LowerLegLeft", root)->Add<FakePart>();
    auto* legRight = rt().CreateObject("LowerLegRight", root)->Add<FakePart>();
    Step();  // in the world, as a fighter that walks onto a mine is
    return {body, legLeft, legRight};
  }
  // The turn is in degrees about z and is set after the mine is created, so the throw must follow
  // the mine's rotation at the moment of the touch.
  LandMineCollider& PlaceMine(float turn = 0.0f) {
    platform::Object* mine = rt().Instantiate("landmine_L", {30.0f, 0.3f, 0});
    mine->GetTransform().SetEuler({0.0f, 0.0f, turn});
    return *mine->Get<LandMineCollider>();
  }
  static void Touch(LandMineCollider& mine, platform::Object& other) {
    platform::Contact c;
    c.object = &other;
    mine.OnContactEnter(c);
  }
};

TEST_F(LandMine, WhatIsNoBodyPartLeavesItArmed) {
  LandMineCollider& mine = PlaceMine();
  platform::Object* ground = rt().CreateObject("Ground");
  platform::Object* weapon = rt().CreateObject("Sword");
  platform::Object* projectile = rt().CreateObject("Bullet");
  platform::Object* machine = rt().CreateObject("Machine");
  // Machines, mounts and pets can take damage from other hazards, yet the mine must ignore them;
  // having a damage interface is not enough to set it off.
  machine->Add<FakeUnit<game::IDamageableMachine>>();
  platform::Object* mount = rt().CreateObject("Mount");
  mount->Add<FakeUnit<game::IDamageableMount>>();
  platform::Object* pet = rt().CreateObject("Pet");
  pet->Add<FakeUnit<game::IDamageablePet>>();
  // One mine goes through all six touches, so going off at any of them would also fail the ones
  // after it.
  for (platform::Object* other : {ground, weapon, projectile, machine, mount, pet}) {
    SCOPED_TRACE(other->Name());
    Touch(mine, *other);
    Step();
    EXPECT_FALSE(mine.HasGoneOff());
    EXPECT_EQ(Count("landmine_L"), 1);
    EXPECT_EQ(Count(game::kLandMineBlast), 0);
  }
}

TEST_F(LandMine, TheTouchingPartIsHitAndBody2IsThrownAlongTheMinesUpAxis) {
  struct Case {
    float turn;       // the mine's tilt, degrees
    platform::Vec2 along;  // the throw's direction
  };
  // Turning the up axis (0, 1) by 90 degrees counterclockwise gives (-1, 0), so the tilted mine
  // throws to the left.
  for (const Case& c : {Case{0.0f, {0.0f, 1.0f}}, Case{90.0f, {-1.0f, 0.0f}}}) {
    SCOPED_TRACE(c.turn);
    Fighter f = MakeFighter();
    LandMineCollider& mine = PlaceMine(c.turn);
    Touch(mine, f.legLeft->Owner());
    ASSERT_EQ(f.legLeft->hits.size(), 1u);
    EXPECT_EQ(f.legLeft->hits[0].damage, mine.damage);
    EXPECT_EQ(f.legLeft->hits[0].force, mine.force);
    EXPECT_TRUE(f.legRight->hits.empty());
    Step();
    const platform::Vec2 v = f.body2->Velocity();
    EXPECT_GT(glm::dot(v, c.along), 1.0f) << "thrown along the mine's up axis " << v.x << "," << v.y;
    // Measures the speed across the throw: for an upright mine this is the x axis, for the tilted
    // one the y axis. It must be close to zero.
    EXPECT_NEAR(glm::dot(v, {c.along.y, -c.along.x}), 0.0f, 1e-3f) << "and nowhere else";
  }
}

TEST_F(LandMine, BothFeetInOneStepGiveOneStrikeOneThrowAndOneBlast) {
  // A fighter struck by one foot gives the reference speed. Building the second fighter steps the
  // world, so this throw is applied earlier, but with no gravity its speed is still there to
  // compare.
  Fighter once = MakeFighter();
  LandMineCollider& first = PlaceMine();
  Touch(first, once.legLeft->Owner());
  Fighter both = MakeFighter();
  LandMineCollider& second = PlaceMine();
  // Three touches without a step between them, the last repeating the first foot. The mine still
  // exists for all three, so it must remember that it has gone off.
  Touch(second, both.legLeft->Owner());
  Touch(second, both.legRight->Owner());
  Touch(second, both.legLeft->Owner());
  Step();
  EXPECT_EQ(both.legLeft->hits.size(), 1u);
  EXPECT_TRUE(both.legRight->hits.empty());
  EXPECT_GT(once.body2->Velocity().y, 1.0f);
  // A second throw would add to the speed, so equal speeds prove that the extra touches did
  // nothing.
  EXPECT_FLOAT_EQ(both.body2->Velocity().y, once.body2->Velocity().y);
  EXPECT_EQ(Count(game::kLandMineBlast), 2);  // one a mine
}

TEST_F(LandMine, TheBlastOutlivesTheMineAndRemovesItself) {
  Fighter f = MakeFighter();
  LandMineCollider& mine = PlaceMine();
  Touch(mine, f.legLeft->Owner());
  Step();
  EXPECT_EQ(Count("landmine_L"), 0);
  EXPECT_EQ(Count(game::kLandMineBlast), 1);
  // Long enough for the blast to end its own life; the mine that made it is already gone by then.
  StepSeconds(1.2f);
  EXPECT_EQ(Count(game::kLandMineBlast), 0);
}

// The mine is spent on a loose part just as on a fighter's; having no fighter to throw must not
// stop the hit or the mine's removal.
TEST_F(LandMine, APartWithoutAFighterTakesTheDamageAndIsNotThrown) {
  auto* loose = rt().CreateObject("LoosePart")->Add<FakePart>();
  LandMineCollider& mine = PlaceMine();
  Touch(mine, loose->Owner());
  Step();
  EXPECT_EQ(loose->hits.size(), 1u);
  EXPECT_EQ(Count("landmine_L"), 0);
}

TEST_F(LandMine, ALeftRagdollDroppedOnALeftMineBeforeBattleSetsItOffOnce) {
  AddManagers();
  for (bool left : {true, false}) {
    SCOPED_TRACE(left);
    // The two sides stand 40 units apart, so the first ragdoll, still in the world, stays away
    // from the second mine.
    const float x = left ? -20.0f : 20.0f;
    platform::Object* mine = rt().Instantiate(left ? "landmine_L" : "landmine_R", {x, 0.3f, 0});
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->Layer(), game::kLayerItem);
    // The ragdoll is of the mine's own side and falls from y 3 onto it, so here real contacts set
    // it off, whichever side it belongs to.
    platform::Object* root = rt().Instantiate(left ? "Ragdoll_Xanh_L" : "Ragdoll_Do_R", {x, 3.0f, 0});
    ASSERT_NE(root, nullptr);
    auto* fighter = root->GetInChildren<game::CharacterController>();
    ASSERT_NE(fighter, nullptr);
    // Health is summed over the whole body because which part lands first is not fixed.
    float before = 0;
    for (const auto& part : fighter->body) before += part->Get<game::Blance>()->healthy;
    StepSeconds(2.0f);
    EXPECT_EQ(Count(left ? "landmine_L" : "landmine_R"), 0) << "it went off";
    float after = 0;
    for (const auto& part : fighter->body) after += part->Get<game::Blance>()->healthy;
    EXPECT_LT(after, before) << "the touching part took the hit";
    EXPECT_FALSE(game->isBattle);
  }
}

}  // namespace
}  // namespace machines_test
