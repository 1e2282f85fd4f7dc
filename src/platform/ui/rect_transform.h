// RectTransform: the rectangle of an interface element inside its parent's rectangle.
//
// Units are canvas units (screen pixels divided by the canvas scale factor). The anchors
// pick a region of the parent's rectangle (0..1 each way, (0,0) the lower-left corner);
// the element's size is that region's size plus sizeDelta, and its pivot sits at the
// anchors' pivot-weighted point plus anchoredPosition. The owner's Transform adds a
// rotation about z (degrees, counter-clockwise) and a scale, both about the pivot; its
// position is not used by the interface.
#pragma once

#include <string>

#include "platform/math.h"
#include "platform/scene/component.h"
#include "platform/scene/transform.h"

namespace platform {

class Canvas;
class Runtime;
class Object;

class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};        // lower-left anchor, fraction of the parent's rect
  Vec2 anchorMax{0.5f, 0.5f};        // upper-right anchor
  Vec2 pivot{0.5f, 0.5f};            // 0..1 within the element's own rect
  Vec2 sizeDelta{100.0f, 100.0f};    // canvas units added to the anchors' region
  Vec2 anchoredPosition{0.0f, 0.0f}; // canvas units from the anchors' pivot point

  // Anchors to the whole parent rect with no margin (a full-screen panel).
  void Stretch();
  // Size in canvas units.
  [[nodiscard]] Vec2 Size() const;
  // The lower-left corner of the element's own rect in its pivot frame (canvas units); a
  // canvas's frame starts at the screen's lower-left corner, so its rect starts at (0, 0).
  [[nodiscard]] Vec2 LocalMin() const;
  // Maps the element's pivot frame to screen pixels (lower-left origin, y up).
  [[nodiscard]] Affine2D ToScreen() const;
  // The four corners on screen, counter-clockwise from the lower-left.
  void ScreenCorners(Vec2 out[4]) const;
  // The smallest upright box around the element on screen (pixels, lower-left origin).
  struct ScreenBox {
    Vec2 lo, hi;
  };
  [[nodiscard]] ScreenBox ScreenBounds() const;
  // Whether a screen point (pixels) falls inside the rectangle.
  [[nodiscard]] bool ContainsScreenPoint(Vec2 screenPoint) const;
  // The canvas this element is drawn on, or nullptr.
  [[nodiscard]] Canvas* GetCanvas() const;

 private:
  [[nodiscard]] const RectTransform* ParentRect() const;
};

// A new interface object with a RectTransform, under `parent` (keeps a local pose of identity).
Object* CreateUiObject(Runtime& runtime, const std::string& name, Object* parent);

}  // namespace platform
