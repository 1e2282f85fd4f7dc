/*
 * Turns collisions and trigger contacts into damage, and gates the swing sound. Solid contacts
 * compare sides here, while trigger contacts check only the weapon's layer and leave the strike to
 * the shared helpers.
 */
#include "equipment/stabbing_manager.h"

#include "core/damageable.h"
#include "core/freezable.h"
#include "core/game_data.h"
#include "core/layers.h"
#include "equipment/melee_strike.h"
#include "equipment/pickable.h"
#include "platform/physics/contact.h"
#include "platform/scene/object.h"

namespace game {

void StabbingManager::Start() {
  Invoke(&StabbingManager::DestroyIfNotPicked, kUnpickedLifeSeconds);
  isSound = true;
}

void StabbingManager::DestroyIfNotPicked() { DestroyUnlessPicked(*this, isPicked); }

void StabbingManager::OnContactEnter(const platform::Contact& contact) {
  if (!contact.object) return;
  IDamageable* part = contact.object->Get<IDamageable>();
  if (!part) return;
  // A part that no fighter owns any more is nobody's enemy.
  const IFreezable* fighter = contact.object->GetInParent<IFreezable>();
  // Equal sides mean a friend: with isLeft true, a fighter whose IsPlayerLeft() is true is
  // skipped.
  if (!fighter || fighter->IsPlayerLeft() == isLeft) return;
  part->TakeDamage_Stab(RollDamage(damge_Min, damge_Max), force);
}

void StabbingManager::OnTriggerEnter(const platform::Contact& contact) {
  if (!contact.object || !IsHeldWeaponLayer(Owner().Layer())) return;
  platform::Object& target = *contact.object;
  const bool struckPart = StrikeBodyPart(target, damge_Min, damge_Max, force);
  // Only a struck body part can lead to a freeze, and the damage lands before it.
  if (struckPart && itemTypeStabbing == ItemTypeStabbing::ICE) {
    // A part that no fighter owns takes its hit without the freeze.
    if (IFreezable* fighter = target.GetInParent<IFreezable>()) fighter->ICE_Attack();
  }
  // Runs whatever struckPart says, so targets without a body part are still tried.
  StrikeMachineMountCreature(target, damge_Min, damge_Max);
}

void StabbingManager::StabbAudioAtk() {
  if (!isSound || !GameData::Sound()) return;
  if (platform::AudioSource* source = audio.Get()) source->Play();
}

void StabbingManager::StabbAudioOff() {
  // Cleared even when there is no source, so later StabbAudioAtk calls return early.
  isSound = false;
  if (platform::AudioSource* source = audio.Get()) source->Stop();
}

}  // namespace game
