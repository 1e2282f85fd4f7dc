// Canvas: the root of an interface. It covers the screen and scales its elements so
// that a layout made for a reference resolution fits any screen.
//
// The scale factor blends, in log space, how much wider and how much taller the screen
// is than the reference: factor = 2^lerp(log2(w / refW), log2(h / refH), match), so match 0
// follows the width, 1 follows the height and 0.5 splits the difference evenly.
#pragma once

#include "platform/math.h"
#include "platform/scene/component.h"

namespace platform {

class Canvas : public Component {
 public:
  Vec2 referenceResolution{1920.0f, 1080.0f};  // pixels the layout was made for
  int sortOrder = 0;                           // higher draws on top and is hit first
  // Drawn under the world's sprites, right after the camera clears the screen (a backdrop
  // such as a sky picture). Such canvases draw and are hit below every other canvas.
  bool behindWorld = false;

  // 0 matches the width, 1 the height; clamped to 0..1 when set.
  void SetMatchWidthOrHeight(float match);
  [[nodiscard]] float MatchWidthOrHeight() const { return match_; }

  // Screen pixels per canvas unit for the current screen (usually 0.5 .. 2).
  [[nodiscard]] float ScaleFactor() const;
  // The canvas size in canvas units (the screen divided by the scale factor).
  [[nodiscard]] Vec2 Size() const;
  // The scale rule on its own: screen and reference in pixels.
  [[nodiscard]] static float ScaleFactorFor(Vec2 screen, Vec2 reference, float match);

 private:
  float match_ = 0.0f;
};

}  // namespace platform
