/*
 * Start arms the long removal timer; a contact on the opposing layer then rolls damage, hands it
 * over, sticks a javelin head and arms the short one.
 */
#include "ranged/stone_obj.h"

#include "core/damageable.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/contact.h"
#include "platform/random.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"

namespace game {

void StoneObj::Start() {
  rb = Owner().Get<platform::RigidBody>();
  GetRuntime().Destroy(&Owner(), kLifeSeconds);
}

void StoneObj::OnContactEnter(const platform::Contact& contact) {
  if (!contact.object) return;
  platform::Object& struck = *contact.object;
  if (!OnOpposingFighterLayer(struck, isLeft, layers)) return;
  if (auto* part = struck.Get<IDamageable>()) {
    damage = platform::Random::Range(damage_Min, damage_Max);
    part->TakeDamage(damage, force);
    // Sticking follows the damage; a thing that doesn't stick can hurt again at its next contact.
    if (isJava) StickInto(struck);
  }
  // Reached without an IDamageable too, so any opposing contact starts this countdown.
  GetRuntime().Destroy(&Owner(), kAfterHitSeconds);
}

void StoneObj::StickInto(platform::Object& part) {
  if (rb) {
    rb->SetVelocity({0.0f, 0.0f});
    rb->SetType(platform::BodyType::Kinematic);
  }
  if (auto* box = Owner().Get<platform::BoxCollider>()) box->SetTrigger(true);
  Owner().SetParent(&part, true);
}

}  // namespace game
