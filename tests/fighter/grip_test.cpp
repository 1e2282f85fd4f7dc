// Taking up melee weapons, special heads and bombs: the per-kind table, the grip's timing,
// a pick-up during a battle, and where worn pieces sit by side and by facing.
#include <gtest/gtest.h>

#include <string>

#include "battle_scene.h"
#include "equipment/bomb_manager.h"
#include "equipment/melee_templates.h"
#include "equipment/stabbing_manager.h"
#include "equipment/xmen_manager.h"
#include "fighter/head_offsets.h"
#include "fighter/melee_grip.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/fixed_joint.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"
#include "platform/render/sprite_renderer.h"

namespace fighter_test {
namespace {

using game::CharacterController;
using game::FighterKind;
using K = game::ItemTypeStabbing;

// Weapon only places an item and never hands it over. Each test calls the Pick_ method itself, so
// it can read the fighter's and the item's state just before the pick and compare it afterwards.
class GripTest : public BattleTest {
 protected:
  // A placed weapon of `kind` near the fighter (Point_2 has no template: a bare one).
  platform::Object* Weapon(K kind, bool left, platform::Vec2 at = {3, 1}) {
    // An empty template name marks a kind that cannot be instantiated. The fallback below then
    // builds an object with a body, a box and a StabbingManager, which are the parts the table
    // test and Pick_Stabbing work with.
    const std::string name = game::MeleeTemplateName(kind, left);
    if (!name.empty()) return rt().Instantiate(name, {at.x, at.y, 0});
    platform::Object* obj = rt().CreateObject("point");
    obj->GetTransform().SetPosition2D(at);
    obj->Add<platform::RigidBody>();
    obj->Add<platform::BoxCollider>(platform::Vec2(0.2f, 0.2f));
    // A bare object carries its kind only in this field, so it has to be set before the object is
    // passed to Pick_Stabbing.
    obj->Add<game::StabbingManager>()->itemTypeStabbing = kind;
    return obj;
  }

