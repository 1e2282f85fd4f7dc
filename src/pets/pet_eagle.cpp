// PetManager: the Eagle. It hangs in the air, its root frozen, and only its own routines
// move it: the moving routine along x while its target is at a middle distance, the dive
// toward the closest target when something is near. The dive hands back to the attack step
// after its 599th step.
#include <algorithm>

#include "pets/pet_manager.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/object.h"
#include "platform/time.h"

namespace game {

using platform::Object;

namespace {

constexpr float kCastRadius = 100.0f;  // the circle the Eagle looks within
constexpr float kCastDistance = 10.0f;  // swept this far along a
constexpr float kDiveLimit = 60.0f;    // something this near (or 600 and more away) starts a dive
constexpr float kFarLimit = 600.0f;
constexpr float kMoveWait = 0.01f;     // seconds between the moving routine's and the dive's steps
constexpr float kDiveEnd = 600.0f;     // the dive's count ends here
constexpr float kPullRate = 2.0f;      // a pull closes this share of the way per second
constexpr float kStepDelay = 0.1f;
constexpr float kStepPeriod = 2.0f;

}  // namespace

void PetManager::Attack_Eagle() {
  // 1.-2. The circle from child 1, swept along a.
  Object* probe = Owner().Child(1);
  platform::RaycastHit hit;
  platform::Vec2 from{0, 0};
  if (probe) {
    from = probe->GetTransform().Position2D();
    const platform::Vec2 along{static_cast<float>(i * a), 0.0f};  // a = 0 leaves only the start overlap
    hit = platform::PhysicsWorld::Of(GetRuntime()).CircleCast(from, kCastRadius, along, kCastDistance, layer);
  }
  SetAttackObject(false);
  if (!hit) {
    // 4. Nothing around: a new target, idling, every routine stopped (a dive too).
    FindEnemyGame();
    PlayAnim(anim, kPetIdleAnim, true);
    StopAllRoutines();
    return;
  }
  // 3. Fly on at a middle distance, dive otherwise (beside what runs already).
  const float d = glm::length(hit.point - from);
  if (d > kDiveLimit && d < kFarLimit) {
    StartRoutine(MoveLoop(kMoveWait));
    PlayAnim(anim, kEagleFlyAnim, true);
    IndexAudio = 0;
    AudioPanMove();
    return;
  }
  StartRoutine(Dive_Eagle(1.0f));
}

void PetManager::EgleAttack() { StartRoutine(Dive_Eagle(1.0f)); }

platform::Routine PetManager::Dive_Eagle(float vaTimer) {
  // 1. The dive animation; every attack timer off.
  PlayAnim(anim, kEagleDiveAnim, false);
  CancelInvoke();
  // 2.-3. One step per wait. The pull uses the time since the previous step, so the Eagle
  // closes in at one pace whatever the frame rate.
  float timeWaiting = vaTimer;
  double previous = platform::Time::Now();
  while (timeWaiting < kDiveEnd) {
    const double now = platform::Time::Now();
    const float elapsed = static_cast<float>(now - previous);
    previous = now;
    if (!ClosestEnemy()) {
      FindEnemyGame();
    } else {
      PullToTarget(elapsed);
    }
    timeWaiting += 1.0f;
    if (timeWaiting >= kDiveEnd) {
      FindEnemyGame();
      InvokeRepeating(&PetManager::Attack_Eagle, kStepDelay, kStepPeriod);
      StopAllRoutines();  // this dive and every moving routine end here
    }
    co_await platform::Wait(kMoveWait);
  }
  co_await platform::NextFrame{};
}

void PetManager::PullToTarget(float elapsed) {
  Object* root = parent.Get();
  Object* target = ClosestEnemy();
  if (!root || !target) return;
  const platform::Vec3 r = root->GetTransform().Position();
  const platform::Vec3 aim = target->Child(1)->GetTransform().Position();
  const float t = std::clamp(elapsed * kPullRate, 0.0f, 1.0f);
  root->GetTransform().SetPosition({r.x + (aim.x - r.x) * t, r.y + (aim.y - r.y) * t, 0.0f});
  ++divePulls_;
}

void PetManager::OnEagleEvent(const platform::TrackEntry& entry, const platform::SkeletonEvent& event) {
  (void)entry;
  // The talons strike at eventNameDragon2 and are done at eventNameDragon.
  if (event.name == eventNameDragon2) {
    IndexAudio = 1;
    AudioAttack();
    SetAttackObject(true);
    CancelInvoke();
  }
  if (event.name == eventNameDragon) {
    SetAttackObject(false);
    InvokeRepeating(&PetManager::Attack_Eagle, kStepDelay, kStepPeriod);
  }
}

}  // namespace game
