// RectLog: for tests that drive the real window from outside. Once a frame, after the
// layout has settled (LateFrame), it writes one log line for every shown button and every
// element carrying a LoggedRect whose screen rectangle, or whose usable state, changed since
// the last line about it, and one line when such an element goes away:
//
//   ui rect NAME X Y W H on|off      window pixels, upper-left origin (what a pointer tool uses)
//   ui rect NAME hidden
//
// NAME is the object's name (a LoggedRect may give its own). Only the window runs it, and
// only when asked for (the app's --log-rects flag).
#pragma once

#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"
#include "platform/scene/service.h"

namespace platform {

class Runtime;

// Marks an interface element whose rectangle RectLog reports although it is not a button.
class LoggedRect : public Component {
 public:
  std::string label;  // the name in the log line; empty: the object's name
};

class RectLog : public Service {
 public:
  explicit RectLog(Runtime& runtime) : runtime_(runtime) {}
  void LateFrame() override;

  // The screen rectangle of an interface element in window pixels with an upper-left
  // origin: x, y of its upper-left corner, then width and height.
  struct Box {
    int x = 0, y = 0, w = 0, h = 0;
    bool usable = true;
    bool operator==(const Box&) const = default;
  };
  [[nodiscard]] static Box WindowBoxOf(const Object& element, int screenHeight);

 private:
  struct Entry {
    Ref<Object> element;
    std::string name;
    Box box;
    bool seen = false;  // found again this frame
  };
  void Report(Object& element, const std::string& name, bool usable);

  Runtime& runtime_;
  std::vector<Entry> entries_;
};

}  // namespace platform
