/*
 * Start caches the body; Update turns its velocity into the rotation, or does nothing without one.
 */
#include "ranged/arrow_bzk.h"

#include "platform/scene/object.h"
#include "ranged/stick_steps.h"

namespace game {

void ArrowBzk::Start() { rb = Owner().Get<platform::RigidBody>(); }

void ArrowBzk::Update() {
  if (isHit || !rb) return;
  GetTransform().SetRotation(LookAlong(rb->Velocity()));
}

}  // namespace game
