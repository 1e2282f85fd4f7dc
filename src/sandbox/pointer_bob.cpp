/*
 * Swings an element out from its starting position and back, on unscaled time.
 */
#include "sandbox/pointer_bob.h"

#include <cmath>

#include "platform/scene/object.h"
#include "platform/time.h"
#include "platform/ui/rect_transform.h"

namespace game {

void PointerBob::Start() {
  if (const auto* rect = Owner().Get<platform::RectTransform>()) rest_ = rect->anchoredPosition;
}

void PointerBob::LateUpdate() {
  auto* rect = Owner().Get<platform::RectTransform>();
  if (!rect) return;
  // The absolute value keeps the push from 0 to the amplitude's size, always towards one side.
  const float push = std::abs(amplitude * static_cast<float>(std::sin(platform::Time::UnscaledNow() * speed)));
  rect->anchoredPosition = rest_ + towards * push;
}

}  // namespace game
