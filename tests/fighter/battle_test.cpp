// Battle loop: the facing table, the enemy search standing a fighter still and walking it
// again, swing poses at the bounds of their random ranges, the kick, a throw leaving the
// fighter bare-handed, the dual-gun table, the start on either side, and the restart dropping
// a pending hit-sound reset.
#include <gtest/gtest.h>

#include "battle_scene.h"
#include "equipment/ranged_manager.h"
#include "equipment/stabbing_manager.h"
#include "fighter_scene.h"
#include "platform/physics/box_collider.h"
#include "platform/scene/object.h"

namespace fighter_test {
namespace {

using game::BodyPart;
using game::CharacterController;
using game::FighterKind;

// Fixture with a floor and no managers, so tests call Battle_L, AttackStab and the like directly.
// An enemy comes in two independent halves: Candidate carries the side tag that the facing choice
// looks for, and Wall carries the layer and collider that the casts can hit. A test that needs the
// fighter both to turn and to sight somebody must create both.
class BattleLoop : public FighterTest {
 protected:
  BattleLoop() { MakeFloor(); }

  // A bare stand-in enemy: the other side's fighter tag, `children` child objects, child 1
  // (if any) at `aim`.
  platform::Object* Candidate(bool enemyOfLeft, platform::Vec2 aim, int children = 2) {
    // Has no collider and no controller, so it can turn a fighter but no cast ever hits it.
    platform::Object* root = rt().CreateObject("Enemy");
    root->SetTag(enemyOfLeft ? game::kTagPlayerRight : game::kTagPlayerLeft);
    // `aim` is used only when there are at least two children; with 0 or 1 the candidate has no
    // aim point at all, which the facing cases rely on.
    for (int c = 0; c < children; ++c) {
      platform::Object* child = rt().CreateObject("Part", root);
      if (c == 1) child->GetTransform().SetPosition2D(aim);
    }
    return root;
  }

  // A solid box on the other side's unit layer, level with the fighter's Body3, `dx` units
  // ahead of it (negative: behind, for a Left fighter).
  platform::Object* Wall(const CharacterController& fighter, float dx) {
    platform::Object* wall = rt().CreateObject("Wall");
    wall->SetLayer(fighter.isPlayer_Left ? game::kLayerPlayerRight : game::kLayerPlayerLeft);
    const platform::Vec2 at = fighter.Body3->Position();
    // `dx` is added in world x and is not flipped by side, so for a Right fighter a negative value
    // lies ahead, as in the kick test.
    wall->GetTransform().SetPosition2D({at.x + dx, at.y});
    // The box is 0.4 wide, so its near face is 0.2 closer than `dx`: a wall at 1.5 begins 1.3
    // units from the centre of Body3.
    wall->Add<platform::BoxCollider>(platform::Vec2(0.4f, 3.0f));
    return wall;
  }

