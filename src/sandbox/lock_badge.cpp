#include "sandbox/lock_badge.h"

#include <algorithm>
#include <cmath>

#include "platform/math.h"
#include "platform/scene/transform.h"
#include "platform/time.h"

namespace game {
namespace {

constexpr float kHalfTurn = 180.0f * platform::kDegToRad;  // radians
constexpr float kPulseGrowth = 0.35f;                    // extra size at the top of a pulse
const platform::Color kFlashColor{1.0f, 0.35f, 0.3f, 1.0f};  // the padlock's red at a pulse's top

}  // namespace

void LockBadge::Flash() { flashLeft_ = kFlashSeconds; }

void LockBadge::Update() {
  platform::Image* image = padlock.Get();
  if (!image) return;
  const GameController* controller = GameController::Instance();
  const bool locked = controller && lock && controller->*lock;
  flashLeft_ = std::max(0.0f, flashLeft_ - platform::Time::DeltaTime());
  image->SetEnabled(locked || IsFlashing());
  // 0 at rest, 1 at the top of each pulse.
  const float pulse =
      IsFlashing() ? std::fabs(std::sin((1.0f - flashLeft_ / kFlashSeconds) * kFlashPulses * kHalfTurn)) : 0.0f;
  const float scale = 1.0f + kPulseGrowth * pulse;
  image->GetTransform().SetLocalScale({scale, scale, 1.0f});
  image->color = platform::Color{1.0f + (kFlashColor.r - 1.0f) * pulse, 1.0f + (kFlashColor.g - 1.0f) * pulse,
                                 1.0f + (kFlashColor.b - 1.0f) * pulse, 1.0f};
}

}  // namespace game
