// ScrollList: a viewport (its own rectangle) over a longer content rectangle, for pages of
// buttons that do not fit. Dragging a pointer that went down inside it, or the wheel over
// it (unless scrollsWithWheel is off), moves the content; the content is clipped to the
// viewport and only its visible part catches the pointer. A drag longer than
// kDragStartPixels turns the press into a scroll, so the button under it does not click.
//
// Offsets are canvas units: vertical 0 shows the content's top (the content is anchored
// and pivoted at its top edge), horizontal 0 shows its left edge.
#pragma once

#include "platform/math.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace platform {

class RectTransform;

class ScrollList : public Component {
 public:
  static constexpr float kDragStartPixels = 12.0f;  // screen pixels before a press becomes a drag
  static constexpr float kWheelStep = 60.0f;        // canvas units per wheel notch

  Ref<RectTransform> content;  // the long rectangle (a child of this object)
  bool vertical = true;
  bool horizontal = false;
  // Whether the wheel over the list moves it; off where the wheel means something else
  // there (a list over a zooming arena keeps scrolling by drag).
  bool scrollsWithWheel = true;

  // Current offset, clamped to the scrollable range (0 .. content size - viewport size).
  [[nodiscard]] Vec2 Offset() const;
  void SetOffset(Vec2 offset);
  // Moves by a delta in canvas units (x right, y up: dragging up shows later items).
  void ScrollBy(Vec2 delta);
  // The largest offset each way.
  [[nodiscard]] Vec2 MaxOffset() const;
  // Whether all of `element` (inside the content) lies within the viewport on screen.
  [[nodiscard]] bool Shows(const RectTransform& element) const;
  // Scrolls the least distance that shows all of `element`, with `margin` canvas units to
  // spare where the range allows; an element larger than the viewport shows its start.
  void Reveal(const RectTransform& element, float margin = 0.0f);
};

}  // namespace platform