  // Reads the commanded angle, not the limb's physical one, so a pose can be checked right after
  // the call that sets it, without a physics step.
  static float Target(CharacterController& f, BodyPart part) { return Part(f, part).targetRotation; }
};

// ---- Facing

struct FacingCase {
  const char* name;
  float firstDx, secondDx;  // aim points relative to Body1 (x); NaN: no such candidate
  int firstChildren;        // children of the first candidate
  bool faceR, haveL, haveR;
  // Position of the chosen candidate in creation order: 0 for the first, 1 for the second.
  int index;                // closestStabbIndex2 afterwards
};

class FacingTable : public BattleLoop, public ::testing::WithParamInterface<FacingCase> {};

TEST_P(FacingTable, TurnsTowardTheNearestCandidate) {
  const FacingCase c = GetParam();
  CharacterController& fighter = Place(FighterKind::Ragdoll, true, {0, 0.02f});
  // Body1 is read after placement because the table's offsets are measured from where it really
  // ends up, not from the root's x of 0.
  const platform::Vec2 body1 = fighter.Body1->Position();
  if (!std::isnan(c.firstDx)) Candidate(true, {body1.x + c.firstDx, body1.y}, c.firstChildren);
  if (!std::isnan(c.secondDx)) Candidate(true, {body1.x + c.secondDx, body1.y});
  // No search can yield -7, so finding it afterwards proves that the index was not written.
  fighter.closestStabbIndex2 = -7;
  fighter.FaceNearestEnemy();
  EXPECT_EQ(fighter.isFaceR, c.faceR);
  EXPECT_EQ(fighter.HaveL, c.haveL);
  EXPECT_EQ(fighter.HaveR, c.haveR);
  EXPECT_EQ(fighter.closestStabbIndex2, c.index);
  // A turn mirrors every body part by the sign of its x scale; the size stays 10, so checking one
  // part would not show that the whole body turned.
  for (const auto& part : fighter.body) EXPECT_FLOAT_EQ(part->GetTransform().LocalScale().x, c.faceR ? 10.0f : -10.0f);
}

// NaN marks an absent candidate because 0 is a real offset, used by equal_x_counts_as_left. It
// never compares equal to itself, hence the isnan checks in the test.
constexpr float kNone = std::numeric_limits<float>::quiet_NaN();
// In nearer_wins the distances are 8 and 3, so the second candidate wins and the fighter faces
// left with index 1. In one_child_is_passed_over the first is only 1 away but has no child 1 to
// aim at; it still takes up index 0, so the winner 9 units off reports 1. At equal distances the
// earlier candidate is kept, whichever side it is on.
INSTANTIATE_TEST_SUITE_P(
    Cases, FacingTable,
    ::testing::Values(FacingCase{"right", 5, kNone, 2, true, false, true, 0},
                      FacingCase{"left", -5, kNone, 2, false, true, false, 0},
                      FacingCase{"equal_x_counts_as_left", 0, kNone, 2, false, true, false, 0},
                      FacingCase{"nearer_wins", 8, -3, 2, false, true, false, 1},
                      FacingCase{"tie_keeps_the_first_right", 4, -4, 2, true, false, true, 0},
                      FacingCase{"tie_keeps_the_first_left", -4, 4, 2, false, true, false, 0},
                      FacingCase{"no_candidate_changes_nothing", kNone, kNone, 2, true, false, false, -7},
                      FacingCase{"one_child_is_passed_over", 1, -9, 1, false, true, false, 1},
                      FacingCase{"childless_alone_changes_nothing", 1, kNone, 0, true, false, false, -7}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Enemy search

TEST_F(BattleLoop, SearchMissStandsStillAndALaterSightingWalksAgain) {
  // isDected reads the opposite way round from what one might expect: it is true while the search
  // finds nobody and the fighter rests, and false once an enemy is in line and it walks.
  CharacterController& fighter = Place(FighterKind::Ragdoll, true, {0, 0.02f});
  fighter.Battle_L();
  StepSeconds(1.0f);
  EXPECT_TRUE(fighter.isDected);
  EXPECT_TRUE(fighter.anim->IsPlaying(game::kRestClip));
  const float standingX = fighter.GetTransform().Position().x;
  StepSeconds(1.0f);
  EXPECT_FLOAT_EQ(fighter.GetTransform().Position().x, standingX) << "stood";

  // An enemy comes into line far ahead: within one search the fighter walks at it.
  Candidate(true, {fighter.Body1->Position().x + 30, fighter.Body1->Position().y});
  // The search cast needs this collider; the candidate above could only decide the facing.
  Wall(fighter, 30.0f);
  // Just long enough for one repeat of the search, so a sighting that took two would fail here.
  StepSeconds(0.35f);
  EXPECT_FALSE(fighter.isDected);
  EXPECT_TRUE(fighter.anim->IsPlaying(game::kWalkRightClip));
  StepSeconds(1.0f);
  EXPECT_GT(fighter.GetTransform().Position().x, standingX + 1.0f) << "walked toward the enemy";
}

TEST_F(BattleLoop, AStartWalksTowardTheFacedEnemyHalfASecondLater) {
  for (bool left : {true, false}) {
    // The two fighters start 20 units either side of the centre, and each one's candidate and wall
    // stand at x = 0, so both must walk inward.
    CharacterController& fighter = Place(FighterKind::Bambo, left, {left ? -20.0f : 20.0f, 0.02f});
    Candidate(left, {0, 3});
    Wall(fighter, left ? 20.0f : -20.0f);
    const float x0 = fighter.GetTransform().Position().x;
    if (left) {
      fighter.Battle_L();
    } else {
      fighter.Battle_R();
    }
    EXPECT_TRUE(fighter.isAttack);
    EXPECT_TRUE(fighter.isBattle);
    StepSeconds(0.4f);
    // Checked at 0.4 s, before the half-second start delay is over; the next check at 1.4 s leaves
    // about 0.9 s of walking.
    EXPECT_FLOAT_EQ(fighter.GetTransform().Position().x, x0) << "not yet";
    StepSeconds(1.0f);
    const float moved = fighter.GetTransform().Position().x - x0;
    EXPECT_GT(left ? moved : -moved, 0.5f) << (left ? "Left" : "Right");
    EXPECT_FALSE(fighter.isDected);
    // The Left fighter stays in the scene during the second pass, so both its timed calls and its
    // routines are stopped here; cancelling one kind leaves the other running.
    fighter.CancelInvoke();
    fighter.StopAllRoutines();
  }
}

TEST_F(BattleLoop, TheOtherSidesStartOnlyEmptiesThatSidesFindBroadcasts) {
  // Must exist before the fighter is placed, since set-up is when the fighter subscribes to the
  // broadcasts counted below.
  auto* manager = rt().CreateObject("Managers")->Add<game::GameManager>();
  CharacterController& fighter = Place(FighterKind::Ragdoll, true, {0, 0.02f});
  EXPECT_TRUE(fighter.IsInvoking());  // the item checks set-up armed
  fighter.Battle_R();
  EXPECT_TRUE(fighter.IsInvoking()) << "other side: timed calls kept";
  EXPECT_FALSE(fighter.isAttack);
  EXPECT_EQ(manager->m_FindStab_R.Count(), 0u);
  // The only fighter is a Left one, yet the Right start has a subscriber: a fighter listens to
  // both starts, and the handler itself has to tell whether the call is for its side.
  EXPECT_EQ(manager->m_StartAction_R.Count(), 1u) << "only a Right fighter spends the Right start";
  EXPECT_EQ(manager->m_FindStab_L.Count(), 1u);
  EXPECT_EQ(manager->m_StartAction_L.Count(), 1u);
  fighter.Battle_L();
  EXPECT_EQ(manager->m_StartAction_L.Count(), 0u);
  EXPECT_EQ(manager->m_FindBomb_L.Count(), 0u);
  EXPECT_FALSE(fighter.IsInvoking(&CharacterController::CheckArmor)) << "own side: the checks were cancelled";
  EXPECT_TRUE(fighter.IsInvoking(&CharacterController::FindEnemyRayCastXanh));
  EXPECT_TRUE(fighter.isAttack);
}

TEST_F(BattleLoop, ARestartDropsAPendingHitSoundReset) {
  CharacterController& fighter = Place(FighterKind::Android, false, {0, 0.02f});
  // Set by hand so that a reset that still ran would be visible as a change to false.
  fighter.isHit = true;
  fighter.HitSoundOn();
  fighter.Battle_R();
  // The wait has to outlast the reset's own delay; with a shorter one the flag would still be true
  // merely because the reset was pending.
  StepSeconds(3.5f);
  EXPECT_TRUE(fighter.isHit);
}

// ---- Swings

// Draws the lowest or the highest value of every range.
int Lowest(int min, int /*max*/) { return min; }
// The upper bound is exclusive, as in an integer range draw, so expected highs sit one below it: a
// range of 40 to 160 gives 159, and one of -160 to -40 gives -41.
int Highest(int /*min*/, int max) { return max - 1; }
// Draws 2 (the kick) for the one-in-five roll, the lowest value otherwise.
int KickRoll(int min, int max) { return (min == 0 && max == 5) ? 2 : min; }

// The four angles are the expected targets: positive when swinging at an enemy on the right,
// negative on the left.
struct SwingCase {
  const char* name;
  bool armed, enemyRight, highest;
  float upHandRight, lowerHandRight, upHandLeft, lowerHandLeft;
};

class SwingTable : public BattleLoop, public ::testing::WithParamInterface<SwingCase> {};

TEST_P(SwingTable, PosesTheArmsAtTheBoundsOfTheirRanges) {
  const SwingCase c = GetParam();
  CharacterController& fighter = Place(FighterKind::Ragdoll, true, {0, 0.02f});
  // Replaces the random draw, making the pose exact. For the one-in-five roll these return 0 or 4,
  // never the 2 that means a kick, so the legs stay out of this table.
  fighter.drawRange = c.highest ? &Highest : &Lowest;
  platform::Object* sword = nullptr;
  if (c.armed) {
    sword = rt().CreateObject("Sword");
    sword->Add<game::StabbingManager>()->itemTypeStabbing = game::ItemTypeStabbing::Sword;
    fighter.stabbing = sword;
    // Both flags are set along with the object because the test bypasses the normal pick-up.
    fighter.isStabbing = fighter.isWeapon = true;
  }
  // The swing poses the arms only when something is within reach on the faced side, so the wall
  // must be on the same side as HaveR or HaveL.
  Wall(fighter, c.enemyRight ? 1.5f : -1.5f);
  fighter.HaveR = c.enemyRight;
  fighter.HaveL = !c.enemyRight;
  fighter.i = c.enemyRight ? 1.0f : -1.0f;
  fighter.isAttack = true;
  fighter.AttackStab();
  EXPECT_FALSE(fighter.isAttack);
  EXPECT_FLOAT_EQ(Target(fighter, BodyPart::UpHandRight), c.upHandRight);
  EXPECT_FLOAT_EQ(Target(fighter, BodyPart::LowerHandRight), c.lowerHandRight);
  EXPECT_FLOAT_EQ(Target(fighter, BodyPart::UpHandLeft), c.upHandLeft);
  EXPECT_FLOAT_EQ(Target(fighter, BodyPart::LowerHandLeft), c.lowerHandLeft);
  EXPECT_TRUE(fighter.IsInvoking(c.enemyRight ? &CharacterController::SwingRecover_ToRight
                                              : &CharacterController::SwingRecover_ToLeft));
}

// On the left the lowest draw is the widest swing (-160) and on the right the narrowest (40). The
// sides are not exact mirrors: the armed lower left arm spans -100 to -61 on the left but 110 to
// 119 on the right.
INSTANTIATE_TEST_SUITE_P(
    Bounds, SwingTable,
    ::testing::Values(SwingCase{"armed_left_low", true, false, false, -160, -160, -80, -100},
                      SwingCase{"armed_left_high", true, false, true, -41, -61, -31, -61},
                      SwingCase{"armed_right_low", true, true, false, 40, 60, 30, 110},
                      SwingCase{"armed_right_high", true, true, true, 159, 159, 69, 119},
                      SwingCase{"bare_left_low", false, false, false, -110, -120, -70, -120},
                      SwingCase{"bare_left_high", false, false, true, -91, -111, -31, -111},
                      SwingCase{"bare_right_low", false, true, false, 90, 110, 30, 110},
                      SwingCase{"bare_right_high", false, true, true, 109, 119, 69, 119}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BattleLoop, WithoutAnEnemyInReachTheSwingPosesNothingButStillRecovers) {
  CharacterController& fighter = Place(FighterKind::Ragdoll, true, {0, 0.02f});
  // With this draw a bare-handed swing to the right would set the arm to 109, so the 0 below can
  // only mean that no pose was made.
  fighter.drawRange = &Highest;
  fighter.HaveR = true;
  fighter.AttackStab();
  EXPECT_FLOAT_EQ(Target(fighter, BodyPart::UpHandRight), 0.0f);
  // The recovery is armed even on a miss, because it is what leads back into the battle loop;
  // without it the fighter would stop after one empty swing.
  EXPECT_TRUE(fighter.IsInvoking(&CharacterController::SwingRecover_ToRight));
}

TEST_F(BattleLoop, TheKickLiftsTheRightLegAndTheRecoveryPutsItDown) {
  CharacterController& fighter = Place(FighterKind::Ragdoll, false, {0, 0.02f});
  fighter.drawRange = &KickRoll;
  Wall(fighter, -1.5f);  // on the Right fighter's left
  fighter.HaveL = true;
  fighter.i = 1.0f;
  fighter.AttackStab();
  EXPECT_FLOAT_EQ(Target(fighter, BodyPart::UpLegRight), -90.0f);
  EXPECT_FLOAT_EQ(Target(fighter, BodyPart::LowerLegRight), -70.0f);
  // The kicking leg is made light for the swing, and the recovery has to make it heavy again,
  // which the checks after the wait confirm.
  EXPECT_FLOAT_EQ(fighter.UpLegRight->Mass(), 0.6f);
  EXPECT_FLOAT_EQ(fighter.LowerLegRight->Mass(), 0.6f);
  EXPECT_FALSE(fighter.anim->Enabled());
  StepSeconds(1.05f);  // speed_Stabbing2
  EXPECT_TRUE(fighter.anim->Enabled());
  EXPECT_FLOAT_EQ(fighter.UpLegRight->Mass(), 8.0f);
  EXPECT_FLOAT_EQ(fighter.LowerLegLeft->Mass(), 6.0f);
  // The recovery's own arm angle is -10, not 0, so a recovered arm differs from one that was never
  // posed.
  EXPECT_FLOAT_EQ(Target(fighter, BodyPart::UpHandRight), -10.0f);
  EXPECT_TRUE(fighter.IsInvoking(&CharacterController::ResumeBattle));
  StepSeconds(1.0f);  // speed_Stabbing: the loop restarts and re-arms the reach cast
  // The full cycle has now run: swing, recovery after about 1 s, ResumeBattle about 1 s later, and
  // the reach cast armed for the next swing.
  EXPECT_TRUE(fighter.IsInvoking(&CharacterController::FindEnemyRayCastDo));
  EXPECT_TRUE(fighter.IsInvoking(&CharacterController::WaitIce));
}

TEST_F(BattleLoop, ARiderNeverKicks) {
  CharacterController& fighter = Place(FighterKind::Ragdoll, true, {0, 0.02f});
  // The roll is forced to the kick and an enemy is in reach, so isPetMounts alone holds it back; a
  // kick would have left the mass at 0.6 and the animation off.
  fighter.drawRange = &KickRoll;
  Wall(fighter, 1.5f);
  fighter.HaveR = true;
  fighter.isPetMounts = true;
  fighter.AttackStab();
  EXPECT_FLOAT_EQ(fighter.UpLegRight->Mass(), 5.0f);  // the template's
  EXPECT_TRUE(fighter.anim->Enabled());
}

// ---- Ranged

struct ThrowCase {
  game::ItemTypeRanged kind;
  bool bareHandedAfter;
};

class ThrowTable : public BattleLoop, public ::testing::WithParamInterface<ThrowCase> {};

TEST_P(ThrowTable, AThrowLeavesTheFighterBareHandedOneSecondLater) {
  const ThrowCase c = GetParam();
  CharacterController& fighter = Place(FighterKind::Ragdoll, true, {0, 0.02f});
  platform::Object* weapon = rt().CreateObject("Weapon");
  auto* item = weapon->Add<game::RangedManager>();
  item->itemTypeRanged = c.kind;
  item->isPicked = true;
  fighter.ranged = weapon;
  fighter.isWeapon = fighter.isRanger = true;
  Candidate(true, {fighter.Body1->Position().x + 10, 3});
  Wall(fighter, 10.0f);  // beyond bare-hand reach, within the ranged reach
  fighter.Battle_L();
  // One step is enough for the reach cast, while walking starts only half a second later, so the
  // throw happens from where the fighter stands.
  Step(1);
  EXPECT_FALSE(fighter.isAttack) << "the ranged reach cast fired";
  // AfterThrow is armed for every kind in the table, guns and bow included; whether the weapon is
  // dropped is settled when it runs.
  EXPECT_TRUE(fighter.IsInvoking(&CharacterController::AfterThrow));
  // Together with the next wait this brackets the one-second delay: still armed at about 0.9 s,
  // settled by about 1.1 s.
  StepSeconds(0.9f);
  EXPECT_TRUE(fighter.isWeapon);
  StepSeconds(0.2f);
  EXPECT_EQ(fighter.isWeapon, !c.bareHandedAfter);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ThrowTable,
                         ::testing::Values(ThrowCase{game::ItemTypeRanged::Stone, true},
                                           ThrowCase{game::ItemTypeRanged::Javalin, true},
                                           ThrowCase{game::ItemTypeRanged::molotov, true},
                                           ThrowCase{game::ItemTypeRanged::Rifle, false},
                                           ThrowCase{game::ItemTypeRanged::Bow, false}));

struct DualCase {
  bool left, haveL, haveR;
  float rightArm, leftArm;
};

class DualGunTable : public BattleLoop, public ::testing::WithParamInterface<DualCase> {};

// Neither a wall nor a candidate is placed: unlike the melee swing, the dual-gun pose needs no
// enemy in reach and follows HaveL and HaveR alone.
TEST_P(DualGunTable, HoldsBothArmsOut) {
  const DualCase c = GetParam();
  CharacterController& fighter = Place(FighterKind::Ragdoll, c.left, {0, 0.02f});
  fighter.isWeapon = fighter.isDouble = true;
  fighter.HaveL = c.haveL;
  fighter.HaveR = c.haveR;
  fighter.isAttack = true;
  fighter.AttackRanged();
  EXPECT_FALSE(fighter.isAttack);
  EXPECT_FLOAT_EQ(Target(fighter, BodyPart::UpHandRight), c.rightArm);
  EXPECT_FLOAT_EQ(Target(fighter, BodyPart::LowerHandRight), c.rightArm);
  EXPECT_FLOAT_EQ(Target(fighter, BodyPart::UpHandLeft), c.leftArm);
  EXPECT_FLOAT_EQ(Target(fighter, BodyPart::LowerHandLeft), c.leftArm);
}

// Do not derive one side from the other: facing left, the right arm goes to -95 on a Left fighter
// but -90 on a Right one, while the left arm is at -85 on both.
INSTANTIATE_TEST_SUITE_P(Sides, DualGunTable,
                         ::testing::Values(DualCase{true, true, false, -95, -85}, DualCase{true, false, true, 95, 85},
                                           DualCase{false, false, true, 95, 85},
                                           DualCase{false, true, false, -90, -85}));

// ---- Walking toward the enemy

struct WalkCase {
  bool left;       // the fighter's side
  bool enemyLeft;  // where the enemy was found
  // Relative to the fighter's side, not to the world: 1 means the enemy is where that side
  // normally looks (right for Left, left for Right), and -1 means it is behind.
  int direction;   // the held gun's direction afterwards
  float probe;     // i afterwards (set up as 1)
};

class WalkTable : public BattleLoop, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(WalkTable, DriftsTowardTheEnemysSide) {
  const WalkCase c = GetParam();
  CharacterController& fighter = Place(FighterKind::Ragdoll, c.left, {0, 0.02f});
  platform::Object* gun = rt().CreateObject("Gun");
  gun->Add<game::RangedManager>()->isPicked = true;
  fighter.ranged = gun;
  // These flags are the only sign of an enemy here; WalkToEnemy trusts the last facing result and
  // does not search again.
  fighter.HaveL = c.enemyLeft;
  fighter.HaveR = !c.enemyLeft;
  fighter.i = 1.0f;
  fighter.WalkToEnemy();
  EXPECT_TRUE(fighter.isAttack) << "a gun holder re-arms its reach cast";
  EXPECT_EQ(gun->Get<game::RangedManager>()->direction, c.direction);
  EXPECT_FLOAT_EQ(fighter.i, c.probe);
  EXPECT_TRUE(fighter.anim->IsPlaying(game::WalkClipFor(c.enemyLeft))) << "the stride of the walk's direction";
  StepSeconds(1.0f);
  // The fighter was placed at x = 0, so its position is also the distance walked.
  const float moved = fighter.GetTransform().Position().x;
  EXPECT_GT(c.enemyLeft ? -moved : moved, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(SidesAndEnemies, WalkTable,
                         ::testing::Values(WalkCase{true, false, 1, 1.0f}, WalkCase{true, true, -1, -1.0f},
                                           WalkCase{false, true, 1, 1.0f}, WalkCase{false, false, -1, -1.0f}));

// ---- Ice and speed

TEST_F(BattleLoop, IceFreezesOnceAndResumesAfterOnePointTwoSeconds) {
  CharacterController& fighter = Place(FighterKind::Ragdoll, true, {0, 0.02f});
  // Starts the loop first so that there is an armed search for the ice to cancel and later bring
  // back.
  fighter.Battle_L();
  fighter.ICE_Attack();
  EXPECT_TRUE(fighter.isIce);
  EXPECT_FALSE(fighter.IsInvoking(&CharacterController::FindEnemyRayCastXanh));
  fighter.ICE_Attack();  // a second hit changes nothing
  StepSeconds(1.25f);
  EXPECT_TRUE(fighter.IsInvoking(&CharacterController::FindEnemyRayCastXanh));
  // The flag outlasts the freeze: at 1.25 s the search is running again but isIce is still set,
  // and it clears by 4.25 s.
  EXPECT_TRUE(fighter.isIce);
  StepSeconds(3.0f);
  EXPECT_FALSE(fighter.isIce);
}

TEST_F(BattleLoop, ChangeSpeedSubtractsFromTheKindsBase) {
  const std::pair<FighterKind, float> bases[] = {
      {FighterKind::Android, 0.34f}, {FighterKind::Bambo, 0.38f}, {FighterKind::Ragdoll, 0.35f}, {FighterKind::Bone, 0.35f}};
  for (const auto& [kind, base] : bases) {
    // The fighters pile up on one spot, which is harmless because only speedAnim is read.
    CharacterController& fighter = Place(kind, true, {0, 0.02f});
    fighter.ChangeSpeed(0.1f);
    // A positive argument lowers the value: Android goes from 0.34 to 0.24.
    EXPECT_FLOAT_EQ(fighter.speedAnim, base - 0.1f);
  }
}

}  // namespace
}  // namespace fighter_test
