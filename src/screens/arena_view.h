// The start framing of the arena: where the gameplay scene's camera looks when a stage
// spawns (world units). A map's floor top sits at y = 0 and the kill zone lies below
// y = -6, out of view. The background's sky is cut to this framing, whatever the camera
// has been panned or zoomed to since.
#pragma once

#include "platform/math.h"

namespace game {

inline constexpr platform::Vec2 kArenaViewCentre{0.0f, 9.0f};
inline constexpr float kArenaViewHalfHeight = 13.0f;  // half the view's height

}  // namespace game