  // The search starts at the given part's own object, so a piece hung on another part gives null.
  // Tests use that null as proof that a hand or the head carries nothing.
  static platform::Object* ChildNamed(const CharacterController::BodyRef& part, const std::string& name) {
    return part->Owner().FindChild(name);
  }
};

// ---- The table of the 25 kinds

TEST_F(GripTest, EveryKindSetsItsRowAndHoldsTheWeaponItsWay) {
  // None leaves the item lying in the scene. One fixes it by joint1 to the right forearm, and Two
  // adds joint2 to the left one. Pieces hides the item and shows child pieces on the forearms
  // instead.
  enum Hold { None, One, Two, Pieces };
  // A negative number means the pick must leave that value alone, so the check compares with what
  // was read before the pick. This works because no expected value in the table is negative.
  struct Row {
    K kind;
    Hold hold;
    float gravity;    // < 0: kept
    float armMass;    // < 0: kept
    float limitX1;    // < 0: kept
    float swing;      // < 0: kept
    float walk;       // Ragdoll's walk-clip speed, < 0: kept
    bool mirrored;    // local scale by facing
    bool flipped;     // Euler (180, 0, z)
    bool solid;       // collider stays solid
    const char* rightPiece;  // hand piece in LowerHandRight
    const char* leftPiece;   // hand piece in LowerHandLeft
  };
  // Cerberus as an example: gravity becomes 0.5, both right arm masses stay as they were (-1),
  // limitX1 becomes 13, the swing 1.6 and the walk 0.3, and the box stays solid in the hand.
  const Row rows[] = {
      {K::Point_2, None, -1, -1, -1, -1, -1, false, false, true, nullptr, nullptr},
      {K::Woonden, One, 1, 0.8f, 7, 0.9f, 0.33f, false, false, false, nullptr, nullptr},
      {K::Arbiter, One, -1, 0.9f, 10, 2.35f, 0.33f, true, true, false, nullptr, nullptr},
      {K::Axe, One, 1, 0.8f, 7, 1.65f, 0.32f, true, false, false, nullptr, nullptr},
      {K::Cerberus, One, 0.5f, -1, 13, 1.6f, 0.3f, false, false, true, nullptr, nullptr},
      {K::ChainSword, One, 1, 0.8f, 7, 0.9f, 0.34f, false, false, true, nullptr, nullptr},
      {K::ChainSaw, Two, 1, 0.8f, 6, 2.1f, 0.29f, true, false, false, nullptr, nullptr},
      {K::Hammer, One, 1, 0.8f, 8, 2, 0.33f, false, false, false, nullptr, nullptr},
      {K::Knife, One, 1, 0.8f, 3, 0.6f, 0.35f, true, false, false, nullptr, nullptr},
      {K::LightBlue, One, 1, 0.8f, 7, 1.25f, 0.34f, false, false, false, nullptr, nullptr},
      {K::LightRed, One, 1, 0.8f, 7, 1.25f, 0.34f, false, false, false, nullptr, nullptr},
      {K::Mace, One, 1, -1, 8, 1.8f, 0.33f, false, false, false, nullptr, nullptr},
      {K::Pike, One, 1, 0.8f, 7, 1.35f, 0.32f, false, false, false, nullptr, nullptr},
      {K::PowerPan, One, 1, 0.8f, 7, 1.1f, 0.32f, false, false, false, nullptr, nullptr},
      {K::Scissor, One, 1, 0.8f, 4, 1.5f, 0.35f, false, false, false, nullptr, nullptr},
      {K::Shovel, One, 1, 0.8f, 7, 1.35f, 0.33f, false, false, false, nullptr, nullptr},
      {K::Stormbreaker, One, 1, 0.8f, 8, 1.95f, 0.3f, true, true, false, nullptr, nullptr},
      {K::Sword, One, 1, 0.8f, 7, 1, 0.35f, true, false, false, nullptr, nullptr},
      {K::Dual_Sword, Pieces, 1, 0.8f, 7, 1, 0.35f, false, false, true, "stab_Woon", "stab_Woon"},
      {K::Ruyi, Pieces, 1, 0.8f, 7, 1, 0.35f, false, false, true, "stab_arbiter", nullptr},
      {K::Pollase, One, 1, 0.8f, 7, 1.65f, 0.32f, true, false, false, nullptr, nullptr},
      {K::ICE, One, 1, 0.8f, 7, 1.65f, 0.32f, false, false, false, nullptr, nullptr},
      {K::Pollase2, One, 1, 0.8f, 7, 1.65f, 0.32f, true, false, false, nullptr, nullptr},
      {K::Yamato, One, 1, 0.8f, 7, 1.65f, 0.32f, true, false, false, nullptr, nullptr},
      {K::Blade, Pieces, 1, 0.8f, 7, 1, 0.35f, false, false, true, "stab_blade_R", "stab_blade_L"},
  };
  // If the count of kinds grows without a new row here, the test stops at once instead of leaving
  // the new kind unchecked.
  ASSERT_EQ(std::size(rows), static_cast<std::size_t>(game::kItemTypeStabbingCount));
  for (const Row& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.kind));
    for (bool left : {true, false}) {
      SCOPED_TRACE(left ? "Left" : "Right");
      // Every row and side gets a fresh fighter. A reused one would still carry the last weapon's
      // masses and speeds, and the "kept" rows would compare against those.
      CharacterController& f = PlaceUnit(FighterKind::Ragdoll, left, left ? -20.0f : 20.0f);
      // The item starts ten units further out than the fighter, so the explicit call below does
      // the picking and not a chance touch.
      platform::Object* item = Weapon(row.kind, left, {left ? -30.0f : 30.0f, 2.0f});
      ASSERT_NE(item, nullptr);
      auto* rb = item->Get<platform::RigidBody>();
      // These values must be read before Pick_Stabbing, because the rows with -1 are checked
      // against them.
      const float gravityBefore = rb->GravityScale();
      const float upBefore = f.UpHandRight->Mass();
      const float lowBefore = f.LowerHandRight->Mass();
      const float reachBefore = f.limitX1, swingBefore = f.speed_Stabbing, walkBefore = f.speedAnim;
      f.Pick_Stabbing(item);
      // No frame runs between the pick and these checks, so the flags and the row's numbers have
      // to be set inside the call itself. Only the joints and the hand pieces are given time.
      EXPECT_TRUE(f.isWeapon);
      EXPECT_TRUE(f.isStabbing);
      EXPECT_EQ(f.stabbing.Get(), item);
      EXPECT_TRUE(item->Get<game::StabbingManager>()->isPicked);
      EXPECT_FLOAT_EQ(rb->GravityScale(), row.gravity < 0 ? gravityBefore : row.gravity);
      EXPECT_FLOAT_EQ(f.UpHandRight->Mass(), row.armMass < 0 ? upBefore : row.armMass);
      EXPECT_FLOAT_EQ(f.LowerHandRight->Mass(), row.armMass < 0 ? lowBefore : row.armMass);
      EXPECT_FLOAT_EQ(f.limitX1, row.limitX1 < 0 ? reachBefore : row.limitX1);
      EXPECT_FLOAT_EQ(f.speed_Stabbing, row.swing < 0 ? swingBefore : row.swing);
      EXPECT_FLOAT_EQ(f.speedAnim, row.walk < 0 ? walkBefore : row.walk);
      // 0.3 s is longer than both the one-hand step of 0.01 s and the two-hand step of 0.1 s, so
      // one wait serves every kind of hold.
      StepSeconds(0.3f);
      const bool faceR = f.isFaceR;
      switch (row.hold) {
        case None:
          // Even with no grip the fighter counts as armed: isWeapon, isStabbing and the stabbing
          // reference were all checked above, while the item keeps no parent and stays visible.
          EXPECT_EQ(item->Parent(), nullptr) << "the item lies where it was";
          EXPECT_TRUE(item->ActiveSelf());
          break;
        case One:
        case Two: {
          EXPECT_EQ(item->Parent(), &f.Owner());
          EXPECT_EQ(item->Layer(), game::HeldWeaponLayer(left));
          EXPECT_TRUE(item->ActiveSelf());
          ASSERT_TRUE(f.joint1);
          EXPECT_EQ(f.joint1->ConnectedBody(), f.LowerHandRight.Get());
          if (row.hold == Two) {
            ASSERT_TRUE(f.joint2);
            EXPECT_EQ(f.joint2->ConnectedBody(), f.LowerHandLeft.Get());
          }
          if (row.mirrored) {
            EXPECT_FLOAT_EQ(item->GetTransform().LocalScale().x, faceR ? 1.0f : -1.0f);
          }
          // Arbiter and Stormbreaker have this flag, and both are mirrored too, so for them the x
          // scale and the half turn about x must hold together.
          if (row.flipped) {
            EXPECT_NEAR(item->GetTransform().LocalEuler().x, 180.0f, 0.01f);
          }
          break;
        }
        case Pieces:
          EXPECT_FALSE(item->ActiveSelf()) << "the picked object is hidden";
          EXPECT_NE(ChildNamed(f.LowerHandRight, row.rightPiece), nullptr);
          // Ruyi has a right piece only. Its left hand is searched for the right piece's name,
          // "stab_arbiter", to show that the piece was not put in both hands.
          if (row.leftPiece) {
            EXPECT_NE(ChildNamed(f.LowerHandLeft, row.leftPiece), nullptr);
          } else {
            EXPECT_EQ(ChildNamed(f.LowerHandLeft, row.rightPiece), nullptr) << "no piece in the left hand";
          }
          break;
      }
      // The solid column counts only for joint-held weapons. Among these Cerberus and ChainSword
      // stay solid, and the rest become triggers once fixed.
      if (row.hold == One || row.hold == Two) {
        EXPECT_EQ(item->Get<platform::BoxCollider>()->IsTrigger(), !row.solid);
      }
      // The item needs its own Destroy because a None weapon never became a child of the fighter.
      // The extra frame lets the removal finish before the next pair is placed at the same spot.
      rt().Destroy(&f.Owner());
      rt().Destroy(item);
      Step(1);
    }
  }
}

