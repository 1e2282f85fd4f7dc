/*
 * Turns both kinds of contact into a destroy request to the runtime, skipping a contact whose
 * collider or object pointer is null.
 */
#include "sandbox/limit_destroy.h"

#include "platform/physics/collider.h"
#include "platform/physics/contact.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"

namespace game {

void LimitDestroy::OnTriggerEnter(const platform::Contact& contact) {
  if (contact.collider) GetRuntime().Destroy(&contact.collider->Owner());
}

void LimitDestroy::OnContactEnter(const platform::Contact& contact) {
  if (contact.object) GetRuntime().Destroy(contact.object);
}

}  // namespace game
