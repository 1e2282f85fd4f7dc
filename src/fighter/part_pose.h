// Two small steps every pose of a fighter takes on one body part; an absent part (a lost
// limb) is skipped.
#pragma once

#include "fighter/blance.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"

namespace game {

// The angle (degrees, world z) the part's balancing turns it toward.
inline void SetTarget(const platform::Ref<platform::RigidBody>& part, float degrees) {
  if (!part) return;
  if (auto* balance = part->Owner().Get<Blance>()) balance->targetRotation = degrees;
}

// The part's mass in kilograms (typically 0.2 .. 52).
inline void SetMass(const platform::Ref<platform::RigidBody>& part, float kilograms) {
  if (part) part->SetMass(kilograms);
}

}  // namespace game
