/*
 * Turns trigger contacts into damage, checking each against the time stamped by Start and the list
 * of parts already hurt.
 */
#include "ranged/magic_burst.h"

#include <algorithm>

#include "core/damageable.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact.h"
#include "platform/random.h"
#include "platform/scene/runtime.h"
#include "platform/time.h"

namespace game {

void MagicBurst::Start() {
  startedAt_ = platform::Time::Now();
  GetRuntime().Destroy(&Owner(), lifeSeconds);
}

void MagicBurst::OnTriggerEnter(const platform::Contact& contact) {
  if (!contact.collider) return;
  // Before Start has run, startedAt_ is still 0, so such an early contact counts as in time.
  if (HasStarted() && platform::Time::Now() - startedAt_ > hurtSeconds) return;
  platform::Object& part = contact.collider->Owner();
  auto* damageable = part.Get<IDamageable>();
  if (!damageable) return;
  if (std::any_of(hurt_.begin(), hurt_.end(), [&](const auto& done) { return done.Get() == &part; })) return;
  hurt_.emplace_back(&part);
  // Equal or reversed bounds give damage_Min; 90 and 130 roll 90 to 129.
  const int damage = damage_Max > damage_Min ? platform::Random::Range(damage_Min, damage_Max) : damage_Min;
  damageable->TakeDamage(damage, 0);
}

}  // namespace game
