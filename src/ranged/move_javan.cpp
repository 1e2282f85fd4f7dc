/*
 * Steers the rotation from the body's velocity each frame until a contact sets isHit, which ends
 * the steering.
 */
#include "ranged/move_javan.h"

#include <cmath>

#include "platform/physics/contact.h"
#include "platform/scene/object.h"

namespace game {

namespace {
constexpr float kDegreesPerRadian = 57.29578f;
}  // namespace

void MoveJavan::Start() { rb = Owner().Get<platform::RigidBody>(); }

void MoveJavan::Update() {
  if (isHit || !rb) return;
  const platform::Vec2 v = rb->Velocity();
  // Velocity (3, 3) gives 0.785 radians, so 45 degrees.
  GetTransform().SetEuler({0.0f, 0.0f, std::atan2(v.y, v.x) * kDegreesPerRadian});
}

void MoveJavan::OnContactEnter(const platform::Contact&) {
  if (rb) rb->SetVelocity({0.0f, 0.0f});
  isHit = true;
}

}  // namespace game
