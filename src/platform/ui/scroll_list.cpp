#include "platform/ui/scroll_list.h"

#include <algorithm>

#include "platform/scene/object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace platform {

namespace {

// How far (pixels) a span [lo, hi] must move to lie inside [viewLo, viewHi] with `margin`
// to spare; the start wins when it is too long.
float ShiftInto(float lo, float hi, float viewLo, float viewHi, float margin) {
  if (hi - lo + 2 * margin > viewHi - viewLo) return viewLo + margin - lo;
  if (lo < viewLo + margin) return viewLo + margin - lo;
  if (hi > viewHi - margin) return viewHi - margin - hi;
  return 0.0f;
}

}  // namespace

bool ScrollList::Shows(const RectTransform& element) const {
  const RectTransform* view = Owner().Get<RectTransform>();
  if (!view) return true;
  const RectTransform::ScreenBox inner = element.ScreenBounds();
  const RectTransform::ScreenBox outer = view->ScreenBounds();
  constexpr float kSlack = 0.5f;  // pixels of rounding
  return inner.lo.x >= outer.lo.x - kSlack && inner.hi.x <= outer.hi.x + kSlack && inner.lo.y >= outer.lo.y - kSlack &&
         inner.hi.y <= outer.hi.y + kSlack;
}

void ScrollList::Reveal(const RectTransform& element, float margin) {
  const RectTransform* view = Owner().Get<RectTransform>();
  const Canvas* canvas = view ? view->GetCanvas() : nullptr;
  const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
  if (!view || scale <= 0.0f) return;
  const RectTransform::ScreenBox inner = element.ScreenBounds();
  const RectTransform::ScreenBox outer = view->ScreenBounds();
  const float pad = margin * scale;
  // The content moves by the shift: right and up on screen are positive.
  const Vec2 shift{horizontal ? ShiftInto(inner.lo.x, inner.hi.x, outer.lo.x, outer.hi.x, pad) : 0.0f,
                   // A vertical list starts at its top: a too-tall element shows its top.
                   vertical ? -ShiftInto(-inner.hi.y, -inner.lo.y, -outer.hi.y, -outer.lo.y, pad) : 0.0f};
  ScrollBy(shift / scale);
}

Vec2 ScrollList::MaxOffset() const {
  const RectTransform* view = Owner().Get<RectTransform>();
  const RectTransform* inner = content.Get();
  if (!view || !inner) return {0, 0};
  const Vec2 extra = inner->Size() - view->Size();
  return {horizontal ? std::max(0.0f, extra.x) : 0.0f, vertical ? std::max(0.0f, extra.y) : 0.0f};
}

Vec2 ScrollList::Offset() const {
  const RectTransform* inner = content.Get();
  if (!inner) return {0, 0};
  // Horizontal: content moves left as the offset grows; vertical: it moves up.
  return {-inner->anchoredPosition.x, inner->anchoredPosition.y};
}

void ScrollList::SetOffset(Vec2 offset) {
  RectTransform* inner = content.Get();
  if (!inner) return;
  const Vec2 most = MaxOffset();
  const Vec2 clamped{std::clamp(offset.x, 0.0f, most.x), std::clamp(offset.y, 0.0f, most.y)};
  if (horizontal) inner->anchoredPosition.x = -clamped.x;
  if (vertical) inner->anchoredPosition.y = clamped.y;
}

void ScrollList::ScrollBy(Vec2 delta) {
  const Vec2 now = Offset();
  SetOffset({now.x - delta.x, now.y + delta.y});
}

}  // namespace platform
