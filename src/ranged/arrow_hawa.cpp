#include "ranged/arrow_hawa.h"

#include "core/damageable.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact.h"
#include "platform/scene/object.h"
#include "ranged/stick_steps.h"

namespace game {

void ArrowHawa::StickToMount(platform::Object& struck) {
  if (!struck.Get<IDamageableMount>()) return;
  Halt();
  if (platform::Object* bone = MountBoneOf(struck)) AttachTo(Owner(), *bone);
}

void ArrowHawa::OnContactEnter(const platform::Contact& contact) {
  if (!contact.object) {
    Halt();
    return;
  }
  platform::Object& struck = *contact.object;
  // 1. A creature: its bone.
  StickToMount(struck);
  // 2. Halt in every case.
  Halt();
  // 3. A body part: the part (the attachment that stands).
  if (struck.Get<IDamageable>()) AttachTo(Owner(), struck);
}

void ArrowHawa::OnTriggerEnter(const platform::Contact& contact) {
  if (contact.collider) StickToMount(contact.collider->Owner());
}

}  // namespace game
