// Image: a sprite (or a plain colour when it has none) stretched over its rectangle,
// optionally through a material, optionally only partly filled (bars, round timers).
#pragma once

#include <memory>

#include "platform/render/material.h"
#include "platform/render/sprite.h"
#include "platform/ui/graphic.h"

namespace platform {

enum class FillMethod {
  None,        // the whole image
  Horizontal,  // a bar from the fill origin's side
  Radial360,   // a pie slice turning from the fill origin
};

// Where a fill starts. Horizontal: Left or Right. Radial360: Bottom, Right, Top, Left.
enum class FillOrigin { Left, Right, Bottom, Top };

class Image : public Graphic {
 public:
  std::shared_ptr<Sprite> sprite;      // null draws a plain colour rectangle
  std::shared_ptr<Material> material;  // null uses the sprite's texture as it is
  FillMethod fillMethod = FillMethod::None;
  FillOrigin fillOrigin = FillOrigin::Left;
  bool fillClockwise = true;           // radial fills only

  // 0..1; a value outside is clamped when set (NaN reads as 0).
  void SetFillAmount(float amount);
  [[nodiscard]] float FillAmount() const { return fillAmount_; }

 private:
  float fillAmount_ = 1.0f;
};

}  // namespace platform
