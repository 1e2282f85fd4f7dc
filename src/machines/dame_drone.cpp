/*
 * Turns the start of a contact into drawn damage, an optional burst and the removal of the unit.
 * OnContactEnter looks on the struck object for each damage interface in turn; a fighter's body
 * part goes through HitBodyPart, the others are handled in place. Fields and helpers are still
 * used after RemoveUnit, so the code relies on the runtime not freeing the owner at once.
 */
#include "machines/dame_drone.h"

#include "core/damageable.h"
#include "core/ranged_target.h"
#include "equipment/melee_strike.h"
#include "platform/physics/contact.h"
#include "platform/random.h"
#include "platform/render/clip.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"

namespace game {

int DameDrone::Draw(int minInclusive, int maxExclusive) const {
  // An empty or reversed range never reaches the generator: (5, 5) and (5, 3) both give 5.
  if (minInclusive >= maxExclusive) return minInclusive;
  return drawRange ? drawRange(minInclusive, maxExclusive) : platform::Random::Range(minInclusive, maxExclusive);
}

int DameDrone::DrawDamage() {
  // An injected draw also replaces RollDamage, so it controls damage as well as push.
  damage = drawRange ? Draw(damage_Min, damage_Max) : RollDamage(damage_Min, damage_Max);
  return damage;
}

void DameDrone::RemoveUnit() { GetRuntime().Destroy(&Owner()); }

void DameDrone::Burst(const platform::Vec3& point) {
  if (isRocket) SpawnEffect(effectRock, point);
}

void DameDrone::HitBodyPart(platform::Object& part, const platform::Vec3& point) {
  DrawDamage();
  // The fighter owns the part from above; a part without one makes no armor test.
  const IRangedTarget* fighter = part.GetInParent<IRangedTarget>();
  // The cut comes before the push is chosen, so this hit already feels it: a force of 5000 pushes
  // with 2000.
  if (fighter && fighter->IsArmored()) force -= kArmorReduction;
  // Half the hits push: a draw of 0 or 2 of four.
  const int r = Draw(0, 4);
  if (IDamageable* damageable = part.Get<IDamageable>()) damageable->TakeDamage(damage, (r == 0 || r == 2) ? force : 0);
  Burst(point);
  RemoveUnit();
}

void DameDrone::OnContactEnter(const platform::Contact& contact) {
  if (!contact.object) return;
  platform::Object& struck = *contact.object;
  const platform::Vec3 point(contact.point.x, contact.point.y, 0.0f);
  // Each interface is looked up just before its test: a hit may remove components.
  if (struck.Get<IDamageable>()) HitBodyPart(struck, point);
  if (IDamageableMachine* machine = struck.Get<IDamageableMachine>()) {
    RemoveUnit();
    machine->TakeDamage(DrawDamage());
    Burst(point);
  }
  if (IDamageableMount* mount = struck.Get<IDamageableMount>()) {
    RemoveUnit();
    mount->TakeDamage(DrawDamage());
    Burst(point);
  }
  if (IDamageablePet* pet = struck.Get<IDamageablePet>()) {
    RemoveUnit();
    pet->TakeDamage(DrawDamage());
    Burst(point);
  }
}

void DameDrone::SpawnEffect(const TemplateRef& effectObj, const platform::Vec3& position) {
  // Without an instance there is nothing to schedule for removal.
  if (platform::Object* made = effectObj.Instantiate(position)) GetRuntime().Destroy(made, kEffectSeconds);
}

void DameDrone::Elictric() {
  if (platform::EdgeCollider* edge = edgeCollider.Get()) edge->SetEnabled(true);
}

void DameDrone::RegisterClipEvents() {
  platform::ClipHandlers::Register<DameDrone>("Elictric", &DameDrone::Elictric);
}

}  // namespace game
