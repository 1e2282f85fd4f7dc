// Touch: one finger on the screen as a frame sees it.
#pragma once

#include "platform/math.h"

namespace platform {

enum class TouchPhase {
  Began,       // the finger went down this frame
  Moved,       // it moved since the last frame
  Stationary,  // it is down and did not move
  Ended,       // it was lifted (this frame's last report of it)
  Canceled,    // the system took it away (window lost focus); last report too
};

struct Touch {
  int fingerId = 0;          // stable while the finger is down; 0 is the mouse's left button
  Vec2 position{0, 0};       // pixels from the lower-left corner of the screen, y up
  Vec2 deltaPosition{0, 0};  // pixels moved since the last frame (0 in the Began frame)
  TouchPhase phase = TouchPhase::Began;
};

}  // namespace platform