// The walk speeds of the other body kinds come from the same rows.
TEST_F(GripTest, WalkSpeedFollowsTheBodyKind) {
  struct Case {
    FighterKind kind;
    float sword, chainSaw;
  };
  for (const Case& c : {Case{FighterKind::Android, 0.34f, 0.28f}, Case{FighterKind::Bambo, 0.38f, 0.32f},
                        Case{FighterKind::Bone, 0.35f, 0.29f}}) {
    // One light and one heavy weapon are enough to show the pattern: for each body kind here the
    // chainsaw walk is 0.06 slower than the sword walk, as with Ragdoll's 0.35 and 0.29.
    for (K kind : {K::Sword, K::ChainSaw}) {
      CharacterController& f = PlaceUnit(c.kind, true, -20);
      f.Pick_Stabbing(Weapon(kind, true, {-25, 2}));
      EXPECT_FLOAT_EQ(f.speedAnim, kind == K::Sword ? c.sword : c.chainSaw);
      rt().Destroy(&f.Owner());
      Step(1);
    }
  }
}

// ---- Grip timing

TEST_F(GripTest, OneHandGripPlacesAtOnceAndFixesOneStepLater) {
  for (bool left : {true, false}) {
    SCOPED_TRACE(left ? "Left, facing right" : "Right, facing left");
    CharacterController& f = PlaceUnit(FighterKind::Ragdoll, left, left ? -10.0f : 10.0f);
    platform::Object* sword = Weapon(K::Sword, left, {left ? -16.0f : 16.0f, 3.0f});
    Step(1);
    f.Pick_Stabbing(sword);
    // Placed on the grip point, not fixed yet.
    EXPECT_NEAR(sword->GetTransform().Position().x, f.pointStabb_1->GetTransform().Position().x, 1e-3);
    EXPECT_NEAR(sword->GetTransform().Position().y, f.pointStabb_1->GetTransform().Position().y, 1e-3);
    // Straight after the call the sword is already in place, but joint1 is still empty and the box
    // is still solid. Both change in the later attach step, not in Pick_Stabbing.
    EXPECT_FALSE(f.joint1);
    EXPECT_FALSE(sword->Get<platform::BoxCollider>()->IsTrigger());
    // The next frame is past the 0.01 s step: fixed to the right lower hand.
    Step(1);
    ASSERT_TRUE(f.joint1);
    EXPECT_EQ(f.joint1->ConnectedBody(), f.LowerHandRight.Get());
    // With automatic configuration off, the anchor on the hand is the one the grip sets, not one
    // worked out from where the two bodies happen to be.
    EXPECT_FALSE(f.joint1->AutoConfigureConnectedAnchor());
    EXPECT_FLOAT_EQ(sword->GetTransform().LocalScale().x, left ? 1.0f : -1.0f);
    EXPECT_TRUE(sword->Get<platform::BoxCollider>()->IsTrigger());
    // Standing still outside battle.
    const float x = f.Owner().GetTransform().Position().x;
    // Half a second of physics with the joint in place shows that the held sword does not drag or
    // push its owner more than 0.05 units sideways.
    StepSeconds(0.5f);
    EXPECT_NEAR(f.Owner().GetTransform().Position().x, x, 0.05f);
    rt().Destroy(&f.Owner());
    Step(1);
  }
}

