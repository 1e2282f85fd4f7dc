// The fighter's battle loop: the start of each side, the facing step, the enemy search every
// 0.3 s, the reach cast every frame, swings with their poses, the lurch and the kick, the
// recovery and restart, the ranged attack and the follow-through of a throw, the ice freeze,
// the walk toward the enemy and the battle sounds.
//
// The loop never deals damage itself: a swing only poses the arms (and sometimes the legs)
// toward the enemy; the contact of a forearm or shin with the enemy's body, the held weapon
// and the projectiles do the hurting.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <initializer_list>

#include "core/audio_manager.h"
#include "core/item_types.h"
#include "core/layers.h"
#include "equipment/dual_sword.h"
#include "equipment/ranged_manager.h"
#include "equipment/stabbing_manager.h"
#include "fighter/blance.h"
#include "fighter/body_tuning.h"
#include "fighter/character_controller.h"
#include "fighter/part_pose.h"
#include "platform/math.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/physics_world.h"
#include "platform/random.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"
#include "ranged/book_magic.h"
#include "ranged/gun2d.h"
#include "sandbox/game_manager.h"

namespace game {
namespace {

// ---- Tuning of the loop

constexpr float kEnemySearchPeriod = 0.3f;   // seconds between the long line casts
constexpr float kEnemySearchReach = 200.0f;  // the long cast is this many melee reaches
constexpr float kUnderfootReach = 2.0f;      // an enemy down within this many melee reaches is near
constexpr float kResetFollowUp = 0.1f;       // BattleReset after a start
constexpr float kWalkFollowUp = 0.5f;        // StartWalk after a start
constexpr float kTurnFollowUp = 0.2f;        // WalkForward after TurnAround
constexpr float kAfterThrowDelay = 1.0f;     // AfterThrow after a ranged attack
constexpr float kIceHold = 1.2f;             // a frozen fighter stands this long
constexpr float kIceLockAfterResume = 3.0f;  // no second freeze until this long after the resume
constexpr float kBareArmMass = 0.6f;         // kg: the right arm of an unarmed fighter, light and quick
constexpr float kKickLegMass = 0.6f;         // kg: the kicking leg, light and quick
constexpr float kRecoverUpLegMass = 8.0f;    // kg: the legs after a swing (undoes a kick)
constexpr float kRecoverLowLegMass = 6.0f;
constexpr float kRecoverArms = 10.0f;        // degrees: arms after a swing, toward the enemy's side
constexpr int kLurchChance = 5;              // one swing in five lurches
constexpr int kArmedLurchRoll = 0;           // the roll that lurches an armed swing
constexpr int kBareLurchRoll = 3;            // the roll that lurches a bare-handed swing
constexpr int kBareKickRoll = 2;             // the roll that kicks

constexpr float kWalkLeftExtra = 0.02f;    // walking left plays the clip a touch faster

// Clips of the loop (configuration): the rest pose, the walk both ways with and without the
// book, the ice freeze. The walk pair (WalkClipFor) serves with and without the book.
constexpr const char* kIceClip = kRestClip;  // a frozen fighter stands stiff

// ---- Pose tables (degrees; [min, max) random integers, drawn in column order)

struct Span {
  int min, max;
};
struct ArmPose {
  Span upHandRight, lowerHandRight, upHandLeft, lowerHandLeft;
};
// Armed swing, enemy on the left / right.
constexpr ArmPose kArmedLeft{{-160, -40}, {-160, -60}, {-80, -30}, {-100, -60}};
constexpr ArmPose kArmedRight{{40, 160}, {60, 160}, {30, 70}, {110, 120}};
// Bare-handed swing and the throw's follow-through, enemy on the left / right.
constexpr ArmPose kBareLeft{{-110, -90}, {-120, -110}, {-70, -30}, {-120, -110}};
constexpr ArmPose kBareRight{{90, 110}, {110, 120}, {30, 70}, {110, 120}};
// The kick: right upper and lower leg, enemy on the left / right.
struct KickPose {
  Span upLegRight, lowerLegRight;
};
constexpr KickPose kKickLeft{{-90, -80}, {-70, -60}};
constexpr KickPose kKickRight{{80, 90}, {60, 70}};

// Dual guns: right arm (upper and lower), left arm (upper and lower).
struct DualPose {
  float rightArm, leftArm;
};
constexpr DualPose kDualLeftFighterEnemyLeft{-95, -85};
constexpr DualPose kDualLeftFighterOtherwise{95, 85};
constexpr DualPose kDualRightFighterEnemyRight{95, 85};
constexpr DualPose kDualRightFighterOtherwise{-90, -85};  // -90, not -95: the Right arm sits lower

// Right-arm aim by ranged kind (upper and lower arm alike), toward an enemy on the right;
// negated toward the left. 0: no pose.
float RangedAim(ItemTypeRanged kind) {
  switch (kind) {
    case ItemTypeRanged::Piston:
    case ItemTypeRanged::revoler:
    case ItemTypeRanged::Bow:
      return 90.0f;
    case ItemTypeRanged::Stone:
    case ItemTypeRanged::Javalin:
    case ItemTypeRanged::grenade:
    case ItemTypeRanged::molotov:
    case ItemTypeRanged::hatche:
    case ItemTypeRanged::Ninja:
      return 120.0f;
    default:
      return 0.0f;
  }
}

bool IsThrowingKind(ItemTypeRanged kind) {
  switch (kind) {
    case ItemTypeRanged::Javalin:
    case ItemTypeRanged::Ninja:
    case ItemTypeRanged::grenade:
    case ItemTypeRanged::molotov:
    case ItemTypeRanged::hatche:
    case ItemTypeRanged::Stone:
      return true;
    default:
      return false;
  }
}

// ---- Small helpers

RangedManager* RangedOf(const CharacterController& fighter) {
  return fighter.ranged ? fighter.ranged->Get<RangedManager>() : nullptr;
}
Gun2D* GunOf(const CharacterController& fighter) { return fighter.ranged ? fighter.ranged->Get<Gun2D>() : nullptr; }
StabbingManager* StabbingOf(const CharacterController& fighter) {
  return fighter.stabbing ? fighter.stabbing->Get<StabbingManager>() : nullptr;
}

// Holds a weapon that is not a melee weapon: ranged reach and the ranged attack.
bool HoldsRangedReach(const CharacterController& fighter) { return fighter.isWeapon && !fighter.isStabbing; }

// The enemy is on the fighter's left, as the swings and the ranged pose read it.
bool EnemyOnLeft(const CharacterController& fighter) {
  return fighter.isPlayer_Left ? fighter.HaveL : !fighter.HaveR;
}

// The other side's unit layers and fighter tag.
std::uint32_t EnemyLayers(const CharacterController& fighter) {
  return fighter.isPlayer_Left ? fighter.layer_R : fighter.layer_L;
}
const char* EnemyTag(const CharacterController& fighter) {
  return fighter.isPlayer_Left ? kTagPlayerRight : kTagPlayerLeft;
}

// A horizontal line cast of `length` units from Body3 along the probe sign.
bool CastAhead(const CharacterController& fighter, float length) {
  if (!fighter.Body3) return false;
  const platform::Vec2 from = fighter.Body3->Position();
  const float sign = fighter.isPlayer_Left ? fighter.i : -fighter.i;
  const platform::Vec2 to{from.x + length * sign, from.y};
  return static_cast<bool>(platform::PhysicsWorld::Of(fighter.GetRuntime()).LineCast(from, to, EnemyLayers(fighter)));
}

// ---- How far a swing lands

// The farthest a corner of the boxes of `what` (and of its children) stands ahead of `grip`
// along the facing, were the forearm holding it hanging straight down: how far a held thing
// reaches past the fist, as it is held. Measured from the thing's own grip, so a weapon that
// slipped from the fist between two grips still counts only its own length.
float ReachPastGrip(const platform::Object& what, platform::Vec2 grip, float forearmDegrees, float facing) {
  float reach = 0.0f;
  const float turn = -forearmDegrees * platform::kDegToRad;
  const float c = std::cos(turn), s = std::sin(turn);
  for (const platform::BoxCollider* box : what.GetAll<platform::BoxCollider>()) {
    const platform::Vec2 half = box->Size() * 0.5f;
    const platform::Vec2 mid = box->Offset();
    for (float sx : {-1.0f, 1.0f}) {
      for (float sy : {-1.0f, 1.0f}) {
        const platform::Vec3 corner = what.GetTransform().TransformPoint({mid.x + sx * half.x, mid.y + sy * half.y, 0});
        const platform::Vec2 d(corner.x - grip.x, corner.y - grip.y);
        reach = std::max(reach, (c * d.x - s * d.y) * facing);
      }
    }
  }
  for (const platform::Object* child : what.Children()) {
    reach = std::max(reach, ReachPastGrip(*child, grip, forearmDegrees, facing));
  }
  return reach;
}

// The part still hangs from its hinge (it has not fallen away).
bool HangsOn(const CharacterController::BodyRef& part) {
  const platform::HingeJoint* hinge = part ? part->Owner().Get<platform::HingeJoint>() : nullptr;
  return hinge && hinge->Enabled();
}

// How far from Body3 a swing lands on an enemy. Bare fists: the full reach of the cast. Armed:
// the laden arm hardly leaves Body3's line in a swing, so as far as the held weapon (or the
// hand pieces in the right fist) sticks out past the fist; never beyond the reach cast. A
// weapon arm that fell away lands nothing: only walking into the enemy hurts it then.
float LandingReach(const CharacterController& f) {
  const StabbingManager* weapon = f.isStabbing ? StabbingOf(f) : nullptr;
  if (!weapon || weapon->itemTypeStabbing == ItemTypeStabbing::Point_2) return f.limitX1;
  if (!HangsOn(f.UpHandRight) || !HangsOn(f.LowerHandRight)) return 0.0f;
  const float forearm = f.LowerHandRight->Rotation();
  const float facing = f.isFaceR ? 1.0f : -1.0f;
  auto past = [&](const platform::Object& held) {
    return ReachPastGrip(held, held.GetTransform().Position2D(), forearm, facing);
  };
  float reach = f.stabbing->ActiveInHierarchy() ? past(*f.stabbing) : 0.0f;
  for (const platform::Object* piece : f.LowerHandRight->Owner().Children()) {
    if (piece->Get<DualSword>()) reach = std::max(reach, past(*piece));
  }
  return std::min(f.limitX1, reach);
}

void ClearFindBroadcasts(GameManager& game, bool leftSide) {
  if (leftSide) {
    for (platform::Signal* s : {&game.m_FindStab_L, &game.m_FindGun_L, &game.m_FindArmor_L, &game.m_FindShile_L,
                                &game.m_FindPet_L, &game.m_FindXmen_L, &game.m_FindBomb_L}) {
      s->Clear();
    }
  } else {
    for (platform::Signal* s : {&game.m_FindStab_R, &game.m_FindGun_R, &game.m_FindArmor_R, &game.m_FindShile_R,
                                &game.m_FindPet_R, &game.m_FindXmen_R, &game.m_FindBomb_R}) {
      s->Clear();
    }
  }
}

}  // namespace

// ---- The start of each side

namespace {

// The shared start of Battle_L (leftSide) and Battle_R.
void StartSide(CharacterController& fighter, bool leftSide) {
  GameManager* game = GameManager::Instance();
  const bool ownSide = fighter.isPlayer_Left == leftSide;
  // 1. The own side's start broadcast is spent.
  if (ownSide) {
    if (game) (leftSide ? game->m_StartAction_L : game->m_StartAction_R).Clear();
    fighter.isBattle = true;
  }
  // 2. Whatever the fighter's side: the side's find broadcasts are emptied.
  if (game) ClearFindBroadcasts(*game, leftSide);
  // 3. Only a fighter of the side being started goes on to its own start.
  if (!ownSide) return;
  // 4. A clean slate, facing the nearest enemy.
  fighter.ResetAllBody();
  fighter.StopAllRoutines();
  fighter.CancelInvoke();
  fighter.WaitBattleReset();
  fighter.FaceNearestEnemy();
  // 5. The reach cast and the enemy search.
  fighter.isAttack = true;
  using C = CharacterController;
  fighter.InvokeRepeating(leftSide ? &C::FindEnemyRayCastXanh : &C::FindEnemyRayCastDo, 0.0f, kEnemySearchPeriod);
  // 6. The walk follow-up (a Left rider's mount does the walking).
  fighter.walkFollowUpDue = !leftSide || !fighter.isPetMounts;
  if (fighter.walkFollowUpDue) fighter.Invoke(&C::StartWalk, kWalkFollowUp);
  // 7. The shield held forward.
  if (fighter.isShield) SetTarget(fighter.LowerHandLeft, leftSide ? kShieldForward : -kShieldForward);
  // 8. A bare right arm is light, so the punches are quick.
  if (!fighter.isStabbing && !fighter.isWeapon) {
    SetMass(fighter.UpHandRight, kBareArmMass);
    SetMass(fighter.LowerHandRight, kBareArmMass);
  }
}

}  // namespace

void CharacterController::Battle_L() { StartSide(*this, true); }
void CharacterController::Battle_R() { StartSide(*this, false); }

void CharacterController::WaitBattleReset() { Invoke(&CharacterController::BattleReset, kResetFollowUp); }

void CharacterController::BattleReset() {
  if (isDie) return;
  if (anim) anim->SetEnabled(true);
  SetMass(UpLegRight, kRecoverUpLegMass);
  SetMass(LowerLegRight, kRecoverLowLegMass);
  SetMass(UpLegLeft, kRecoverUpLegMass);
  SetMass(LowerLegLeft, kRecoverLowLegMass);
}

void CharacterController::StartWalk() {
  walkFollowUpDue = false;
  if (isDie || isDected || (!HaveL && !HaveR)) return;
  if (IsWalking()) return;  // a sighting already set it walking: a second routine would double its pace
  // Close enough for the swings to land: the reach cast swings; walking on would only shove.
  if (!HoldsRangedReach(*this) && CastAhead(*this, LandingReach(*this))) return;
  WalkToEnemy();
}

// ---- Facing

void CharacterController::FaceNearestEnemy() {
  if (isDie) return;  // a dead body keeps the facing it fell with
  std::vector<ObjectRef>& candidates = isPlayer_Left ? playerR : playerL;
  int& nearestIndex = isPlayer_Left ? closestStabbIndex2 : closestStabbIndex3;
  candidates.clear();
  for (platform::Object* enemy : GetRuntime().FindAllWithTag(EnemyTag(*this))) candidates.emplace_back(enemy);
  if (!Body1) return;
  const platform::Vec2 from = Body1->Position();
  float best = FLT_MAX;
  int found = -1;
  for (std::size_t n = 0; n < candidates.size(); ++n) {
    // The aim point is the candidate's second child; one without it is passed over.
    const platform::Object* candidate = candidates[n].Get();
    if (!candidate || candidate->ChildCount() < 2) continue;
    const float distance = glm::distance(from, candidate->Children()[1]->GetTransform().Position2D());
    if (distance < best) {
      best = distance;
      found = static_cast<int>(n);
    }
  }
  if (found < 0) return;
  nearestIndex = found;
  const float enemyX = candidates[static_cast<std::size_t>(found)]->Children()[1]->GetTransform().Position2D().x;
  const bool right = enemyX > from.x;  // straight above or below counts as left
  MirrorParts(body, right);
  isFaceR = right;
  HaveR = right;
  HaveL = !right;
}

// ---- The enemy search

namespace {

// Still in line but standing out of reach, once this start's walk follow-up has had its turn:
// a limb loss stopped the walk, and no later sighting would start it again.
bool StandsOutOfReach(const CharacterController& f) {
  if (f.walkFollowUpDue || f.isPetMounts || (!f.HaveL && !f.HaveR) || f.IsWalking()) return false;
  return !CastAhead(f, HoldsRangedReach(f) ? f.limitX2 : LandingReach(f));
}

// The nearest enemy of the last facing step lives, lies below the search's line (its aim point
// lower than the fighter's Body3) and near: knocked down at the fighter's feet, or under it.
bool EnemyUnderfoot(const CharacterController& f) {
  if (f.isPetMounts || !f.Body3) return false;
  const std::vector<CharacterController::ObjectRef>& candidates = f.isPlayer_Left ? f.playerR : f.playerL;
  const int nearest = f.isPlayer_Left ? f.closestStabbIndex2 : f.closestStabbIndex3;
  if (nearest < 0 || static_cast<std::size_t>(nearest) >= candidates.size()) return false;
  const platform::Object* enemy = candidates[static_cast<std::size_t>(nearest)].Get();
  if (!enemy || enemy->ChildCount() < 2) return false;
  const auto* foe = enemy->Get<CharacterController>();
  if (!foe || foe->isDie) return false;
  const platform::Vec2 aim = enemy->Children()[1]->GetTransform().Position2D();
  const platform::Vec2 from = f.Body3->Position();
  return aim.y < from.y && std::fabs(aim.x - from.x) <= kUnderfootReach * f.limitX1;
}

void EnemySearch(CharacterController& f) {
  if (f.isDie) return;  // the search of a dead body still runs until its removal, doing nothing
  // 1. Probe sign toward the side the enemy was last seen on.
  if (f.HaveR) {
    f.i = f.isPlayer_Left ? 1.0f : -1.0f;
  } else if (f.HaveL) {
    f.i = f.isPlayer_Left ? -1.0f : 1.0f;
  }
  // 2. The long cast ahead: is any enemy in line at all?
  const bool seen = CastAhead(f, kEnemySearchReach * f.limitX1);
  if (!seen) {
    // 3. Nobody in line: stand still, facing the nearest enemy.
    f.ResetAllBody();
    f.FaceNearestEnemy();
    if (f.ranged) {
      if (Gun2D* gun = GunOf(f)) gun->StopAllAction();
    } else if (!f.stabbing) {
      f.ResetFacing();
    }
    if (!f.isPlayer_Left) {
      if (f.Move_L.Valid()) f.StopRoutine(f.Move_L);
      if (f.Move_R.Valid()) f.StopRoutine(f.Move_R);
    }
    f.StopAllRoutines();
    f.OffActionSound();
    if (f.anim) {
      f.anim->Rewind();
      f.anim->Play(kRestClip);
      f.anim->SetSpeed(kRestClip, 0.0f);
    }
    f.isDected = true;
    // An enemy down at the fighter's feet is below the line yet near: walk at it (over it,
    // if need be), or the two would stay where they are for the rest of the battle.
    if (EnemyUnderfoot(f)) f.WalkToEnemy();
    return;
  }
  if (!f.isDected) {
    // 5. Still in line: nothing, unless the fighter stands out of reach.
    if (StandsOutOfReach(f)) f.WalkToEnemy();
    return;
  }
  // 4. An enemy in line again after all were lost: walk at it.
  f.WalkToEnemy();
  if (f.ranged) {
    f.ResetFacing();
    if (Gun2D* gun = GunOf(f)) gun->Battle();
  }
  if (f.stabbing) f.ResetFacing();
  f.isDected = false;
}

}  // namespace

void CharacterController::FindEnemyRayCastXanh() {
  if (isPlayer_Left) EnemySearch(*this);
}
void CharacterController::FindEnemyRayCastDo() {
  if (!isPlayer_Left) EnemySearch(*this);
}

// ---- Per frame

void CharacterController::Update() {
  if (isAttack && !isDie) {
    const bool ranged = HoldsRangedReach(*this);
    if (CastAhead(*this, ranged ? limitX2 : limitX1)) {
      if (ranged) {
        AttackRanged();
      } else {
        AttackStab();
      }
    }
  }
  if (isPetMounts) {
    const float legs = isPlayer_Left ? kRideLegs : -kRideLegs;
    SetTarget(UpLegLeft, legs);
    SetTarget(UpLegRight, legs);
    // The seat holds the legs: the clip player stands still, so no stop or walk step's clip
    // keys them back to standing.
    if (anim) anim->SetEnabled(false);
  }
}

// ---- Swings

void CharacterController::AttackStab() {
  if (!isDie && (isStabbing || !isWeapon)) {
    ResetAllBody();
    if (EnemyOnLeft(*this)) {
      SwingStab_ToLeft();
    } else {
      SwingStab_ToRight();
    }
  }
  isAttack = false;
}

namespace {

int Draw(const CharacterController& f, Span span) {
  return f.drawRange ? f.drawRange(span.min, span.max) : platform::Random::Range(span.min, span.max);
}

void PoseArms(CharacterController& f, const ArmPose& pose) {
  SetTarget(f.UpHandRight, static_cast<float>(Draw(f, pose.upHandRight)));
  SetTarget(f.LowerHandRight, static_cast<float>(Draw(f, pose.lowerHandRight)));
  SetTarget(f.UpHandLeft, static_cast<float>(Draw(f, pose.upHandLeft)));
  SetTarget(f.LowerHandLeft, static_cast<float>(Draw(f, pose.lowerHandLeft)));
}

// A shove of the middle torso along the fighter's up direction, for one physics step.
void Lurch(CharacterController& f) {
  if (!f.Body2) return;
  const platform::Vec3 up = f.GetTransform().Up();
  f.Body2->AddForce(platform::Vec2(up.x, up.y) * f.force);
}

void Kick(CharacterController& f, bool enemyLeft) {
  const KickPose& kick = enemyLeft ? kKickLeft : kKickRight;
  SetTarget(f.UpLegRight, static_cast<float>(Draw(f, kick.upLegRight)));
  SetTarget(f.LowerLegRight, static_cast<float>(Draw(f, kick.lowerLegRight)));
  SetMass(f.UpLegRight, kKickLegMass);
  SetMass(f.LowerLegRight, kKickLegMass);
  if (f.anim) f.anim->SetEnabled(false);
}

// The swing toward the enemy side found by testing `firstLeft` first (SwingStab_ToLeft) or
// the right flag first (SwingStab_ToRight).
void Swing(CharacterController& f, bool firstLeft) {
  if (f.isDie) return;  // a dead body swings nothing; its recovery still follows
  const bool sideFound = f.HaveL || f.HaveR;
  const bool enemyLeft = firstLeft ? f.HaveL : !f.HaveR;
  if (f.isStabbing) {
    // 1. Armed: no pose for a Point_2 or with no side.
    StabbingManager* weapon = StabbingOf(f);
    const bool point = weapon && weapon->itemTypeStabbing == ItemTypeStabbing::Point_2;
    if (!point && sideFound && CastAhead(f, f.limitX1)) {
      PoseArms(f, enemyLeft ? kArmedLeft : kArmedRight);
      if (!f.isPetMounts && Draw(f, {0, kLurchChance}) == kArmedLurchRoll) Lurch(f);
      f.AudioManagerStab();
    }
    return;
  }
  // 2. Bare hands.
  if (sideFound && CastAhead(f, f.limitX1)) {
    PoseArms(f, enemyLeft ? kBareLeft : kBareRight);
    if (!f.isPetMounts) {
      const int roll = Draw(f, {0, kLurchChance});
      if (roll == kBareLurchRoll) {
        Lurch(f);
      } else if (roll == kBareKickRoll) {
        Kick(f, enemyLeft);
      }
    }
  }
  // 3. The throw's follow-through, once the thrown weapon has left the hand.
  if (RangedManager* thrown = RangedOf(f); thrown && IsThrowingKind(thrown->itemTypeRanged)) {
    if (f.HaveR) {
      PoseArms(f, kBareRight);
    } else if (f.HaveL) {
      PoseArms(f, kBareLeft);
    }
  }
}

void Recover(CharacterController& f, float arms) {
  SetMass(f.UpLegRight, kRecoverUpLegMass);
  SetMass(f.LowerLegRight, kRecoverLowLegMass);
  SetMass(f.UpLegLeft, kRecoverUpLegMass);
  SetMass(f.LowerLegLeft, kRecoverLowLegMass);
  if (f.anim) f.anim->SetEnabled(true);
  SetTarget(f.UpHandRight, arms);
  SetTarget(f.LowerHandRight, arms);
  SetTarget(f.UpHandLeft, arms);
  SetTarget(f.LowerHandLeft, arms);
  f.Invoke(&CharacterController::ResumeBattle, f.speed_Stabbing);
}

}  // namespace

void CharacterController::SwingStab_ToLeft() {
  Swing(*this, true);
  Invoke(&CharacterController::SwingRecover_ToLeft, speed_Stabbing2);
}

void CharacterController::SwingStab_ToRight() {
  Swing(*this, false);
  Invoke(&CharacterController::SwingRecover_ToRight, speed_Stabbing2);
}

void CharacterController::SwingRecover_ToLeft() { Recover(*this, -kRecoverArms); }
void CharacterController::SwingRecover_ToRight() { Recover(*this, kRecoverArms); }

void CharacterController::ResumeBattle() {
  if (isPlayer_Left) {
    Battle_L();
  } else {
    Battle_R();
  }
  Invoke(&CharacterController::WaitIce, kIceLockAfterResume);
}

// ---- Ranged attack

void CharacterController::AttackRanged() {
  if (!isDie && HoldsRangedReach(*this)) {
    ResetAllBody();
    if (isDouble) {
      const DualPose& pose = isPlayer_Left ? (HaveL ? kDualLeftFighterEnemyLeft : kDualLeftFighterOtherwise)
                                           : (HaveR ? kDualRightFighterEnemyRight : kDualRightFighterOtherwise);
      SetTarget(UpHandRight, pose.rightArm);
      SetTarget(LowerHandRight, pose.rightArm);
      SetTarget(UpHandLeft, pose.leftArm);
      SetTarget(LowerHandLeft, pose.leftArm);
      isAttack = false;
    }
    if (!ranged) return;
    if (RangedManager* weapon = RangedOf(*this)) {
      const float aim = RangedAim(weapon->itemTypeRanged);
      if (aim != 0.0f) {
        const float signed_aim = EnemyOnLeft(*this) ? -aim : aim;
        SetTarget(UpHandRight, signed_aim);
        SetTarget(LowerHandRight, signed_aim);
      }
    }
    if (Gun2D* gun = GunOf(*this)) gun->Battle();
    Invoke(&CharacterController::AfterThrow, kAfterThrowDelay);
  }
  isAttack = false;
}

void CharacterController::AfterThrow() {
  StopAllRoutines();
  RangedManager* weapon = RangedOf(*this);
  if (isDie || !weapon || !IsThrowingKind(weapon->itemTypeRanged)) return;
  if (!HaveL && !HaveR) ResetPlayer();
  if (EnemyOnLeft(*this)) {
    SwingStab_ToLeft();
  } else {
    SwingStab_ToRight();
  }
  isWeapon = false;
}

// ---- Walking and facing

void CharacterController::WalkToEnemy() {
  if (isDie) return;
  // 1. Light enough to stride, with heavy feet.
  for (const auto& part : body) {
    if (!part) continue;
    if (auto* rb = part->Get<platform::RigidBody>()) rb->SetGravityScale(1.0f);
  }
  if (LowerLegLeft) LowerLegLeft->SetGravityScale(10.0f);
  if (LowerLegRight) LowerLegRight->SetGravityScale(10.0f);
  // 2. Which way: toward the enemy side the facing step saw.
  const bool walkLeft = isPlayer_Left ? HaveL : !HaveR;
  // 3. Away from home: the probe and the gun turn round.
  RangedManager* weapon = RangedOf(*this);
  const bool awayFromHome = isPlayer_Left == walkLeft;
  if (awayFromHome) {
    isFaceR = !walkLeft;
    i = -1.0f;
    if (weapon) weapon->direction = -1;
  } else if (weapon) {
    weapon->direction = 1;
  }
  // 4. A book with enemies in reach keeps its holder where it is.
  bool bookBusy = false;
  if (isBookMagic && book) bookBusy = !book->enemyList.empty();
  if (!bookBusy) {
    // 5. The walk clip, a touch faster walking left.
    if (anim) {
      anim->SetSpeed(WalkClipFor(walkLeft), walkLeft ? speedAnim + kWalkLeftExtra : speedAnim);
      anim->Play(WalkClipFor(walkLeft));
    }
    // 6. The drift routine that moves the root.
    if (Owner().ActiveInHierarchy()) StartRoutine(walkLeft ? MoveLeft(legWait) : MoveRight(legWait));
  }
  // 7. A gun holder fires as it walks.
  if (ranged) isAttack = true;
}

void CharacterController::ResetFacing() {
  if (isDie) return;
  if (isPlayer_Left && !isFaceR && !HaveL) {
    MirrorParts(body, true);
    isFaceR = true;
  } else if (!isPlayer_Left && isFaceR && !HaveR) {
    MirrorParts(body, false);
    isFaceR = false;
  }
  if (isWeapon) ResetFace_Weapon();
}

void CharacterController::TurnAround() {
  if (isDie) return;
  const bool toRight = !isFaceR;
  MirrorParts(body, toRight);
  if (isShield) SetTarget(LowerHandLeft, toRight ? kShieldForward : -kShieldForward);
  if (ranged) ranged->GetTransform().SetLocalScale({toRight ? 1.0f : -1.0f, 1.0f, 1.0f});
  isFaceR = toRight;
  Invoke(&CharacterController::WalkForward, kTurnFollowUp);
}

// ---- Ice

void CharacterController::ICE_Attack() {
  if (isIce) return;
  if (anim) {
    anim->SetEnabled(true);
    anim->Rewind();
    anim->SetSpeed(kIceClip, 1.0f);
    anim->Play(kIceClip);
  }
  CancelInvoke();
  StopAllRoutines();
  OffActionSound();
  if (RangedManager* weapon = RangedOf(*this)) weapon->isStop = true;
  if (Gun2D* gun = GunOf(*this)) gun->StopAllAction();
  Invoke(&CharacterController::ResumeBattle, kIceHold);
  isIce = true;
}

// ---- Sounds

namespace {

void PlayWalkLoop(const CharacterController& f, bool on) {
  AudioManager& audio = AudioManager::Instance();
  if (f.isRagdoll || f.isBone) {
    audio.PlayWalk(audio.wRagdoll.Get(), audio.walkRagdoll, on);
  } else if (f.isBambo) {
    audio.PlayWalk(audio.wBambo.Get(), audio.walkBambo, on);
  } else if (f.isAndroid) {
    audio.PlayWalk(audio.wAndroid.Get(), audio.walkAndroid, on);
  }
}

}  // namespace

void CharacterController::OnActionSound() {
  if (!isPetMounts) PlayWalkLoop(*this, true);
}
void CharacterController::OffActionSound() { PlayWalkLoop(*this, false); }

void CharacterController::AudioManagerStab() {
  StabbingManager* weapon = StabbingOf(*this);
  if (weapon && weapon->itemTypeStabbing != ItemTypeStabbing::Point_2) weapon->StabbAudioAtk();
}

void CharacterController::ChangeSpeed(float amount) {
  if (isAndroid) {
    speedAnim = kAndroidWalkBase - amount;
  } else if (isBambo) {
    speedAnim = kBamboWalkBase - amount;
  } else if (isRagdoll || isBone) {
    speedAnim = kRagdollWalkBase - amount;
  }
}

}  // namespace game
