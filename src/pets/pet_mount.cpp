// PetManager: the mounts' drive. Every drive step probes ahead along the direction of travel;
// a hit far enough away sends the mount charging with its rider held in the charging
// posture, a near one (or one too far) stops it with the rider free to swing, and an empty
// way looks for a new target. The rider is turned to its side's facing whenever the mount
// has a target, and a mount whose rider has gone dies.
#include "fighter/character_controller.h"
#include "pets/pet_manager.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/object.h"

namespace game {

using platform::Object;

// How one kind's drive step differs from the others'.
struct PetManager::DriveKind {
  float nearLimit;  // a hit at this distance or nearer stops the mount
  bool elephant;    // the body tilts free on the move and freezes otherwise
  bool clips;       // the motorbike: clips in place of animations, no moving sound
  void (PetManager::*search)();
};

namespace {

constexpr float kFarLimit = 600.0f;   // a hit at this distance or farther stops the mount too
constexpr float kMoveWait = 0.01f;    // seconds between the moving routine's steps
constexpr float kMountScale = 10.0f;  // a mount's root scale; its art faces -x at +10

constexpr PetManager::DriveKind kHorseDrive{4.0f, false, false, &PetManager::FindEnemyGame_Horse};
constexpr PetManager::DriveKind kElephantDrive{8.0f, true, false, &PetManager::FindEnemyGame_Elephan};
constexpr PetManager::DriveKind kDucatiDrive{4.0f, false, true, &PetManager::FindEnemyGame_Horse};

}  // namespace

void PetManager::Action_Horse() { Drive(kHorseDrive); }
void PetManager::Action_Elephan() { Drive(kElephantDrive); }
void PetManager::Action_Ducati() {
  if (!isAttackDucati) Drive(kDucatiDrive);
}

void PetManager::Drive(const DriveKind& kind) {
  // 1. Nothing before a fighter takes the mount up, nor once it is dead (a hurt reaction's
  // resume may still come after its death).
  if (isDie || !isPicked) return;
  platform::ClipPlayer* clips = kind.clips ? animDutica.Get() : nullptr;
  auto play = [&](const char* animation, const char* clip) {
    if (kind.clips) {
      if (clips) clips->Play(clip);
    } else {
      PlayAnim(anim, animation, true);
    }
  };
  auto freeze = [&](std::uint32_t constraints) {
    if (kind.elephant && parentRb2d) parentRb2d->SetConstraints(constraints);
  };
  // 2. The probe along x from child 0.
  Object* probe = Owner().Child(0);
  platform::RaycastHit hit;
  platform::Vec2 from{0, 0};
  if (probe) {
    from = probe->GetTransform().Position2D();
    const platform::Vec2 to{from.x + static_cast<float>(i * a), from.y};
    hit = platform::PhysicsWorld::Of(GetRuntime()).LineCast(from, to, layer);
  }
  if (hit) {
    // 3. Charge, or stand where the rider can fight.
    const float d = glm::length(hit.point - from);
    if (d > kind.nearLimit && d < kFarLimit) {
      StartRoutine(MoveLoop(kMoveWait));
      if (CharacterController* rider = player.Get()) rider->CharacterCuoiThu();
      IndexAudio = 0;
      if (!kind.clips) AudioPanMove();
      freeze(platform::kConstraintNone);
      play(kMountRunAnim, kDucatiRunClip);
    } else {
      if (CharacterController* rider = player.Get()) rider->CharacterEndCuoiThu();
      freeze(platform::kFreezeAll);
      play(kMountStandAnim, kDucatiStandClip);
      StopAllRoutines();
    }
    if (!enemyList.empty() && ClosestEnemy()) TurnRiderToSide();
  } else {
    // 4. Nothing ahead: a new target.
    freeze(platform::kFreezeAll);
    (this->*kind.search)();
    play(kMountIdleAnim, kDucatiIdleClip);
    StopAllRoutines();
  }
  // 5. The mount dies with its rider.
  if (!player) DestroyMachine();
}

void PetManager::FindEnemyGame_Horse() { MountSearch(itemTypePet == ItemTypePet::Ducati); }
void PetManager::FindEnemyGame_Elephan() { MountSearch(false); }

void PetManager::MountSearch(bool keepScale) {
  // 1.-2. The nearest target; nothing found leaves the scale, a and the rider as they were.
  if (!CollectTargets()) return;
  Object* root = parent.Get();
  Object* target = ClosestEnemy();
  if (!root || !target) return;
  // 3. Level in x counts as at or left. The art faces -x at a positive scale.
  const bool targetLeft = target->Child(1)->GetTransform().Position().x <= root->GetTransform().Position().x;
  if (!keepScale) {
    const float x = targetLeft ? kMountScale : -kMountScale;
    root->GetTransform().SetLocalScale({x, kMountScale, kMountScale});
  }
  a = targetLeft ? -1 : 1;
  // 4. The rider turns to its side's facing.
  TurnRiderToSide();
}

void PetManager::TurnRiderToSide() {
  CharacterController* rider = player.Get();
  if (!rider) return;
  if (isLeft) {
    rider->Back_Horse_Green();
  } else {
    rider->Back_Horse_Red();
  }
}

}  // namespace game
