// Graphic: what every drawn interface element shares: a colour, a tint its button
// applies on top, and the raycast-target flag.
#pragma once

#include "platform/render/texture.h"
#include "platform/scene/component.h"

namespace platform {

class RectTransform;

class Graphic : public Component {
 public:
  Color color{1, 1, 1, 1};
  // Seen by pointer tests (PointerOverUI, Raycast, buttons). Off for backgrounds and labels.
  bool raycastTarget = true;

  // The rectangle (the RectTransform on the same object), or nullptr.
  [[nodiscard]] RectTransform* Rect() const;
  // The colour drawn: color times the tint.
  [[nodiscard]] Color DrawColor() const;
  // Set by a Button for its colour feedback; white means none.
  void SetTint(const Color& tint) { tint_ = tint; }
  [[nodiscard]] const Color& Tint() const { return tint_; }

 private:
  Color tint_{1, 1, 1, 1};
};

}  // namespace platform
