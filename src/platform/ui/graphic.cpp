/*
 * Multiplies colour and tint channel by channel, alpha included, so a white tint leaves the colour
 * unchanged.
 */
#include "platform/ui/graphic.h"

#include "platform/scene/object.h"
#include "platform/ui/rect_transform.h"

namespace platform {

RectTransform* Graphic::Rect() const { return Owner().Get<RectTransform>(); }

Color Graphic::DrawColor() const {
  return Color{color.r * tint_.r, color.g * tint_.g, color.b * tint_.b, color.a * tint_.a};
}

}  // namespace platform
