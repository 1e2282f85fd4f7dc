// Blance: what a body part does when it touches something. The engine hands these events
// over after the physics step, so a pick-up or a removal here may change the world freely.
//
// Collision, in order: pick-ups of items of the fighter's own side (weapons, shield, special
// head, bomb), contact damage while unarmed (the other side's forearms and shins hurt; pets,
// mounts and machines bumped into are hurt), the kill zone, the landing sound (once per part).
// Trigger, in order: armor pick-up, mount pick-up, contact damage to mounts while unarmed,
// the kill zone.
#include "core/audio_manager.h"
#include "core/damageable.h"
#include "core/item_markers.h"
#include "core/item_tags.h"
#include "core/layers.h"
#include "fighter/blance.h"
#include "fighter/character_controller.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"

namespace game {
namespace {

// Bare-handed contact damage: (health points, push in physics force units).
constexpr int kHitA_Damage = 30, kHitA_Force = 5000;  // a forearm
constexpr int kHitB_Damage = 50, kHitB_Force = 1000;  // a shin
constexpr int kBumpDamage = 30;                       // to a machine, pet or mount bumped into

// The tag of the touched collider, read afresh at each test.
bool TouchedHasTag(const platform::Contact& contact, const char* tag) {
  return contact.collider && contact.collider->Owner().CompareTag(tag);
}

// The item is taken: the tagged collider's object (and the body object, when it is another
// one) get the taken tag, so no search or part matches the item again.
void Retag(const platform::Contact& contact, const char* takenTag) {
  if (contact.collider) contact.collider->Owner().SetTag(takenTag);
  if (contact.object) contact.object->SetTag(takenTag);
}

using PickCall = void (CharacterController::*)(platform::Object*);

// One pick-up test of a solid contact: while `held` is false, an item tagged for the side
// that carries marker M is handed to `pick`, then re-tagged whatever the fighter decided.
template <class Marker>
void TryPick(CharacterController& fighter, const platform::Contact& contact, bool held, PickKind kind, PickCall pick) {
  if (held || fighter.breakHand) return;
  const bool left = fighter.isPlayer_Left;
  if (!TouchedHasTag(contact, ItemTag(kind, left)) || !contact.object || !contact.object->Get<Marker>()) return;
  (fighter.*pick)(contact.object);
  Retag(contact, TakenTag(kind, left));
}

template <class Target>
void Bump(const platform::Contact& contact) {
  if (!contact.object) return;
  if (Target* target = contact.object->Get<Target>()) target->TakeDamage(kBumpDamage);
}

}  // namespace

void Blance::OnContactEnter(const platform::Contact& contact) {
  // 1. Pick-ups (isWeapon read once for both weapons).
  if (CharacterController* fighter = player.Get()) {
    const bool armed = fighter->isWeapon;
    TryPick<IItemRanged>(*fighter, contact, armed, PickKind::Ranged, &CharacterController::Pick_Ranged);
    TryPick<IItemStabbing>(*fighter, contact, armed, PickKind::Stabbing, &CharacterController::Pick_Stabbing);
    TryPick<IItemShield>(*fighter, contact, fighter->isShield, PickKind::Shield, &CharacterController::Pick_Shield);
    TryPick<IItemXMen>(*fighter, contact, fighter->isXmen, PickKind::Xmen, &CharacterController::Pick_Xmen);
    TryPick<IItemBomb>(*fighter, contact, fighter->isBomb, PickKind::Bomb, &CharacterController::Pick_Bomb);
  }
  // 2. Contact damage while unarmed (a weapon just taken above prevents it).
  if (CharacterController* fighter = player.Get(); fighter && !fighter->isWeapon) {
    const bool left = fighter->isPlayer_Left;
    if (TouchedHasTag(contact, HitTagA(left))) TakeDamage_Stab(kHitA_Damage, kHitA_Force);
    if (TouchedHasTag(contact, HitTagB(left))) TakeDamage_Stab(kHitB_Damage, kHitB_Force);
    Bump<IDamageableMachine>(contact);
    Bump<IDamageablePet>(contact);
    Bump<IDamageableMount>(contact);
  }
  // 3. Kill zone: the fighter goes at the end of this frame.
  if (TouchedHasTag(contact, kTagKillZone)) {
    if (CharacterController* fighter = player.Get()) {
      GetRuntime().Destroy(&fighter->Owner());
      fighter->Die();
    }
  }
  // 4. Landing sound, once in the part's life.
  if (!isSoundGround && TouchedHasTag(contact, kTagGround)) {
    AudioManager& audio = AudioManager::Instance();
    if (isHead_BamBo) {
      audio.PlaySound_Drop(audio.audioBambo.Get(), audio.dropBambo);
    } else if (isHead_Android) {
      audio.PlaySound_Drop(audio.audioAndroid.Get(), audio.dropAndroid);
    } else {
      audio.PlaySound_Drop(audio.audioRagdoll.Get(), audio.dropPeople);
    }
    isSoundGround = true;
  }
}

void Blance::OnTriggerEnter(const platform::Contact& contact) {
  if (CharacterController* fighter = player.Get()) {
    const bool left = fighter->isPlayer_Left;
    // 1. Armor: a lost arm does not matter.
    if (!fighter->isArmor && TouchedHasTag(contact, ItemTag(PickKind::Armor, left)) && contact.object &&
        contact.object->Get<IItemArmor>()) {
      fighter->Pick_Armor(contact.object);
      Retag(contact, TakenTag(PickKind::Armor, left));
    }
    // 2. Mount: a mount of the side, taken only with both arms whole.
    if (!fighter->isPetMounts && TouchedHasTag(contact, ItemTag(PickKind::Mount, left)) && contact.object &&
        contact.object->Get<IDamageableMount>() && !fighter->breakHand) {
      fighter->Pick_PetMounst(contact.object);
      Retag(contact, TakenTag(PickKind::Mount, left));
    }
    // 3. An unarmed fighter hurts any mount it touches, also one it just mounted.
    if (!fighter->isWeapon) Bump<IDamageableMount>(contact);
  }
  // 4. Kill zone.
  if (TouchedHasTag(contact, kTagKillZone)) {
    if (CharacterController* fighter = player.Get()) GetRuntime().Destroy(&fighter->Owner());
    Dead();
  }
}

}  // namespace game
