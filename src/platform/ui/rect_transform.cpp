/*
 * Computes layout on demand by walking up the parents to the canvas: Size and ToScreen recurse
 * through ParentRect, and the corner, bounds and hit tests build on them. Nothing is cached, so a
 * changed anchor or parent shows in the next call.
 */
#include "platform/ui/rect_transform.h"

#include <cmath>

#include "platform/scene/object.h"
#include "platform/scene/runtime.h"
#include "platform/ui/canvas.h"

namespace platform {

// The pivot is left alone; with these values it only affects rotation and scale, not the area
// covered.
void RectTransform::Stretch() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  sizeDelta = {0, 0};
  anchoredPosition = {0, 0};
}

const RectTransform* RectTransform::ParentRect() const {
  if (Owner().Get<Canvas>()) return nullptr;  // a canvas is the root of its rectangles
  Object* parent = Owner().Parent();
  return parent ? parent->Get<RectTransform>() : nullptr;
}

Vec2 RectTransform::Size() const {
  // A canvas takes its size from the screen, so its own anchors and sizeDelta have no effect.
  if (const Canvas* canvas = Owner().Get<Canvas>()) return canvas->Size();
  const RectTransform* parent = ParentRect();
  const Vec2 parentSize = parent ? parent->Size() : Vec2{0, 0};
  // With anchors 0 and 1 in a parent 1920 wide, a sizeDelta of -40 gives 1880.
  return (anchorMax - anchorMin) * parentSize + sizeDelta;
}

Vec2 RectTransform::LocalMin() const {
  if (Owner().Get<Canvas>()) return {0, 0};
  return -pivot * Size();
}

Affine2D RectTransform::ToScreen() const {
  if (const Canvas* canvas = Owner().Get<Canvas>()) {
    // The canvas frame: origin at the screen's lower-left corner, scaled to pixels.
    const float s = canvas->ScaleFactor();
    return Affine2D{{s, 0}, {0, s}, {0, 0}};
  }
  const RectTransform* parent = ParentRect();
  if (!parent) return Affine2D{};
  const Vec2 parentSize = parent->Size();
  const Vec2 parentMin = parent->LocalMin();
  const Vec2 anchorLo = parentMin + anchorMin * parentSize;
  const Vec2 anchorHi = parentMin + anchorMax * parentSize;
  // In a parent 200 wide with pivot 0.5, the left edge is -100; both anchors at 0 and an
  // anchoredPosition of 10 put the pivot at -90.
  const Vec2 pivotInParent = anchorLo + (anchorHi - anchorLo) * pivot + anchoredPosition;

  // Rotation about z and scale from the owner's Transform, about the pivot.
  const Transform& t = Owner().GetTransform();
  const float radians = t.LocalEuler().z * kDegToRad;
  const Vec2 scale{t.LocalScale().x, t.LocalScale().y};
  const float c = std::cos(radians), sn = std::sin(radians);
  // The columns are the rotated and scaled x and y axes; scale applies before rotation, along the
  // element's own axes.
  const Affine2D local{{c * scale.x, sn * scale.x}, {-sn * scale.y, c * scale.y}, pivotInParent};
  const Affine2D up = parent->ToScreen();
  return Affine2D{up.ApplyVector(local.col0), up.ApplyVector(local.col1), up.Apply(local.origin)};
}

void RectTransform::ScreenCorners(Vec2 out[4]) const {
  const Affine2D m = ToScreen();
  const Vec2 lo = LocalMin();
  const Vec2 hi = lo + Size();
  out[0] = m.Apply({lo.x, lo.y});
  out[1] = m.Apply({hi.x, lo.y});
  out[2] = m.Apply({hi.x, hi.y});
  out[3] = m.Apply({lo.x, hi.y});
}

RectTransform::ScreenBox RectTransform::ScreenBounds() const {
  Vec2 corners[4];
  ScreenCorners(corners);
  // Starts from a real corner, since a box starting at zero would always stretch to the screen's
  // origin.
  ScreenBox box{corners[0], corners[0]};
  for (const Vec2& corner : corners) {
    box.lo = glm::min(box.lo, corner);
    box.hi = glm::max(box.hi, corner);
  }
  return box;
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint) const {
  const Affine2D m = ToScreen();
  const float det = m.Determinant();
  // An element scaled flat has no inverse to divide by, so it contains no point.
  if (std::fabs(det) < 1e-12f) return false;
  // Inverse of the 2x2 part, applied to the point relative to the origin.
  const Vec2 d = screenPoint - m.origin;
  // At scale 2 with origin (100, 0), the point (110, 0) gives d.x 10 and det 4, so local.x is 2 *
  // 10 / 4 = 5.
  const Vec2 local{(m.col1.y * d.x - m.col1.x * d.y) / det, (-m.col0.y * d.x + m.col0.x * d.y) / det};
  const Vec2 lo = LocalMin();
  const Vec2 hi = lo + Size();
  // Edges count as inside, so a point on a border shared by two elements hits both.
  return local.x >= lo.x && local.x <= hi.x && local.y >= lo.y && local.y <= hi.y;
}

Canvas* RectTransform::GetCanvas() const { return Owner().GetInParent<Canvas>(); }

Object* CreateUiObject(Runtime& runtime, const std::string& name, Object* parent) {
  Object* object = runtime.CreateObject(name, parent);
  object->Add<RectTransform>();
  return object;
}

}  // namespace platform
