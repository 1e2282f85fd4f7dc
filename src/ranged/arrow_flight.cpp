/*
 * Start caches the body that Update reads for its heading and Halt stops; isHit then freezes the
 * last rotation.
 */
#include "ranged/arrow_flight.h"

#include "platform/scene/object.h"
#include "ranged/stick_steps.h"

namespace game {

void ArrowFlight::Start() { rb = Owner().Get<platform::RigidBody>(); }

void ArrowFlight::Update() {
  if (isHit || !rb) return;
  GetTransform().SetRotation(LookAlong(rb->Velocity()));
}

void ArrowFlight::Halt() {
  isHit = true;
  HaltBody(rb.Get());
}

}  // namespace game
