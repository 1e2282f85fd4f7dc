#include "platform/ui/scroll_list.h"

#include <algorithm>

#include "platform/scene/object.h"
#include "platform/ui/rect_transform.h"

namespace platform {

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