TEST_F(GripTest, TwoHandGripHidesTheSawUntilItIsFixedToBothHands) {
  CharacterController& f = PlaceUnit(FighterKind::Ragdoll, true, -10);
  platform::Object* saw = Weapon(K::ChainSaw, true, {-16, 3});
  Step(1);
  f.Pick_Stabbing(saw);
  EXPECT_FALSE(saw->ActiveSelf());
  // The two waits enclose the 0.1 s step: at 0.05 s the saw must still be hidden without joint2,
  // and at 0.15 s it must be visible with both joints made.
  StepSeconds(0.05f);
  EXPECT_FALSE(saw->ActiveSelf()) << "still hidden within the 0.1 s step";
  EXPECT_FALSE(f.joint2);
  StepSeconds(0.1f);
  EXPECT_TRUE(saw->ActiveSelf());
  ASSERT_TRUE(f.joint1);
  ASSERT_TRUE(f.joint2);
  EXPECT_EQ(f.joint1->ConnectedBody(), f.LowerHandRight.Get());
  EXPECT_EQ(f.joint2->ConnectedBody(), f.LowerHandLeft.Get());
  EXPECT_EQ(saw->Tag(), game::kTagHeldWeapon);
}

TEST_F(GripTest, ATurnTakesTheWeaponOffTheHandsAndGripsItAgain) {
  CharacterController& f = PlaceUnit(FighterKind::Ragdoll, true, -10);
  platform::Object* sword = Weapon(K::Sword, true, {-16, 3});
  Step(1);
  f.Pick_Stabbing(sword);
  Step(2);
  // The joints are counted on the sword itself. Looking at joint1 alone would miss an old joint
  // left behind after the turn, since that field refers to one joint only.
  ASSERT_EQ(sword->GetAll<platform::FixedJoint>().size(), 1u);
  // The argument of FaceCharacter means "face left", so true turns this left-side fighter away
  // from its usual right-facing stance.
  f.FaceCharacter(true);  // now faces left
  Step(3);
  EXPECT_EQ(sword->GetAll<platform::FixedJoint>().size(), 1u) << "the old joint went, a new one holds it";
  EXPECT_FLOAT_EQ(sword->GetTransform().LocalScale().x, -1.0f);
}

