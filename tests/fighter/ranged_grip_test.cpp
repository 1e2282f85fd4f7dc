// Taking up ranged weapons: the per-kind table, the shield rule, the two-hand grip's timing
// outside a battle on either side, the one-hand guns' eight joints and their re-grip, and a
// pick-up during a battle.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "battle_scene.h"
#include "equipment/ranged_manager.h"
#include "fighter/armor_sets.h"
#include "fighter/melee_grip.h"
#include "fighter/ranged_grip.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/fixed_joint.h"
#include "platform/physics/rigid_body.h"
#include "ranged/gun_templates.h"

namespace fighter_test {
namespace {

using game::CharacterController;
using game::FighterKind;
using K = game::ItemTypeRanged;
using H = game::RangedGrip::Hold;

// Adds a bare weapon and a joint counter to the battle fixture. The tests judge a grip by how many
// fixed joints tie the weapon to a given hand, and by whether the weapon is active.
class RangedGripTest : public BattleTest {
 protected:
  // A bare ranged item of `kind` lying near the fighter.
  platform::Object* Item(K kind, platform::Vec2 at = {3, 1}) {
    platform::Object* obj = rt().CreateObject("gun");
    obj->GetTransform().SetPosition2D(at);
    obj->Add<platform::RigidBody>();
    obj->Add<platform::BoxCollider>(platform::Vec2(1.0f, 0.3f));
    obj->Add<game::RangedManager>()->itemTypeRanged = kind;
    return obj;
  }
  static int JointsTo(const platform::Object& weapon, const CharacterController::BodyRef& hand) {
    int n = 0;
    // The joints sit on the weapon and point at the hand, so those that lead to the other hand are
    // left out of the count.
    for (auto* joint : weapon.GetAll<platform::FixedJoint>()) n += joint->ConnectedBody() == hand.Get() ? 1 : 0;
    return n;
  }
};

TEST_F(RangedGripTest, EveryKindSetsItsReachGravityAndWalkAndIsHeldItsWay) {
  // What a pick-up of one kind must leave behind: limitX2, gravity and walk are compared with the
  // fighter or the item afterwards, hold and shield with the game's own lookups.
  struct Row {
    K kind;
    H hold;
    float limitX2;
    float gravity;
    float walk;   // Ragdoll's walk-clip speed, < 0: kept
    bool shield;
  };
  // The expected values are written out instead of being read from the game's table, so a change
  // there has to be repeated here. The shield column does not follow from the hold: Bow and Piston
  // are both OneHand, yet only Piston allows a shield.
  const Row rows[] = {
      {K::Cross, H::TwoHands, 25, 0.5f, 0.33f, false},   {K::Bow, H::OneHand, 30, 0.5f, -1, false},
      {K::Flame, H::TwoHands, 15, 0.5f, 0.29f, false},   {K::Javalin, H::OneHand, 30, 0, -1, true},
      {K::Machine, H::TwoHands, 25, 0.5f, 0.31f, false}, {K::Magic, H::TwoHands, 40, 0.5f, -1, false},
      {K::Ninja, H::OneHand, 20, 1, -1, true},           {K::Piston, H::OneHand, 15, 0.5f, -1, true},
      {K::Rifle, H::TwoHands, 20, 0.5f, 0.33f, false},   {K::Rocket, H::TwoHands, 27, 0.5f, 0.3f, false},
      {K::Shotgun, H::TwoHands, 27, 0.5f, 0.33f, false}, {K::Sniper, H::TwoHands, 30, 0.5f, 0.33f, false},
      {K::Sonic, H::TwoHands, 25, 1, 0.33f, false},      {K::Stone, H::OneHand, 20, 1, -1, true},
      {K::Tesla, H::TwoHands, 20, 0.5f, -1, false},      {K::XM25, H::TwoHands, 25, 0.5f, 0.32f, false},
      {K::ShotgunAuto, H::TwoHands, 27, 0.5f, 0.33f, false}, {K::bzk, H::TwoHands, 100, 0.5f, 0.3f, false},
      {K::hatche, H::OneHand, 30, 0, -1, true},          {K::grenade, H::OneHand, 20, 1, -1, true},
      {K::molotov, H::OneHand, 20, 1, -1, true},         {K::revoler, H::OneHand, 15, 0.5f, -1, true},
      {K::M1911, H::DualPistols, 50, 0.5f, 0.33f, false}, {K::M249, H::DualMachineGuns, 50, 0.5f, 0.33f, false},
      {K::bookMagic, H::Book, 10, 0.5f, -1, false},
  };
  // A kind added to the enum's count without a row here fails at once instead of going untested.
  ASSERT_EQ(std::size(rows), static_cast<std::size_t>(game::kItemTypeRangedCount));
  for (const Row& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.kind));
    const game::RangedGrip& grip = game::RangedGripOf(row.kind);
    EXPECT_EQ(grip.hold, row.hold);
    EXPECT_EQ(game::RangedKindAllowsShield(row.kind), row.shield);
    CharacterController& f = PlaceUnit(FighterKind::Ragdoll, true, 0);
    // Must be read before the pick-up, which may change it. Bow has walk -1 and is compared with
    // this value, while Cross must end at 0.33.
    const float walkBefore = f.speedAnim;
    platform::Object* item = Item(row.kind);
    f.Pick_Ranged(item);
    EXPECT_TRUE(f.isWeapon);
    EXPECT_TRUE(f.isRanger);
    EXPECT_FLOAT_EQ(f.limitX2, row.limitX2);
    EXPECT_FLOAT_EQ(item->Get<platform::RigidBody>()->GravityScale(), row.gravity);
    EXPECT_FLOAT_EQ(f.speedAnim, row.walk < 0 ? walkBefore : row.walk);
    EXPECT_TRUE(item->Get<game::RangedManager>()->isPicked);
    // Both dual holds set isDouble, whereas the book has a flag of its own; all three hide the
    // picked item.
    const bool dual = row.hold == H::DualPistols || row.hold == H::DualMachineGuns;
    EXPECT_EQ(f.isDouble, dual);
    EXPECT_EQ(f.isBookMagic, row.hold == H::Book);
    if (dual || row.hold == H::Book) {
      EXPECT_FALSE(item->ActiveSelf()) << "hidden";
    }
    // The next row places its fighter on the same spot, so this one is removed and a step is run
    // first.
    rt().Destroy(&f.Owner());
    Step();
  }
}

