/*
 * Computes the bolt's position directly: x advances toward the target, and y follows from x as a
 * straight line plus an arc. Start draws the random peak that scales the arc. Update repeats the
 * step until StickTo sets isRun, which a contact brings about through any of four damageable
 * interfaces on the struck object.
 */
#include "ranged/arrow_ballisa.h"

#include <algorithm>
#include <cmath>

#include "core/damageable.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/contact.h"
#include "platform/random.h"
#include "platform/scene/runtime.h"
#include "ranged/stick_steps.h"

namespace game {

platform::Quat ArrowBallisa::LookAtTarget(platform::Vec2 r) { return LookAlong(r); }

void ArrowBallisa::Start() {
  launchHeight = static_cast<float>(platform::Random::Range(kLowestPeak, kPeakBound));
  isRun = false;
}

void ArrowBallisa::Update() {
  // 1.-3.
  if (isRun) return;
  if (!target) {
    GetRuntime().Destroy(&Owner());
    return;
  }
  if (!player) return;
  platform::Transform& own = GetTransform();
  const platform::Vec3 from = player->GetTransform().Position();
  const platform::Vec3 to = target->GetTransform().Position();
  const platform::Vec3 at = own.Position();
  // 4.-5.
  playerX = from.x;
  targetX = to.x;
  dist = targetX - playerX;
  const float step = speed * platform::Time::DeltaTime();
  // The clamp stops x on the target instead of overshooting: with a step of 0.2 and 0.05 left, it
  // moves 0.05.
  nextX = at.x + std::clamp(targetX - at.x, -step, step);
  // 6.-7. The line and the arc above it; one x for both ends closes in level.
  if (std::fabs(dist) < kSameX) {
    baseY = to.y;
    height = 0.0f;
  } else {
    baseY = from.y + (to.y - from.y) * std::clamp((nextX - playerX) / dist, 0.0f, 1.0f);
    // A parabola that is zero at both ends: from x 0 to 10 with launchHeight 8, nextX 5 gives 8 *
    // 5 * -5 / -25 = 8.
    height = launchHeight * (nextX - playerX) * (nextX - targetX) / (dist * (dist * -0.25f));
  }
  // 8.-10.
  movePosition = {nextX, baseY + height, at.z};
  own.SetRotation(LookAtTarget({movePosition.x - at.x, movePosition.y - at.y}));
  own.SetPosition(movePosition);
}

void ArrowBallisa::StickTo(platform::Object* parent) {
  // Needed with or without a parent: Update would otherwise go on overwriting the position every
  // frame.
  isRun = true;
  if (parent) {
    AttachTo(Owner(), *parent);
  } else if (auto* box = Owner().Get<platform::BoxCollider>()) {
    box->SetTrigger(true);
  }
}

void ArrowBallisa::OnContactEnter(const platform::Contact& contact) {
  if (!contact.object) return;
  platform::Object& struck = *contact.object;
  // Every row that matches acts, in this order.
  if (struck.Get<IDamageableMount>()) StickTo(MountBoneOf(struck));
  if (struck.Get<IDamageable>()) StickTo(&struck);
  if (struck.Get<IDamageableMachine>()) StickTo(&struck);
  if (struck.Get<IDamageablePet>()) StickTo(&struck);
}

}  // namespace game