// ---- A pick-up during a battle

TEST_F(GripTest, PickUpDuringBattleRestartsTheLoopAndLeavesTheWeaponUnfixed) {
  CharacterController& left = PlaceUnit(FighterKind::Ragdoll, true, -12);
  PlaceUnit(FighterKind::Ragdoll, false, 12);
  manager->Btn_Battle();
  Step(2);
  ASSERT_TRUE(manager->isBattle);
  platform::Object* sword = Weapon(K::Sword, true, {-14, 3});
  Step(1);
  // The subscriber count is kept so that the check after the pick can show that restarting the
  // loop does not leave a second subscription on the start broadcast.
  const int startsBefore = static_cast<int>(manager->m_StartAction_L.Count());
  left.Pick_Stabbing(sword);
  EXPECT_TRUE(left.isWeapon);
  EXPECT_EQ(sword->Parent(), &left.Owner());
  EXPECT_EQ(sword->Layer(), game::HeldWeaponLayer(true));
  EXPECT_FLOAT_EQ(left.limitX1, 7.0f);
  EXPECT_FALSE(left.joint1) << "the restart stopped the grip before its attach step";
  EXPECT_LE(static_cast<int>(manager->m_StartAction_L.Count()), startsBefore);
  Step(1);
  // Until a turn re-grips it, the weapon stays loose.
  if (!left.joint1) {
    // Calling ResetFace_Weapon directly stands for the turn, so the test need not wait for the
    // battle to cause one. Two frames then cover the delay before the attach step.
    left.ResetFace_Weapon();
    Step(2);
    EXPECT_TRUE(left.joint1);
  }
}

// ---- Heads and bombs

TEST_F(GripTest, HeadPiecesSitByKindAndSideWhateverTheFacing) {
  struct Case {
    const char* item;     // without side suffix
    const char* piece;
    float dx, dy;         // for the Left side; the camera's x flips on the Right side
    bool flipsBySide;
  };
  const Case cases[] = {
      {"xmenBlast", "Xmen_Head", 0.0f, 0.1f, false},
      {"camera", "Camera_Head", 0.5f, 0.5f, true},
      {"speakerBlast", "Speaker_Head", 0.0f, 0.8f, false},
  };
  for (const Case& c : cases) {
    for (bool left : {true, false}) {
      for (bool turned : {false, true}) {
        SCOPED_TRACE(std::string(c.item) + (left ? " Left" : " Right") + (turned ? " turned" : ""));
        CharacterController& f = PlaceUnit(FighterKind::Ragdoll, left, left ? -20.0f : 20.0f);
        // A left-side fighter normally faces right and a right-side one left, so passing the side
        // itself as "face left" turns either of them away from home.
        if (turned) f.FaceCharacter(left);  // faces away from home
        platform::Object* item = rt().Instantiate(std::string(c.item) + (left ? "_L" : "_R"), {0, 20, 0});
        ASSERT_NE(item, nullptr);
        Step(1);
        // The head is read after the frame and just before the pick. With no frame in between,
        // physics cannot move it, and the tolerance of 0.001 holds.
        const platform::Vec3 head = f.Head->Owner().GetTransform().Position();
        // The placed item is destroyed by the pick, so its raw pointer must not be used after the
        // next frame. The Ref turns false instead and can be tested.
        const platform::Ref<platform::Object> itemRef(item);
        f.Pick_Xmen(item);
        EXPECT_TRUE(f.isXmen);
        // The item still exists right after the call, which is why isPicked is checked before the
        // next Step.
        EXPECT_TRUE(item->Get<game::XMenManager>()->isPicked);
        const std::string pieceName = std::string(c.piece) + (left ? "_L" : "_R");
        platform::Object* piece = ChildNamed(f.Head, pieceName);
        ASSERT_NE(piece, nullptr);
        // Only the camera changes with the side: it sits at +0.5 on a Left fighter and at -0.5 on
        // a Right one. A turned fighter keeps the same offset.
        const float dx = c.flipsBySide && !left ? -c.dx : c.dx;
        EXPECT_NEAR(piece->GetTransform().Position().x, head.x + dx, 1e-3);
        EXPECT_NEAR(piece->GetTransform().Position().y, head.y + c.dy, 1e-3);
        // LossyScale includes the parents' scales, so this checks how the piece finally looks,
        // whether the mirroring was done on the piece or above it.
        EXPECT_GT(piece->GetTransform().LossyScale().x * (f.isFaceR ? 1.0f : -1.0f), 0.0f) << "mirrored by the facing";
        Step(1);
        EXPECT_FALSE(itemRef) << "the placed item is gone";
        rt().Destroy(&f.Owner());
        Step(1);
      }
    }
  }
}

