/*
 * Assembles screens from UI objects: a canvas at the root, Element or FullElement rectangles under
 * it, then Picture, RoundFill and Label for what they show. RoundedButton chains Element,
 * RoundFill and Label before it adds the button itself. No state is kept here between calls, but
 * the camera has to be made before the canvas, which is fitted to the screen as it is built.
 */
#include "screens/screen_widgets.h"

#include <utility>

#include "platform/render/camera.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "screens/panel_art.h"
#include "screens/ui_meage.h"

namespace game::screens_ui {

using platform::Color;
using platform::Object;
using platform::Vec2;

void MakeScreenCamera(platform::Runtime& rt, const Color& background) {
  Object* camera = rt.CreateObject("Main Camera");
  camera->SetTag("MainCamera");
  camera->GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
  camera->Add<platform::Camera>()->backgroundColor = background;
}

Object* MakeScreenCanvas(platform::Runtime& rt, const std::string& name) {
  Object* o = platform::CreateUiObject(rt, name, nullptr);
  auto* canvas = o->Add<platform::Canvas>();
  canvas->referenceResolution = kReference;
  canvas->SetMatchWidthOrHeight(kMatch);
  FitToScreen(*o);  // the scene's camera exists by now
  return o;
}

Object* Element(platform::Runtime& rt, const std::string& name, Object* parent, Vec2 anchor, Vec2 offset, Vec2 size) {
  Object* o = platform::CreateUiObject(rt, name, parent);
  auto* rect = o->Get<platform::RectTransform>();
  // One point serves as both anchors and the pivot, so sizeDelta is the plain size and the offset
  // moves the matching edge: anchor {0.5, 1} with offset {0, -70} puts the top edge 70 units below
  // the parent's.
  rect->anchorMin = rect->anchorMax = rect->pivot = anchor;
  rect->anchoredPosition = offset;
  rect->sizeDelta = size;
  return o;
}

Object* FullElement(platform::Runtime& rt, const std::string& name, Object* parent) {
  Object* o = platform::CreateUiObject(rt, name, parent);
  o->Get<platform::RectTransform>()->Stretch();
  return o;
}

platform::Image* Picture(Object* o, std::shared_ptr<platform::Sprite> sprite, const Color& color,
                         bool catchesPointer) {
  auto* image = o->Add<platform::Image>();
  image->sprite = std::move(sprite);
  image->color = color;
  image->raycastTarget = catchesPointer;
  return image;
}

platform::Image* RoundFill(Object* o, PanelArt& art, const Color& color, int radius, bool catchesPointer) {
  // sizeDelta is the element's size only while its two anchors coincide, as Element leaves them,
  // so a stretched FullElement does not suit this call. Fractions are cut off: 46.5 becomes 46.
  const Vec2 size = o->Get<platform::RectTransform>()->sizeDelta;
  return Picture(o, art.Rounded(static_cast<int>(size.x), static_cast<int>(size.y), radius), color, catchesPointer);
}

platform::Text* Label(platform::Runtime& rt, Object* parent, const std::string& text, int fontSize,
                      const Color& color) {
  // The text sits on a child of its own, over the picture parent may carry.
  Object* o = FullElement(rt, "Text", parent);
  auto* label = o->Add<platform::Text>();
  label->SetText(text);
  label->fontSize = fontSize;
  label->color = color;
  label->wrap = false;
  return label;
}

platform::Button* RoundedButton(platform::Runtime& rt, PanelArt& art, const std::string& name, Object* parent,
                                Vec2 anchor, Vec2 offset, Vec2 size, const Color& color, const std::string& caption,
                                int fontSize, int radius) {
  Object* o = Element(rt, name, parent, anchor, offset, size);
  // The default catchesPointer of true lets the button's face take the pointer.
  RoundFill(o, art, color, radius);
  Label(rt, o, caption, fontSize, Color{1, 1, 1, 1});
  return o->Add<platform::Button>();
}

}  // namespace game::screens_ui
