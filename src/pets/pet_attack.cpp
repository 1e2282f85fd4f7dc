// PetManager: the Dragon's breath and the Wolf's and the Saber's bite. Every attack step
// probes ahead from child 1 along the direction of travel: a hit inside the kind's band walks
// the creature on (one more moving routine per tick), a nearer one (or one 600 units or
// more away) plays the attack animation once and stands still, and an empty way looks for a
// new target. The attack animation's two events switch the attack object on and off; the
// steps themselves hurt nothing.
#include <string>

#include "pets/pet_manager.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/object.h"
#include "sandbox/game_manager.h"

namespace game {

using platform::Object;

// How one kind's attack step differs from the others'.
struct PetManager::AttackKind {
  float nearLimit;   // a hit at this distance or nearer starts the attack
  bool searchFirst;  // nothing ahead: search before switching the attack object off
};

namespace {

constexpr float kFarLimit = 600.0f;     // a hit at this distance or farther attacks too
constexpr float kMoveWait = 0.01f;      // seconds between the moving routine's steps
constexpr float kStepDelay = 0.1f;      // first run of a re-armed attack step
constexpr float kStepPeriod = 2.0f;     // and its period

constexpr PetManager::AttackKind kDragonAttack{18.0f, true};
constexpr PetManager::AttackKind kWolfAttack{6.0f, false};
constexpr PetManager::AttackKind kSaberAttack{7.0f, false};

bool BattleRuns() {
  const GameManager* game = GameManager::Instance();
  return game && game->isBattle;
}

}  // namespace

void PetManager::Attack_Dragon() { AttackStep(kDragonAttack); }
void PetManager::Attack_Wolf() { AttackStep(kWolfAttack); }
void PetManager::Attack_Saber() { AttackStep(kSaberAttack); }

void PetManager::AttackStep(const AttackKind& kind) {
  // 1.-2. The probe along x from child 1.
  float d = 0.0f;
  if (ProbeAhead(d)) {
    // 3. Walk on inside the band; bite or breathe otherwise.
    SetAttackObject(false);
    if (d > kind.nearLimit && d < kFarLimit) {
      StartRoutine(MoveLoop(kMoveWait));
      PlayAnim(anim, kPetMoveAnim, true);
      IndexAudio = 0;
      AudioPanMove();
      return;
    }
    PlayAnim(anim, kPetAttackAnim, false);
    StopAllRoutines();
    return;
  }
  // 4. Nothing ahead: a new target, idling where it stands.
  if (kind.searchFirst) {
    FindEnemyGame();
    SetAttackObject(false);
  } else {
    SetAttackObject(false);
    FindEnemyGame();
  }
  PlayAnim(anim, kPetIdleAnim, true);
  StopAllRoutines();
}

platform::RaycastHit PetManager::ProbeAhead(float& distance) {
  Object* probe = Owner().Child(1);
  if (!probe) return {};
  const platform::Vec2 from = probe->GetTransform().Position2D();
  const platform::Vec2 to{from.x + static_cast<float>(i * a), from.y};
  const platform::RaycastHit hit = platform::PhysicsWorld::Of(GetRuntime()).LineCast(from, to, layer);
  if (hit) distance = glm::length(hit.point - from);
  return hit;
}

void PetManager::OnDragonEvent(const platform::TrackEntry& entry, const platform::SkeletonEvent& event) {
  (void)entry;
  OnAttackEvent(event, &PetManager::Attack_Dragon);
}

void PetManager::OnBiteEvent(const platform::TrackEntry& entry, const platform::SkeletonEvent& event) {
  (void)entry;
  void (PetManager::*restart)() = nullptr;
  if (itemTypePet == ItemTypePet::Wolf) restart = &PetManager::Attack_Wolf;
  if (itemTypePet == ItemTypePet::Saber) restart = &PetManager::Attack_Saber;
  OnAttackEvent(event, restart);
}

void PetManager::OnAttackEvent(const platform::SkeletonEvent& event, void (PetManager::*restart)()) {
  // 1. The blow lands: sound, attack object on, every timer off (a pending ResumeAttack too).
  if (event.name == eventNameDragon) {
    IndexAudio = 1;
    AudioAttack();
    SetAttackObject(true);
    CancelInvoke();
  }
  // 2. The blow is over: attack object off and the step armed again.
  if (event.name == eventNameDragon2) {
    SetAttackObject(false);
    if (restart) InvokeRepeating(restart, kStepDelay, kStepPeriod);
  }
}

void PetManager::ResumeAttack() {
  // A creature hurt before the battle (a mine, a bomb, a bump) stays out of it until Battle
  // is pressed: no step, whose attack events would arm the timer, only the idle loop again.
  if (!BattleRuns()) {
    numAtk = 0;
    PlayAnim(anim, kPetIdleAnim, true);
    return;
  }
  if (itemTypePet == ItemTypePet::Wolf) Attack_Wolf();
  if (itemTypePet == ItemTypePet::Saber) Attack_Saber();
  numAtk = 0;
}

void PetManager::SetAttackObject(bool on) {
  if (Object* attack = effect_Fire.Get()) attack->SetActive(on);
}

}  // namespace game
