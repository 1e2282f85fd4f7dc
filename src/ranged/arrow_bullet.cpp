#include "ranged/arrow_bullet.h"

#include "core/damageable.h"
#include "platform/physics/contact.h"
#include "platform/scene/object.h"
#include "ranged/stick_steps.h"

namespace game {

void ArrowBullet::OnContactEnter(const platform::Contact& contact) {
  // 1. Halt, whatever was struck.
  Halt();
  // 2. In a body part: ride it.
  if (contact.object && contact.object->Get<IDamageable>()) AttachTo(Owner(), *contact.object);
}

}  // namespace game