TEST_F(RangedGripTest, AShieldBearerRefusesARifleAndTakesAPistol) {
  // One fighter serves all three attempts. The refusals come first because they must leave it
  // unarmed for the pistol at the end.
  CharacterController& f = PlaceUnit(FighterKind::Ragdoll, true, 0);
  f.isShield = true;
  f.Pick_Ranged(Item(K::Rifle));
  EXPECT_FALSE(f.ranged);
  EXPECT_FALSE(f.isRanger);
  EXPECT_FALSE(f.isWeapon);
  f.Pick_Ranged(Item(K::Bow));
  EXPECT_FALSE(f.isRanger) << "a bow is held in one hand but needs the shield's hand";
  platform::Object* pistol = Item(K::Piston);
  f.Pick_Ranged(pistol);
  EXPECT_EQ(f.ranged.Get(), pistol);
  EXPECT_TRUE(f.isWeapon);
}

TEST_F(RangedGripTest, ARiflePickedOutsideABattleIsHiddenThenFixedToBothHandsAndHeldEitherWay) {
  for (bool left : {true, false}) {
    SCOPED_TRACE(left ? "Left facing right" : "Right facing left");
    CharacterController& f = PlaceUnit(FighterKind::Ragdoll, left, left ? -10.0f : 10.0f);
    // The template depends on the side, so each pass picks up the rifle made for its own facing.
    platform::Object* rifle = rt().Instantiate(game::GunTemplateName(K::Rifle, left), {f.Body2->Position().x, 1, 0});
    Step();
    f.Pick_Ranged(rifle);
    EXPECT_FALSE(rifle->ActiveSelf()) << "hidden at the pick-up";
    EXPECT_EQ(rifle->Layer(), game::HeldItemLayer(left));
    EXPECT_EQ(rifle->Parent(), &f.Owner());
    // While hidden the rifle is fully frozen; the constraints are lifted by the time it is shown
    // and jointed to the hands.
    EXPECT_EQ(rifle->Get<platform::RigidBody>()->Constraints(), platform::kFreezeAll);
    // The two waits straddle the 0.1 s delay: 0.05 s after the pick-up the rifle is still hidden,
    // at 0.15 s it must be shown and gripped.
    StepSeconds(0.05f);
    EXPECT_FALSE(rifle->ActiveSelf());
    StepSeconds(0.1f);
    EXPECT_TRUE(rifle->ActiveSelf()) << "shown 0.1 s later";
    EXPECT_EQ(JointsTo(*rifle, f.LowerHandRight), 1);
    EXPECT_EQ(JointsTo(*rifle, f.LowerHandLeft), 1);
    EXPECT_EQ(rifle->Tag(), game::kTagHeldWeapon);
    EXPECT_FALSE(rifle->Get<platform::BoxCollider>()->Enabled()) << "switched off, not a trigger";
    EXPECT_EQ(rifle->Get<platform::RigidBody>()->Constraints(), platform::kConstraintNone);
    // The rifle is flipped through its x scale, which has to agree with the way the fighter faces.
    EXPECT_FLOAT_EQ(rifle->GetTransform().LocalScale().x, f.isFaceR ? 1.0f : -1.0f);
    StepSeconds(2.0f);
    EXPECT_TRUE(rifle->ActiveSelf());
    // The sum catches a lost joint as well as an extra one after two more seconds of simulation.
    EXPECT_EQ(JointsTo(*rifle, f.LowerHandRight) + JointsTo(*rifle, f.LowerHandLeft), 2) << "still in both hands";
    // Joints alone do not show that the rifle is in place, so its horizontal distance from the
    // right hand is limited too.
    const float reach = std::abs(rifle->GetTransform().Position2D().x - f.LowerHandRight->Position().x);
    EXPECT_LT(reach, 2.0f);
  }
}

