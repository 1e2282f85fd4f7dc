// PetManager's health and death: damage through IDamageableMount, the death of every kind,
// the eagle's fall, and the side count when the component goes.
#include "fighter/character_controller.h"
#include "pets/pet_manager.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"
#include "sandbox/game_controller.h"

namespace game {
namespace {

using platform::Object;

bool BitesBack(ItemTypePet kind) { return kind == ItemTypePet::Wolf || kind == ItemTypePet::Saber; }
bool IsToilet(ItemTypePet kind) { return kind == ItemTypePet::Toilet_1 || kind == ItemTypePet::Toilet_3; }

constexpr float kRemoveAfterDeath = 1.0f;  // seconds from death to the root's removal
constexpr float kHurtPause = 1.0f;         // seconds from the first hit to ResumeAttack

}  // namespace

void PetManager::TakeDamage(int damage) {
  if (isDie) return;
  // The Wolf and the Saber flinch at their first hit and attack again a second later.
  if (BitesBack(itemTypePet) && numAtk == 0) {
    PlayAnim(anim, kPetHurtAnim, true);
    Invoke(&PetManager::ResumeAttack, kHurtPause);
    numAtk = 1;
  }
  Healthy -= damage;
  // 0 itself survives.
  if (Healthy < 0) {
    DestroyMachine();
    isDie = true;
  }
}

void PetManager::DestroyMachine() {
  // 1. A creature dies once.
  if (isDie) return;
  // 2. The motorbike goes without a cry.
  if (itemTypePet != ItemTypePet::Ducati) AudioDie();
  // 3. Its moving and its battle steps end, with a pending ResumeAttack.
  StopAllRoutines();
  CancelInvoke();
  // 4. What shows of the death, and when the root goes.
  if (IsToilet(itemTypePet)) {
    if (platform::ClipPlayer* clips = animToilet.Get()) {
      clips->Rewind();
      clips->Play(kToiletDieClip);
    }
    Invoke(&PetManager::DestroyAfterDie, kRemoveAfterDeath);
  } else {
    if (Object* root = parent.Get()) GetRuntime().Destroy(root, kRemoveAfterDeath);
    if (itemTypePet != ItemTypePet::Ducati) PlayAnim(anim, kPetDieAnim, false);
  }
  // 5. The body stays where it died.
  FreezeBody();
  // 6. The rider goes on fighting on foot.
  if (CharacterController* rider = player.Get()) rider->OutThu();
  // 7. Dead: later hits and steps do nothing.
  isDie = true;
  // 8. The motorbike goes at once, in a burst.
  if (itemTypePet == ItemTypePet::Ducati) {
    if (Object* root = parent.Get()) GetRuntime().Destroy(root);
    Spawn_Topping(effect_Burst);
  }
}

void PetManager::DestroyAfterDie() {
  if (Object* root = parent.Get()) GetRuntime().Destroy(root);
  Spawn_Topping(effect_Burst);
}

void PetManager::DestroyEale() {
  if (isDie) return;
  AudioDie();
  StopAllRoutines();
  CancelInvoke();
  PlayAnim(anim, kPetDieAnim, false);
  if (Object* root = parent.Get()) GetRuntime().Destroy(root, kRemoveAfterDeath);
  // The bird falls and tumbles (its hit-box has already let the body go).
  if (parentRb2d) parentRb2d->SetConstraints(platform::kConstraintNone);
  isDie = true;
}

void PetManager::FreezeBody() {
  if (platform::RigidBody* body = parentRb2d.Get()) {
    body->SetType(platform::BodyType::Kinematic);
    body->SetConstraints(platform::kFreezeAll);
  }
}

void PetManager::OnDestroy() {
  GameController::ReportUnitGone(Owner(), isLeft);
}

}  // namespace game
