/*
 * Turns collisions into damage, push, effects and removal. OnContactEnter tests the struck object
 * for each damageable interface in turn, so an object carrying several is hurt through each, with
 * a new roll every time. OnTriggerEnter handles only creatures' hit-boxes and mounts. The kind
 * flags are independent and can combine; OnEnable reads isFlame and isMachine as they stand at
 * that moment to decide on the lifetime timer.
 */
#include "ranged/bullet_ak47.h"

#include "core/damageable.h"
#include "core/layers.h"
#include "core/ranged_target.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact.h"
#include "platform/random.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"

namespace game {

int Bullet_Ak47::Draw(int minInclusive, int maxExclusive) const {
  // An empty or reversed range yields the minimum without drawing, so bounds left at 0 and 0 give
  // 0.
  if (maxExclusive <= minInclusive) return minInclusive;
  return drawRange ? drawRange(minInclusive, maxExclusive) : platform::Random::Range(minInclusive, maxExclusive);
}

int Bullet_Ak47::RollDamage() {
  damage = Draw(damage_Min, damage_Max);
  return damage;
}

void Bullet_Ak47::DestroyNow() { GetRuntime().Destroy(&Owner()); }

void Bullet_Ak47::OnEnable() {
  if (!isFlame && !isMachine) GetRuntime().Destroy(&Owner(), kLifeSeconds);
}

void Bullet_Ak47::HitBodyPart(platform::Object& part, const platform::Vec3& point) {
  auto* damageable = part.Get<IDamageable>();
  RollDamage();
  IRangedTarget* fighter = part.GetInParent<IRangedTarget>();
  // The loss is stored in the field before the push is handed over: 8000 becomes 5000 for this hit
  // and 2000 for the next armored one.
  if (fighter && fighter->IsArmored()) force -= kArmorReduction;
  // Half the hits push: r of 0 or 2 of four.
  const int r = Draw(0, 4);
  damageable->TakeDamage(damage, (r == 0 || r == 2) ? force : 0);
  if (isRocket) SpawnEffect(effectRock, point);
  if (isTesla && fighter) fighter->Electrify(part);
}

void Bullet_Ak47::OnContactEnter(const platform::Contact& contact) {
  if (!contact.object) return;
  platform::Object& struck = *contact.object;
  const platform::Vec3 point(contact.point.x, contact.point.y, 0.0f);
  // 1. A fighter's body part.
  if (struck.Get<IDamageable>()) HitBodyPart(struck, point);
  // 2. Lifetime on contact.
  if (!isFlame && !isMachine) DestroyNow();
  if (isMachine) GetRuntime().Destroy(&Owner(), kLingerSeconds);
  // 3.
  if (isMagic) {
    if (auto* circle = Owner().Get<platform::CircleCollider>()) circle->SetTrigger(true);
    GetRuntime().Destroy(&Owner(), kLingerSeconds);
  }
  // 4. Impact effect.
  if (!effect.Name().empty() && struck.CompareTag(kTagGround) && effect.Get()) SpawnEffect(effect, point);
  // 5. A war machine.
  if (auto* machine = struck.Get<IDamageableMachine>()) {
    machine->TakeDamage(RollDamage());
    if (isRocket) SpawnEffect(effectRock, point);
  }
  // 6. A mount.
  if (auto* mount = struck.Get<IDamageableMount>()) mount->TakeDamage(RollDamage());
  // 7. A creature's hit-box.
  if (auto* pet = struck.Get<IDamageablePet>()) {
    // Removal waits for the end of the frame, so the roll and the hit below still run on a live
    // bullet.
    DestroyNow();
    pet->TakeDamage(RollDamage());
  }
  // 8.
  if (isToilet) SpawnEffect(effectRock, point);
}

void Bullet_Ak47::OnTriggerEnter(const platform::Contact& contact) {
  if (!contact.collider) return;
  platform::Object& other = contact.collider->Owner();
  // No kind flag is consulted here: even a flame jet or a machine bullet is removed.
  if (auto* pet = other.Get<IDamageablePet>()) {
    DestroyNow();
    pet->TakeDamage(RollDamage());
  }
  if (auto* mount = other.Get<IDamageableMount>()) {
    DestroyNow();
    mount->TakeDamage(RollDamage());
  }
}

void Bullet_Ak47::SpawnEffect(const TemplateRef& effectObj, const platform::Vec3& position) {
  platform::Object* made = effectObj.Instantiate(position);
  // Instantiate can give null, and then there is no effect to remove later.
  if (made) GetRuntime().Destroy(made, kEffectSeconds);
}

void Bullet_Ak47::Elictric() {
  if (edgeCollider) edgeCollider->SetEnabled(true);
}

}  // namespace game
