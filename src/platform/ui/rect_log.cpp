/*
 * Compares every shown button and marked element with the entry remembered from earlier frames and
 * logs only differences. LateFrame drops entries of destroyed elements, clears the seen flags,
 * lets Report set them again, then removes what stayed unseen.
 */
#include "platform/ui/rect_log.h"

#include <algorithm>
#include <cmath>

#include "platform/log.h"
#include "platform/scene/runtime.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"

namespace platform {

RectLog::Box RectLog::WindowBoxOf(const Object& element, int screenHeight) {
  Box box;
  const RectTransform* rect = element.Get<RectTransform>();
  if (!rect) return box;
  const auto [lo, hi] = rect->ScreenBounds();
  box.x = static_cast<int>(std::lround(lo.x));
  // Flips from y up to y down: with a height of 1080, a top edge at 1000 becomes y 80.
  box.y = static_cast<int>(std::lround(static_cast<float>(screenHeight) - hi.y));
  box.w = static_cast<int>(std::lround(hi.x - lo.x));
  box.h = static_cast<int>(std::lround(hi.y - lo.y));
  return box;
}

void RectLog::Report(Object& element, const std::string& name, bool usable) {
  Box box = WindowBoxOf(element, runtime_.ScreenHeight());
  box.usable = usable;
  auto known = std::find_if(entries_.begin(), entries_.end(),
                            [&element](const Entry& entry) { return entry.element.Get() == &element; });
  if (known == entries_.end()) {
    // A new entry starts as seen, or the sweep ending this same frame would remove it.
    entries_.push_back(Entry{Ref<Object>(&element), name, box, true});
  } else {
    known->seen = true;
    // The box includes the usable flag, so switching a button on or off is logged even when it has
    // not moved.
    if (known->box == box) return;
    known->box = box;
  }
  Log().info("ui rect {} {} {} {} {} {}", name, box.x, box.y, box.w, box.h, usable ? "on" : "off");
}

void RectLog::LateFrame() {
  // Entries whose element is gone first: a new element may sit at a freed address.
  std::erase_if(entries_, [](const Entry& entry) {
    if (entry.element) return false;
    Log().info("ui rect {} hidden", entry.name);
    return true;
  });
  for (Entry& entry : entries_) entry.seen = false;
  for (Button* button : runtime_.FindAll<Button>()) {
    if (!button->IsActiveAndEnabled()) continue;
    Report(button->Owner(), button->Owner().Name(), button->Interactable());
  }
  for (LoggedRect* marked : runtime_.FindAll<LoggedRect>()) {
    Report(marked->Owner(), marked->label.empty() ? marked->Owner().Name() : marked->label, true);
  }
  // Still unseen here means the element exists but was not reported this frame, for instance a
  // deactivated button; if it returns, it is logged as new.
  std::erase_if(entries_, [](const Entry& entry) {
    if (entry.seen) return false;
    Log().info("ui rect {} hidden", entry.name);
    return true;
  });
}

}  // namespace platform
