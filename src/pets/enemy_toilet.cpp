/*
 * Eases the body found in Start toward targetRotation, by a fraction of the remaining angle per
 * frame.
 */
#include "pets/enemy_toilet.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/object.h"
#include "platform/time.h"

namespace game {

void EnemyToilet::Start() { rb = Owner().Get<platform::RigidBody>(); }

void EnemyToilet::Update() {
  platform::RigidBody* body = rb.Get();
  if (!body) return;
  // Capped at 1, so a long frame cannot overshoot the target.
  const float t = std::clamp(force * platform::Time::DeltaTime(), 0.0f, 1.0f);
  const float from = body->Rotation();
  // The shorter way: the difference brought into -180..180.
  float turn = std::fmod(targetRotation - from, 360.0f);
  if (turn > 180.0f) turn -= 360.0f;
  // From 350 to 10, -340 becomes 20.
  if (turn < -180.0f) turn += 360.0f;
  body->MoveRotation(from + turn * t);
}

}  // namespace game
