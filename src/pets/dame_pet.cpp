#include "pets/dame_pet.h"

#include "core/item_tags.h"
#include "pets/pet_manager.h"
#include "pets/wheel_ducati.h"
#include "platform/physics/contact.h"
#include "platform/scene/object.h"
#include "sandbox/game_manager.h"

namespace game {
namespace {

constexpr float kHurtPause = 1.0f;   // seconds from a hit to ResumeAttack
constexpr float kDashTime = 1.0f;    // seconds from a hit to ReturnAtk
constexpr int kDashWheels = 100;     // degrees per second while rolling back
constexpr int kDriveWheels = -300;   // and driving forward again
constexpr float kDashSpeed = -4.0f;  // speedMove while rolling back
constexpr float kDriveSpeed = 6.0f;  // and after the dash
constexpr int kEleContactDamage = 200;

bool Flinches(ItemTypePet kind) {
  return kind == ItemTypePet::Horse || kind == ItemTypePet::Camel || kind == ItemTypePet::Elephants;
}

bool BattleRuns() {
  const GameManager* game = GameManager::Instance();
  return game && game->isBattle;  // no GameManager (the scene is going): no battle
}

}  // namespace

const char* ElephantContactTag(bool left) { return HitTagB(left); }

void DamePet::TakeDamage(int damage) {
  // 1. Outside a battle a hit does nothing at all.
  if (!BattleRuns()) return;
  PetManager* creature = pet.Get();
  if (!creature) return;
  // 2. The ridden animals flinch once, and drive on a second later.
  const ItemTypePet kind = creature->itemTypePet;
  if (Flinches(kind) && numAtk == 0) {
    PlayAnim(anim, kPetHurtAnim, true);
    Invoke(&DamePet::ResumeAttack, kHurtPause);
    numAtk = 1;
  }
  // 3. The motorbike dashes back at every hit.
  if (kind == ItemTypePet::Ducati) Attack();
  // 4.-5. 0 itself survives.
  Healthy -= damage;
  if (Healthy < 0) creature->DestroyMachine();
}

void DamePet::Attack() {
  SetWheels(kDashWheels);
  if (PetManager* creature = pet.Get()) {
    creature->speedMove = kDashSpeed;
    creature->isAttackDucati = true;
  }
  Invoke(&DamePet::ReturnAtk, kDashTime);
}

void DamePet::ReturnAtk() {
  if (PetManager* creature = pet.Get()) creature->isAttackDucati = false;
  SetWheels(kDriveWheels);
  if (PetManager* creature = pet.Get()) creature->speedMove = kDriveSpeed;
}

void DamePet::ResumeAttack() {
  if (PetManager* creature = pet.Get()) {
    const ItemTypePet kind = creature->itemTypePet;
    if (kind == ItemTypePet::Horse || kind == ItemTypePet::Camel) creature->Action_Horse();
    if (kind == ItemTypePet::Elephants) creature->Action_Elephan();
  }
  numAtk = 0;
}

void DamePet::OnContactEnter(const platform::Contact& contact) {
  if (!isEle || contact.isTrigger || !contact.object) return;
  if (contact.object->Tag() == ElephantContactTag(isLeft)) TakeDamage(kEleContactDamage);
}

void DamePet::PlayAnim(const platform::Ref<platform::Skeleton>& skeleton, const char* name, bool loop) {
  if (skeleton) skeleton->SetAnimation(kPetTrack, name, loop);
}

void DamePet::SetWheels(int speed) {
  if (WheelDucati* wheel = wheel_F.Get()) wheel->speed = speed;
  if (WheelDucati* wheel = wheel_A.Get()) wheel->speed = speed;
}

}  // namespace game
