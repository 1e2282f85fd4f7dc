/*
 * Works out the scale from the runtime's current screen size on every call, so nothing cached can
 * go stale.
 */
#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/runtime.h"

namespace platform {

// std::clamp would let NaN through, so it becomes 0 first.
void Canvas::SetMatchWidthOrHeight(float match) { match_ = std::isnan(match) ? 0.0f : std::clamp(match, 0.0f, 1.0f); }

float Canvas::ScaleFactorFor(Vec2 screen, Vec2 reference, float match) {
  // Keeps log2 and the divisions on positive values.
  if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1.0f;
  const float logWidth = std::log2(screen.x / reference.x);
  const float logHeight = std::log2(screen.y / reference.y);
  // A 3840x1080 screen against 1920x1080 gives logs 1 and 0; match 0.5 yields 2^0.5, about 1.41.
  return std::exp2(logWidth + (logHeight - logWidth) * std::clamp(match, 0.0f, 1.0f));
}

float Canvas::ScaleFactor() const {
  const Runtime& rt = GetRuntime();
  return ScaleFactorFor({static_cast<float>(rt.ScreenWidth()), static_cast<float>(rt.ScreenHeight())},
                        referenceResolution, match_);
}

Vec2 Canvas::Size() const {
  const Runtime& rt = GetRuntime();
  return Vec2{static_cast<float>(rt.ScreenWidth()), static_cast<float>(rt.ScreenHeight())} / ScaleFactor();
}

}  // namespace platform
