#include "ranged/bzk_bullet.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/time.h"

namespace game {
namespace {

// The four bands of the phase counter: open intervals and the aim's offset from the target
// (the same for both sides: toward +x and upward).
struct Band {
  float above, below;     // lower and upper bound, both exclusive
  platform::Vec2 offset;  // world units from the target
};
constexpr std::array<Band, 4> kBands{{
    {1.0f, 4.0f, {25.0f, 3.0f}},
    {4.0f, 8.0f, {20.0f, 7.0f}},
    {8.0f, 12.0f, {15.0f, 9.0f}},
    {12.0f, 16.0f, {10.0f, 12.0f}},
}};

}  // namespace

std::optional<platform::Vec2> BzkBullet::BandOffset(float counter) {
  for (const Band& band : kBands) {
    if (band.above < counter && counter < band.below) return band.offset;
  }
  return std::nullopt;
}

void BzkBullet::Start() {
  rb = Owner().Get<platform::RigidBody>();
  Invoke(&BzkBullet::StartAttack, kAttackDelay);
}

void BzkBullet::FixedUpdate() {
  // 1.
  if (!Attack || !target || !rb) return;
  const float dt = platform::Time::DeltaTime();
  const platform::Vec3 own = GetTransform().Position();
  const platform::Vec3 aim = target->GetTransform().Position();
  platform::Vec3 d;
  if (isActive) {
    // 2. Straight at the target.
    d = aim - own;
  } else {
    // 3. The band phase.
    time += kCounterRate * dt;
    if (const auto offset = BandOffset(time)) tar = {aim.x + offset->x, aim.y + offset->y, aim.z};
    if (time > kHomingCounter) isActive = true;
    d = tar - own;
  }
  // 4. Normalised in three dimensions; a zero vector stays zero.
  const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  const platform::Vec3 n = length > 0.0f ? d / length : platform::Vec3(0.0f);
  direction = {n.x, n.y};
  // 5.-6. Ease toward the aim.
  rot = platform::QuatFromEuler({0.0f, 0.0f, std::atan2(n.y, n.x) * 57.29578f});
  GetTransform().SetRotation(platform::Slerp(GetTransform().Rotation(), rot, std::clamp(speed * dt, 0.0f, 1.0f)));
  // 7.
  rb->SetVelocity(direction * speed2);
}

}  // namespace game
