/*
 * Paints wounds into a private copy of the overlay's sprite texture. Start makes that copy; until
 * it exists, or if the object has no sprite, `texture` is null and the painters return without
 * drawing. Each painter changes its pixels first and calls Apply once at the end.
 */
#include "fighter/pixel_color.h"

#include "fighter/wound_paint.h"
#include "platform/log.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/object.h"

namespace game {

void PixelColor::Start() { UpdateCharacterTexture(); }

void PixelColor::UpdateCharacterTexture() {
  auto* renderer = Owner().Get<platform::SpriteRenderer>();
  if (!renderer || !renderer->sprite) {
    platform::Log().warn("PixelColor on '{}' has no sprite to paint", Owner().Name());
    return;
  }
  characterTexture2D = renderer->MakeWritableCopy();
  // Both pointers share one texture, so whatever is painted through `texture` shows on the
  // renderer.
  texture = characterTexture2D;
  texture->Apply();
}

void PixelColor::PaintLeg(FighterKind kind, bool broken) {
  const LegMarks* marks = LegMarksOf(kind);
  // A kind without leg marks is a normal case and leaves the overlay as it is.
  if (!marks || !texture) return;
  const WoundColours colours{red1a, red2a, red3a};
  platform::Color picked;
  if (broken) {
    PaintTear(*texture, marks->tear, marks->cutColumns, colours, picked);
  } else {
    PaintWound(*texture, marks->wound, {}, colours, picked);
  }
  texture->Apply();
}

void PixelColor::Leg_Android(bool broken) { PaintLeg(FighterKind::Android, broken); }
void PixelColor::Leg_Bambo(bool broken) { PaintLeg(FighterKind::Bambo, broken); }
void PixelColor::LowLeg_Ragdoll(bool broken) { PaintLeg(FighterKind::Ragdoll, broken); }

void PixelColor::PaintTorso(TorsoPattern pattern) {
  if (!texture) return;
  const platform::Color byIndex[4] = {kTransparent, red1a, red2a, red3a};
  // `colour` indexes the four entries unchecked, so pattern data must stay within 0 to 3; 0 clears
  // the pixel to transparent.
  for (const TorsoMarkPixel& p : TorsoPatternPixels(pattern)) texture->SetPixel(p.x, p.y, byIndex[p.colour]);
  texture->Apply();
}

}  // namespace game
