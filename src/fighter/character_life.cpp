// CharacterController: death, limb loss, the pose reset and the fighter's removal.
//
// Death turns the fighter into a jointed limp body (hinge limits on, the torso's welds
// swapped for its hinges, the upright constraints dropped) and removes it 4 s later; the
// removal, whatever causes it, counts the fighter off its side once.
#include <initializer_list>

#include "core/audio_manager.h"
#include "core/item_tags.h"
#include "equipment/ranged_manager.h"
#include "equipment/stabbing_manager.h"
#include "fighter/blance.h"
#include "fighter/character_controller.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/fixed_joint.h"
#include "platform/physics/hinge_joint.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"
#include "sandbox/game_controller.h"
#include "sandbox/game_manager.h"
#include "ranged/gun2d.h"

namespace game {
namespace {

constexpr float kBodyRemovalSeconds = 4.0f;  // a dead body lies this long before it goes

platform::HingeJoint* HingeOf(const platform::Ref<platform::RigidBody>& rb) {
  return rb ? rb->Owner().Get<platform::HingeJoint>() : nullptr;
}

// The fighter can no longer fire its held gun: its fire routines end at their next step,
// and its fire component stops at once.
void StopRanged(const platform::Ref<platform::Object>& ranged) {
  if (!ranged) return;
  if (auto* gun = ranged->Get<RangedManager>()) gun->isStop = true;
  if (auto* fire = ranged->Get<Gun2D>()) fire->StopAllAction();
}

// The held melee weapon becomes a solid, silent object.
void DropStabbing(const platform::Ref<platform::Object>& stabbing) {
  if (!stabbing) return;
  if (auto* box = stabbing->Get<platform::BoxCollider>()) box->SetTrigger(false);
  if (auto* weapon = stabbing->Get<StabbingManager>()) weapon->StabbAudioOff();
}

}  // namespace

// ---- Death

void CharacterController::Die() {
  if (isDie) return;
  // Jointed but limp: every hinge keeps its angle limits.
  for (const BodyRef* rb : {&Head, &UpHandLeft, &LowerHandLeft, &LowerHandRight, &UpHandRight, &Body1, &Body2, &Body3,
                            &UpLegLeft, &LowerLegLeft, &LowerLegRight, &UpLegRight}) {
    if (platform::HingeJoint* hinge = HingeOf(*rb)) hinge->SetUseLimits(true);
  }
  StopAllRoutines();
  StopRanged(ranged);
  // A death empties its side's start broadcast and every find broadcast of both sides.
  if (GameManager* game = GameManager::Instance()) {
    (isPlayer_Left ? game->m_StartAction_L : game->m_StartAction_R).Clear();
    for (platform::Signal* s : {&game->m_FindStab_L, &game->m_FindStab_R, &game->m_FindGun_L, &game->m_FindPet_L,
                                &game->m_FindGun_R, &game->m_FindPet_R, &game->m_FindArmor_L, &game->m_FindArmor_R,
                                &game->m_FindShile_L, &game->m_FindShile_R, &game->m_FindXmen_L, &game->m_FindXmen_R,
                                &game->m_FindBomb_L, &game->m_FindBomb_R}) {
      s->Clear();
    }
  }
  // The torso bends: its welds give way to its hinges.
  for (const BodyRef* rb : {&Body1, &Body2, &Body3}) {
    if (!*rb) continue;
    if (auto* weld = (*rb)->Owner().Get<platform::FixedJoint>()) weld->SetEnabled(false);
    if (platform::HingeJoint* hinge = HingeOf(*rb)) hinge->SetEnabled(true);
  }
  if (Body3) Body3->SetType(platform::BodyType::Dynamic);
  for (const BodyRef* rb : {&Body1, &Body2, &Body3, &Head, &UpLegLeft, &UpLegRight, &LowerLegLeft, &LowerLegRight}) {
    if (*rb) (*rb)->SetConstraints(platform::kConstraintNone);
  }
  GetRuntime().Destroy(&Owner(), kBodyRemovalSeconds);
  isDie = true;
}

// ---- Limb loss
//   operation        lost part        gun stops   sword drops   breakHand
//   Break_UpHand_L   UpHandLeft       yes         no            yes
//   Break_LowHand_L  LowerHandLeft    yes         no            yes
//   Break_UpHand_R   UpHandRight      yes         yes           yes
//   Break_LowHand_R  LowerHandRight   yes         yes           yes
//   Break_*Leg_*     the leg part     no          no            no
// Then every one: the part's hinge off (it falls away), its removal in 2 s, routines stopped.
// The fallen part, and the lower part that hangs on with an upper one, hurt nobody any more:
// they lose their contact-damage tags.

namespace {
using PartField = CharacterController::BodyRef CharacterController::*;
struct LimbLoss {
  bool arm;          // an arm part: the gun stops and breakHand is set
  bool swordHand;    // the right arm, which holds the melee weapon
  PartField below;   // the lower part that falls with an upper one, or nullptr
};

// The tag goes at the end of the frame, not at once. Both parts of a clash hear its contact
// one after the other; a limb broken by the first would otherwise be gone for the second, so
// the side that happens to hear first would take the blow and never return it.
void Untag(const platform::Ref<platform::RigidBody>& part) {
  if (!part) return;
  if (auto* blance = part->Owner().Get<Blance>()) {
    blance->Invoke(&Blance::DropHitTag, 0.0f);
  } else {
    part->Owner().SetTag(kTagNone);
  }
}

void LoseLimb(CharacterController& fighter, const platform::Ref<platform::RigidBody>& part, LimbLoss loss) {
  if (loss.arm) StopRanged(fighter.ranged);
  if (loss.swordHand) DropStabbing(fighter.stabbing);
  if (loss.arm) fighter.breakHand = true;
  Untag(part);
  if (loss.below) Untag(fighter.*loss.below);
  if (platform::HingeJoint* hinge = HingeOf(part)) hinge->SetEnabled(false);
  if (part) {
    if (auto* blance = part->Owner().Get<Blance>()) blance->WaitOff();
  }
  fighter.StopAllRoutines();
}
}  // namespace

using C = CharacterController;
void CharacterController::Break_UpHand_L() { LoseLimb(*this, UpHandLeft, {true, false, &C::LowerHandLeft}); }
void CharacterController::Break_LowHand_L() { LoseLimb(*this, LowerHandLeft, {true, false, nullptr}); }
void CharacterController::Break_UpHand_R() { LoseLimb(*this, UpHandRight, {true, true, &C::LowerHandRight}); }
void CharacterController::Break_LowHand_R() { LoseLimb(*this, LowerHandRight, {true, true, nullptr}); }
void CharacterController::Break_UpLeg_L() { LoseLimb(*this, UpLegLeft, {false, false, &C::LowerLegLeft}); }
void CharacterController::Break_LowLeg_L() { LoseLimb(*this, LowerLegLeft, {false, false, nullptr}); }
void CharacterController::Break_UpLeg_R() { LoseLimb(*this, UpLegRight, {false, false, &C::LowerLegRight}); }
void CharacterController::Break_LowLeg_R() { LoseLimb(*this, LowerLegRight, {false, false, nullptr}); }

// ---- Pose reset

void CharacterController::ResetAllBody() {
  auto relax = [](const BodyRef& rb) {
    if (!rb) return;
    if (auto* part = rb->Owner().Get<Blance>()) part->targetRotation = 0.0f;
  };
  if (!isWeapon) {
    if (!isShield) relax(LowerHandLeft);  // a held shield stays forward
    relax(UpHandLeft);
    relax(UpHandRight);
    relax(LowerHandRight);
  }
  if (!isPetMounts) {
    relax(UpLegLeft);
    relax(UpLegRight);
    relax(LowerLegRight);
    relax(LowerLegLeft);
  }
}

// ---- Removal

void CharacterController::OnDestroy() {
  // The scene going away takes its sounds and its books with it.
  if (GetRuntime().UnloadingScene()) return;
  // The walking sound stops (the kind's shared walking source).
  OffActionSound();
  // The side it belongs to now counts one unit fewer.
  GameController* books = GameController::Instance();
  if (!books) return;
  if (isPlayer_Left) {
    books->minus_Left(&Owner(), 1);
  } else {
    books->minus_Right(&Owner(), 1);
  }
}

}  // namespace game
