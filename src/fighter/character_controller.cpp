#include "fighter/character_controller.h"

#include "fighter/part_pose.h"
#include "platform/scene/object.h"
#include "sandbox/game_manager.h"
#include "platform/scene/runtime.h"
#include "platform/time.h"

namespace game {
namespace {

constexpr float kGravityScale = 6.0f;           // every part, at set-up
constexpr float kPartScale = 10.0f;             // the parts' local scale; Right fighters mirror x
constexpr float kHitSoundHoldSeconds = 3.0f;    // no second hit sound from this fighter meanwhile
constexpr float kSpawnEffectSeconds = 1.0f;     // the side-change effect's life
constexpr double kWalkingSlack = 0.05;          // seconds: a few frames late still counts as walking

// Standard masses (kg) by kind: head, each upper arm, each lower arm, Body1, Body2.
struct StandardMasses {
  float head, upperArm, lowerArm, body1, body2;
};
constexpr StandardMasses kRagdollMasses{4, 3, 2, 10, 15};  // Ragdoll and Bone
constexpr StandardMasses kBamboMasses{2, 3, 2, 6, 7};
constexpr StandardMasses kAndroidMasses{14, 17, 14, 35, 52};

}  // namespace

void CharacterController::init() {
  // 1. Walk-clip speed by body kind.
  if (isAndroid) {
    speedAnim = 0.34f;
  } else if (isBambo) {
    speedAnim = 0.38f;
  } else if (isRagdoll || isBone) {
    speedAnim = 0.35f;
  }
  // 2.
  isHit = false;
  // 3. Gravity.
  for (const ObjectRef& part : body) {
    if (!part) continue;
    if (auto* rb = part->Get<platform::RigidBody>()) rb->SetGravityScale(kGravityScale);
  }
  // 4. The sixteen side broadcasts, once.
  if (!isBattle) SubscribeToSideBroadcasts();
  // 5.
  isWeapon = false;
  isBattle = true;
  // 6. Facing: Left fighters keep the template's facing (right); Right ones mirror to face left.
  if (isPlayer_Left) {
    isFaceR = true;
  } else {
    for (const ObjectRef& part : body) {
      if (part) part->GetTransform().SetLocalScale({-kPartScale, kPartScale, kPartScale});
    }
    isFaceR = false;
  }
  // 7. Rest pose: the rest clip's first pose, held.
  if (anim) {
    anim->Rewind();
    anim->Play(kRestClip);
    anim->SetSpeed(kRestClip, 0.0f);
  }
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

void CharacterController::ResetVatLy() {
  const StandardMasses* masses = nullptr;
  if (isRagdoll || isBone) {
    masses = &kRagdollMasses;
  } else if (isBambo) {
    masses = &kBamboMasses;
  } else if (isAndroid) {
    masses = &kAndroidMasses;
  }
  if (!masses) return;
  SetMass(Head, masses->head);
  SetMass(UpHandLeft, masses->upperArm);
  SetMass(UpHandRight, masses->upperArm);
  SetMass(LowerHandLeft, masses->lowerArm);
  SetMass(LowerHandRight, masses->lowerArm);
  SetMass(Body1, masses->body1);
  SetMass(Body2, masses->body2);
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
  GameManager* game = GameManager::Instance();
  if (!game) return;
  using C = CharacterController;
  game->m_StartAction_L.Add(this, &C::Battle_L);
  game->m_StartAction_R.Add(this, &C::Battle_R);
  game->m_FindStab_L.Add(this, &C::WaitStab_L);
  game->m_FindStab_R.Add(this, &C::WaitStab_R);
  game->m_FindGun_L.Add(this, &C::WaitGun_L);
  game->m_FindGun_R.Add(this, &C::WaitGun_R);
  game->m_FindArmor_L.Add(this, &C::WaitArmor_L);
  game->m_FindArmor_R.Add(this, &C::WaitArmor_R);
  game->m_FindShile_L.Add(this, &C::WaitShiled_L);
  game->m_FindShile_R.Add(this, &C::WaitShiled_R);
  game->m_FindPet_L.Add(this, &C::WaitPet_L);
  game->m_FindPet_R.Add(this, &C::WaitPet_R);
  game->m_FindXmen_L.Add(this, &C::WaitXmen_L);
  game->m_FindXmen_R.Add(this, &C::WaitXmen_R);
  game->m_FindBomb_L.Add(this, &C::WaitBomb_L);
  game->m_FindBomb_R.Add(this, &C::WaitBomb_R);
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