TEST_F(GripTest, ASecondHeadIsIgnoredButABombIsStillTaken) {
  CharacterController& f = PlaceUnit(FighterKind::Ragdoll, true, -10);
  f.Pick_Xmen(rt().Instantiate("xmenBlast_L", {0, 20, 0}));
  platform::Object* second = rt().Instantiate("camera_L", {5, 20, 0});
  Step(1);
  f.Pick_Xmen(second);
  EXPECT_FALSE(second->Get<game::XMenManager>()->isPicked);
  EXPECT_EQ(ChildNamed(f.Head, "Camera_Head_L"), nullptr);
  // The bomb has its own flag and hangs on Body2, so an occupied head does not block it.
  f.Pick_Bomb(rt().Instantiate("bomb_L", {-5, 20, 0}));
  EXPECT_TRUE(f.isBomb);
  EXPECT_NE(ChildNamed(f.Body2, "bomb_Body_L"), nullptr);
}

TEST_F(GripTest, BombBodySitsTowardTheFacing) {
  for (bool left : {true, false}) {
    for (bool faceRight : {true, false}) {
      SCOPED_TRACE(std::string(left ? "Left" : "Right") + (faceRight ? " facing right" : " facing left"));
      CharacterController& f = PlaceUnit(FighterKind::Ragdoll, left, left ? -20.0f : 20.0f);
      // The facing is set explicitly for every side, which gives all four pairs and shows that the
      // bomb's offset depends on the facing and not on the side.
      f.FaceCharacter(!faceRight);
      platform::Object* item = rt().Instantiate(left ? "bomb_L" : "bomb_R", {0, 20, 0});
      Step(1);
      const platform::Vec3 body = f.Body2->Owner().GetTransform().Position();
      f.Pick_Bomb(item);
      EXPECT_TRUE(item->Get<game::BombManager>()->isPicked);
      platform::Object* piece = ChildNamed(f.Body2, left ? "bomb_Body_L" : "bomb_Body_R");
      ASSERT_NE(piece, nullptr);
      EXPECT_NEAR(piece->GetTransform().Position().x, body.x + (faceRight ? 0.3f : -0.3f), 1e-3);
      EXPECT_NEAR(piece->GetTransform().Position().y, body.y, 1e-3);
      EXPECT_GT(piece->GetTransform().LossyScale().x * (faceRight ? 1.0f : -1.0f), 0.0f);
      // This ties the helper to the place measured above: BombBodyOffset must give the same 0.3
      // toward the facing that the worn piece really has.
      EXPECT_EQ(game::BombBodyOffset(faceRight).x, faceRight ? 0.3f : -0.3f);
      rt().Destroy(&f.Owner());
      Step(1);
    }
  }
}

}  // namespace
}  // namespace fighter_test
