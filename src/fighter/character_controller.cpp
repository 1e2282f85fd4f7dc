#include "fighter/character_controller.h"

#include <utility>

#include "fighter/body_tuning.h"
#include "fighter/part_pose.h"
#include "fighter/templates.h"
#include "platform/scene/object.h"
#include "sandbox/game_manager.h"
#include "platform/scene/runtime.h"
#include "platform/time.h"

namespace game {
namespace {

constexpr float kHitSoundHoldSeconds = 3.0f;    // no second hit sound from this fighter meanwhile
constexpr float kSpawnEffectSeconds = 1.0f;     // the side-change effect's life
constexpr double kWalkingSlack = 0.05;          // seconds: a few frames late still counts as walking


}  // namespace

void CharacterController::init() {
  // 1. Walk-clip speed by body kind.
  if (isAndroid) {
    speedAnim = kAndroidWalkBase;
  } else if (isBambo) {
    speedAnim = kBamboWalkBase;
  } else if (isRagdoll || isBone) {
    speedAnim = kRagdollWalkBase;
  }
  // 2. No hit sound held back yet.
  isHit = false;
  // 3. Gravity.
  SetBodyGravity(kStandingGravityScale);
  // 4. The sixteen side broadcasts, once.
  if (!isBattle) SubscribeToSideBroadcasts();
  // 5. Unarmed, and set up for the battle.
  isWeapon = false;
  isBattle = true;
  // 6. Facing: Left fighters keep the template's facing (right); Right ones mirror to face left.
  if (isPlayer_Left) {
    isFaceR = true;
  } else {
    MirrorParts(body, false);
    isFaceR = false;
  }
  // 7. Rest pose: the rest clip's first pose, held.
  HoldRestPose();
  // 8. Arm the item searches (the other side's handlers return at once).
  ArmItemSearches();
  // 9. The walking routines, made but not started.
  Move_L = MoveLeft(legWait);
  Move_R = MoveRight(legWait);
  // 10. Join a battle that is already running.
  if (BattleAlreadyRunning()) {
    if (isPlayer_Left) {
      Battle_L();
    } else {
      Battle_R();
    }
  }
}

void CharacterController::SetBodyGravity(float scale) {
  for (const ObjectRef& part : body) {
    if (!part) continue;
    if (auto* rb = part->Get<platform::RigidBody>()) rb->SetGravityScale(scale);
  }
}

void CharacterController::HoldRestPose() {
  if (!anim) return;
  anim->Rewind();
  anim->Play(kRestClip);
  anim->SetSpeed(kRestClip, 0.0f);
}

void CharacterController::ResetVatLy() {
  // The kind flags in the order they are tested: Ragdoll or Bone, then Bambo, then Android.
  FighterKind kind;
  if (isRagdoll) {
    kind = FighterKind::Ragdoll;
  } else if (isBone) {
    kind = FighterKind::Bone;
  } else if (isBambo) {
    kind = FighterKind::Bambo;
  } else if (isAndroid) {
    kind = FighterKind::Android;
  } else {
    return;
  }
  for (auto [part, body] : {std::pair{BodyPart::Head, &Head}, {BodyPart::UpHandLeft, &UpHandLeft},
                            {BodyPart::UpHandRight, &UpHandRight}, {BodyPart::LowerHandLeft, &LowerHandLeft},
                            {BodyPart::LowerHandRight, &LowerHandRight}, {BodyPart::Body1, &Body1},
                            {BodyPart::Body2, &Body2}}) {
    SetMass(*body, StandardMassOf(kind, part));
  }
}

void CharacterController::Spawn_Effect() {
  if (!Body2) return;
  const platform::Transform& at = Body2->GetTransform();
  if (platform::Object* effect = Effect2.Instantiate(at.Position(), at.Rotation())) {
    GetRuntime().Destroy(effect, kSpawnEffectSeconds);
  }
}

platform::Routine CharacterController::MoveLeft(float seconds) {
  for (;;) {
    co_await platform::Wait(seconds);
    if (isDie) continue;  // a dead body walks nowhere
    lastWalkStep = platform::Time::Now();
    platform::Transform& root = GetTransform();
    platform::Vec3 p = root.Position();
    p.x -= speed * platform::Time::DeltaTime();
    root.SetPosition(p);
  }
}

platform::Routine CharacterController::MoveRight(float seconds) {
  for (;;) {
    co_await platform::Wait(seconds);
    if (isDie) continue;  // a dead body walks nowhere
    lastWalkStep = platform::Time::Now();
    platform::Transform& root = GetTransform();
    platform::Vec3 p = root.Position();
    p.x += speed * platform::Time::DeltaTime();
    root.SetPosition(p);
  }
}

bool CharacterController::IsWalking() const {
  return lastWalkStep >= 0.0 && platform::Time::Now() - lastWalkStep <= legWait + kWalkingSlack;
}

void CharacterController::HitSoundOn() { Invoke(&CharacterController::WaitHit, kHitSoundHoldSeconds); }

// ---- The gameplay scene's GameManager (absent: nothing to subscribe to, no battle to join).

void CharacterController::SubscribeToSideBroadcasts() {
  SubscribeSide(true);
  SubscribeSide(false);
}

void CharacterController::SubscribeSide(bool left) {
  GameManager* game = GameManager::Instance();
  if (!game) return;
  using C = CharacterController;
  if (left) {
    game->m_StartAction_L.Add(this, &C::Battle_L);
    game->m_FindStab_L.Add(this, &C::WaitStab_L);
    game->m_FindGun_L.Add(this, &C::WaitGun_L);
    game->m_FindArmor_L.Add(this, &C::WaitArmor_L);
    game->m_FindShile_L.Add(this, &C::WaitShiled_L);
    game->m_FindPet_L.Add(this, &C::WaitPet_L);
    game->m_FindXmen_L.Add(this, &C::WaitXmen_L);
    game->m_FindBomb_L.Add(this, &C::WaitBomb_L);
  } else {
    game->m_StartAction_R.Add(this, &C::Battle_R);
    game->m_FindStab_R.Add(this, &C::WaitStab_R);
    game->m_FindGun_R.Add(this, &C::WaitGun_R);
    game->m_FindArmor_R.Add(this, &C::WaitArmor_R);
    game->m_FindShile_R.Add(this, &C::WaitShiled_R);
    game->m_FindPet_R.Add(this, &C::WaitPet_R);
    game->m_FindXmen_R.Add(this, &C::WaitXmen_R);
    game->m_FindBomb_R.Add(this, &C::WaitBomb_R);
  }
}

bool CharacterController::BattleAlreadyRunning() const {
  const GameManager* game = GameManager::Instance();
  return game && game->isBattle;
}

// The fourteen find handlers in their fixed order; the other side's return at once.
void CharacterController::ArmItemSearches() {
  WaitStab_L();
  WaitStab_R();
  WaitGun_L();
  WaitGun_R();
  WaitPet_L();
  WaitPet_R();
  WaitArmor_L();
  WaitArmor_R();
  WaitXmen_L();
  WaitXmen_R();
  WaitBomb_L();
  WaitBomb_R();
  WaitShiled_L();
  WaitShiled_R();
}

const CharacterController::BodyRef& CharacterController::PartBody(BodyPart part) const {
  switch (part) {
    case BodyPart::Head: return Head;
    case BodyPart::Body1: return Body1;
    case BodyPart::Body2: return Body2;
    case BodyPart::Body3: return Body3;
    case BodyPart::UpHandLeft: return UpHandLeft;
    case BodyPart::UpHandRight: return UpHandRight;
    case BodyPart::LowerHandLeft: return LowerHandLeft;
    case BodyPart::LowerHandRight: return LowerHandRight;
    case BodyPart::UpLegLeft: return UpLegLeft;
    case BodyPart::UpLegRight: return UpLegRight;
    case BodyPart::LowerLegLeft: return LowerLegLeft;
    case BodyPart::LowerLegRight: return LowerLegRight;
  }
  return Head;
}

}  // namespace game
