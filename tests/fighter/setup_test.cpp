// Fighter set-up: facing and mirroring by side, walk-clip speed by kind, gravity, the rest
// pose, the side broadcasts, joining a running battle, standard masses, standing still.
#include <gtest/gtest.h>

#include <cmath>

#include "fighter_scene.h"
#include "sandbox/game_manager.h"

namespace fighter_test {
namespace {

using game::BodyPart;
using game::FighterKind;

// One row of the set-up table. The walk-clip speed goes with the kind alone: both sides of a kind
// share it, as Android does with 0.34.
struct SetupCase {
  FighterKind kind;
  bool left;
  float speedAnim;
};

class SetupTable : public FighterTest, public ::testing::WithParamInterface<SetupCase> {};

TEST_P(SetupTable, FacesItsSideMirrorsRightFightersAndHoldsTheRestPose) {
  const SetupCase c = GetParam();
  game::CharacterController& fighter = Place(c.kind, c.left, {0, 0.05f});
  // A Left fighter faces right and a Right one faces left, so both look toward the enemy half.
  EXPECT_EQ(fighter.isFaceR, c.left);
  EXPECT_EQ(fighter.isPlayer_Left, c.left);
  EXPECT_FLOAT_EQ(fighter.speedAnim, c.speedAnim);
  EXPECT_TRUE(fighter.isBattle);
  EXPECT_FALSE(fighter.isHit);
  EXPECT_FALSE(fighter.isWeapon);
  // An assertion that stops the test, because with an empty body list the loop below would check
  // nothing and still pass.
  ASSERT_EQ(fighter.body.size(), 12u);
  for (const auto& part : fighter.body) {
    // Mirroring is a negative x scale on each part, -10 instead of 10, so code that needs a part's
    // size must not rely on the sign.
    EXPECT_FLOAT_EQ(part->GetTransform().LocalScale().x, c.left ? 10.0f : -10.0f) << part->Name();
    EXPECT_FLOAT_EQ(part->Get<platform::RigidBody>()->GravityScale(), 6.0f) << part->Name();
  }
  ASSERT_TRUE(fighter.anim);
  EXPECT_TRUE(fighter.anim->IsPlaying(game::kRestClip));
  // The rest clip counts as playing but at speed 0, so it holds its pose and never advances.
  EXPECT_FLOAT_EQ(fighter.anim->Speed(game::kRestClip), 0.0f);
  // The walking routines are made but not started: the root stays put.
  EXPECT_TRUE(fighter.Move_L.Valid());
  EXPECT_TRUE(fighter.Move_R.Valid());
  // Only x is compared, so settling downward under gravity does not matter. Thirty steps give a
  // routine that had started by mistake time to move the root.
  const float rootX = fighter.GetTransform().Position().x;
  Step(30);
  EXPECT_FLOAT_EQ(fighter.GetTransform().Position().x, rootX);
}

INSTANTIATE_TEST_SUITE_P(EightTemplates, SetupTable,
                         ::testing::Values(SetupCase{FighterKind::Ragdoll, true, 0.35f},
                                           SetupCase{FighterKind::Ragdoll, false, 0.35f},
                                           SetupCase{FighterKind::Android, true, 0.34f},
                                           SetupCase{FighterKind::Android, false, 0.34f},
                                           SetupCase{FighterKind::Bambo, true, 0.38f},
                                           SetupCase{FighterKind::Bambo, false, 0.38f},
                                           SetupCase{FighterKind::Bone, true, 0.35f},
                                           SetupCase{FighterKind::Bone, false, 0.35f}));

class FighterSetup : public FighterTest {
 protected:
  // Tests call this before placing fighters, so that the manager is already there when a fighter's
  // set-up looks for it.
  game::GameManager& AddGameManager() { return *rt().CreateObject("Managers")->Add<game::GameManager>(); }
};

// One Left and one Right fighter give a count of 2 on each signal, so a fighter listens to both
// sides' broadcasts and not just its own. Subscribing twice would show as more than 2.
TEST_F(FighterSetup, SubscribesToAllSixteenBroadcastsOnce) {
  game::GameManager& manager = AddGameManager();
  Place(FighterKind::Ragdoll, true);
  Place(FighterKind::Bone, false, {5, 0});
  for (const platform::Signal* s :
       {&manager.m_StartAction_L, &manager.m_StartAction_R, &manager.m_FindStab_L, &manager.m_FindStab_R,
        &manager.m_FindGun_L, &manager.m_FindGun_R, &manager.m_FindArmor_L, &manager.m_FindArmor_R,
        &manager.m_FindShile_L, &manager.m_FindShile_R, &manager.m_FindPet_L, &manager.m_FindPet_R,
        &manager.m_FindXmen_L, &manager.m_FindXmen_R, &manager.m_FindBomb_L, &manager.m_FindBomb_R}) {
    EXPECT_EQ(s->Count(), 2u);
  }
}

TEST_F(FighterSetup, AFighterAlreadyBattleReadyDoesNotSubscribe) {
  game::GameManager& manager = AddGameManager();
  // Instantiated by hand instead of through Place, so that isBattle can be set before the step in
  // which set-up reads it.
  platform::Object* root = rt().Instantiate("Android_Xanh_L", {0, 0, 0});
  root->Get<game::CharacterController>()->isBattle = true;
  Step(1);
  EXPECT_EQ(manager.m_StartAction_L.Count(), 0u);
  EXPECT_EQ(manager.m_FindBomb_R.Count(), 0u);
  EXPECT_TRUE(root->Get<game::CharacterController>()->isFaceR);
}

TEST_F(FighterSetup, PlacedDuringABattleJoinsItsSidesBattle) {
  game::GameManager& manager = AddGameManager();
  // The flag is raised before the fighter exists, so its own set-up has to notice the running
  // battle; no broadcast is sent afterwards.
  manager.isBattle = true;
  Place(FighterKind::Bambo, false);
  // The Right battle start ran at once: it emptied the Right start and find broadcasts.
  EXPECT_EQ(manager.m_StartAction_R.Count(), 0u);
  EXPECT_EQ(manager.m_FindStab_R.Count(), 0u);
  EXPECT_EQ(manager.m_FindBomb_R.Count(), 0u);
  // The Left signals still hold this Right fighter, which shows that it subscribed to both sides
  // and that its battle start cleared only the Right lists.
  EXPECT_EQ(manager.m_StartAction_L.Count(), 1u);
  EXPECT_EQ(manager.m_FindStab_L.Count(), 1u);
}

// No manager is created here: facing and the isBattle flag must be set without one.
TEST_F(FighterSetup, WithoutAGameManagerSetUpStillRuns) {
  game::CharacterController& fighter = Place(FighterKind::Ragdoll, false);
  EXPECT_FALSE(fighter.isFaceR);
  EXPECT_TRUE(fighter.isBattle);
}

// Expected masses for one kind; upperArm and lowerArm each stand for both the left and the right
// arm.
struct MassCase {
  FighterKind kind;
  float head, upperArm, lowerArm, body1, body2;
};

class ResetVatLyTable : public FighterTest, public ::testing::WithParamInterface<MassCase> {};

TEST_P(ResetVatLyTable, SetsTheStandardMassesAndLeavesBody3AndLegs) {
  const MassCase c = GetParam();
  game::CharacterController& fighter = Place(c.kind, true);
  // 99 appears nowhere in the table, so a reset that skips a part it should set is caught, and a
  // part it should leave alone can be recognised by still weighing 99.
  for (const auto& part : fighter.body) part->Get<platform::RigidBody>()->SetMass(99.0f);
  fighter.ResetVatLy();
  EXPECT_FLOAT_EQ(fighter.Head->Mass(), c.head);
  EXPECT_FLOAT_EQ(fighter.UpHandLeft->Mass(), c.upperArm);
  EXPECT_FLOAT_EQ(fighter.UpHandRight->Mass(), c.upperArm);
  EXPECT_FLOAT_EQ(fighter.LowerHandLeft->Mass(), c.lowerArm);
  EXPECT_FLOAT_EQ(fighter.LowerHandRight->Mass(), c.lowerArm);
  EXPECT_FLOAT_EQ(fighter.Body1->Mass(), c.body1);
  EXPECT_FLOAT_EQ(fighter.Body2->Mass(), c.body2);
  EXPECT_FLOAT_EQ(fighter.Body3->Mass(), 99.0f);
  EXPECT_FLOAT_EQ(fighter.UpLegLeft->Mass(), 99.0f);
  EXPECT_FLOAT_EQ(fighter.LowerLegRight->Mass(), 99.0f);
}

INSTANTIATE_TEST_SUITE_P(ByKind, ResetVatLyTable,
                         ::testing::Values(MassCase{FighterKind::Ragdoll, 4, 3, 2, 10, 15},
                                           MassCase{FighterKind::Bone, 4, 3, 2, 10, 15},
                                           MassCase{FighterKind::Bambo, 2, 3, 2, 6, 7},
                                           MassCase{FighterKind::Android, 14, 17, 14, 35, 52}));

class StandingTable : public FighterTest, public ::testing::WithParamInterface<FighterKind> {};

// The two fighters stand one after the other at x -6 and 6. The first is not removed, so it shares
// the scene with the second.
TEST_P(StandingTable, StandsUprightOnAFloorForTenSecondsWithoutSlidingOrSinking) {
  MakeFloor();
  for (bool left : {true, false}) {
    const float x = left ? -6.0f : 6.0f;
    game::CharacterController& fighter = Place(GetParam(), left, {x, 0.02f});
    // The torso is followed as well as the root, because a root that stays put does not prove that
    // the physics parts did.
    const float torsoX = fighter.Body2->Position().x;
    StepSeconds(10.0f);
    EXPECT_NEAR(fighter.GetTransform().Position().x, x, 0.05f);
    EXPECT_NEAR(fighter.Body2->Position().x, torsoX, 0.05f) << "slid";
    // The remainder brings the angle into -180 to 180, so a rotation of 359.5 is read as a tilt of
    // -0.5 and passes.
    EXPECT_NEAR(std::remainder(fighter.Body2->Rotation(), 360.0f), 0.0f, 1.0f) << "tilted";
    EXPECT_GT(fighter.Head->Position().y, fighter.Body3->Position().y + 2.0f) << "fell";
    for (const auto* leg : {&fighter.LowerLegLeft, &fighter.LowerLegRight}) {
      const auto* box = (*leg)->Owner().Get<platform::BoxCollider>();
      // The bottom edge of the leg's box in world units: the collider is given in local units and
      // the parts are scaled by 10. With an offset of 0 and a height of 0.2, for example, the sole
      // lies 1 unit below the part's position. The leg's rotation is ignored, which holds only
      // while it stands upright.
      const float sole = (*leg)->Position().y + (box->Offset().y - box->Size().y * 0.5f) * 10.0f;
      EXPECT_GT(sole, -0.05f) << "sank";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(FourKinds, StandingTable, ::testing::ValuesIn(kKinds));

TEST_F(FighterSetup, EveryCatalogueFighterIsARegisteredTemplate) {
  for (FighterKind kind : kKinds) {
    for (bool left : {true, false}) EXPECT_TRUE(rt().HasTemplate(game::FighterTemplateName(kind, left)));
  }
  // Spells out one name in full, so that a change in the naming scheme fails here even if the
  // templates were renamed along with it.
  EXPECT_EQ(game::FighterTemplateName(FighterKind::Bambo, false), "Bambo_Do_R");
  // One skin holds the sprites of both sides, _L from the left sheet and _R from the right one,
  // with the piece named after the '#'.
  const game::Data_Magic skin = game::FighterSkin(FighterKind::Bone);
  EXPECT_EQ(skin.data.Head_L, "sprites/fighters/bone_left.xpm#Head");
  EXPECT_EQ(skin.data.LegRight_R, "sprites/fighters/bone_right.xpm#LegRight");
}

}  // namespace
}  // namespace fighter_test