TEST_F(RangedGripTest, APistolEndsHeldByEightJointsAndARegripLeavesOne) {
  CharacterController& f = PlaceUnit(FighterKind::Ragdoll, true, 0);
  platform::Object* pistol = Item(K::Piston);
  f.Pick_Ranged(pistol);
  // The eight joints are counted only after a short wait, not straight after the pick-up.
  StepSeconds(0.1f);
  EXPECT_EQ(JointsTo(*pistol, f.LowerHandRight), 8);
  EXPECT_EQ(f.joint1->ConnectedBody(), f.LowerHandRight.Get());
  // The re-grip replaces the old joints instead of adding to them: the count goes from eight to
  // one, not to nine.
  f.ResetFace_Weapon();
  StepSeconds(0.1f);
  EXPECT_EQ(JointsTo(*pistol, f.LowerHandRight), 1);
}

TEST_F(RangedGripTest, AGunPickedDuringABattleHangsFrozenUntilTheBattleLoopGripsItAgain) {
  CharacterController& f = PlaceUnit(FighterKind::Ragdoll, true, -10);
  // An opponent 40 units away gives the battle two sides without the fighters meeting during this
  // short test.
  PlaceUnit(FighterKind::Ragdoll, false, 30);
  manager->Btn_Battle();
  // The battle has to be running before the pick-up, since that is what sets this case apart from
  // the rifle test above.
  Step();
  platform::Object* rifle = Item(K::Rifle, {f.Body2->Position().x, 1});
  f.Pick_Ranged(rifle);
  // The fighter counts as armed straight away, although the rifle is neither shown nor held yet.
  EXPECT_TRUE(f.isWeapon);
  // Twice the 0.1 s after which a rifle is gripped outside a battle, so missing joints cannot be
  // put down to checking too early.
  StepSeconds(0.2f);
  EXPECT_EQ(JointsTo(*rifle, f.LowerHandRight), 0) << "the battle start stopped the grip";
  EXPECT_FALSE(rifle->ActiveSelf());
}

}  // namespace
}  // namespace fighter_test
