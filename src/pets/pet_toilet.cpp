// PetManager: the toilets. They rise from the floor at start-up, and in the battle walk
// toward the enemy every 2 s and fire a volley of common bullets every 0.6 s toward the
// side they face, with no pause and no reload.
#include "core/layers.h"
#include "pets/pet_manager.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/object.h"

namespace game {

using platform::Object;

namespace {

constexpr float kSecondClipAfter = 2.0f;  // seconds from the start clip to the second one
constexpr float kNearLimit = 18.0f;       // a hit this near stops the toilet
constexpr float kFarLimit = 600.0f;       // and one this far
constexpr float kMoveWait = 0.01f;
constexpr float kShotSpeed = 100.0f;      // world units per second along the muzzle's x

}  // namespace

void PetManager::Start_Toilet() {
  if (platform::ClipPlayer* clips = animToilet.Get()) {
    clips->Rewind();
    clips->Play(kToiletStartClip);
  }
  Invoke(&PetManager::ToiletAnim, kSecondClipAfter);
}

void PetManager::ToiletAnim() {
  if (platform::ClipPlayer* clips = animToilet.Get()) {
    clips->Rewind();
    clips->Play(kToiletSecondClip);
  }
}

void PetManager::Move_Toilet() {
  float d = 0.0f;
  if (ProbeAhead(d) && d > kNearLimit && d < kFarLimit) {
    StartRoutine(MoveLoop(kMoveWait));
    IndexAudio = 0;
    FindEnemyGame();
    AudioPanMove();
    return;
  }
  FindEnemyGame();
  StopAllRoutines();
}

void PetManager::Shoot_Toilet() { ShootFrom({&bulletSpawnPoint}); }
void PetManager::Shoot_Toilet3() { ShootFrom({&bulletSpawnPoint, &bulletSpawnPoint2, &bulletSpawnPoint3}); }

void PetManager::ShootFrom(std::initializer_list<const ObjectRef*> muzzles) {
  if (enemyList.empty()) return;
  // The side by the own object's layer; on any other layer no shot.
  const int own = Owner().Layer();
  const TemplateRef* bullet = nullptr;
  float factor = 0.0f;
  if (own == kLayerPlayerLeft) {
    bullet = &bulletObj_L;
    factor = kShotSpeed;
  } else if (own == kLayerPlayerRight) {
    bullet = &bulletObj_R;
    factor = -kShotSpeed;
  } else {
    return;
  }
  for (const ObjectRef* muzzle : muzzles) {
    Object* point = muzzle->Get();
    if (!point) continue;
    Object* copy = bullet->InstantiateOwnRotation(point->GetTransform().Position());
    if (!copy) continue;
    const platform::Vec3 right = point->GetTransform().Right();
    if (auto* body = copy->Get<platform::RigidBody>()) body->SetVelocity(platform::Vec2(right.x, right.y) * factor);
  }
}

}  // namespace game
