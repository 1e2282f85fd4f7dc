// PixelColor: the wound painter of a fighter's leg overlay. When its object starts it gives
// the overlay's sprite renderer a writable copy of the sheet (one per overlay, never shared
// between fighters); the lower leg on its side then calls its body kind's leg painter on
// every hit that wounds or breaks it. Six fixed torso patterns stay available for clip
// events. Texture coordinates are sheet pixels, x from the left, y from the bottom.
#pragma once

#include <memory>

#include "fighter/wound_marks.h"
#include "platform/render/texture.h"
#include "platform/scene/component.h"

namespace game {

class PixelColor : public platform::Component {
 public:
  std::shared_ptr<platform::Texture> characterTexture2D;  // the writable copy shown by the overlay
  std::shared_ptr<platform::Texture> texture;             // the same copy; every painter writes here
  platform::Color red3a, red1a, red2a;                    // the wound reds (0..1 each)

  void Start() override;

  // Makes the writable copy and shows it (the drawn rect and pivot are kept).
  void UpdateCharacterTexture();

  // Leg painters, each uploading once: broken false paints a wound, true a tear.
  void Leg_Android(bool broken);
  void Leg_Bambo(bool broken);
  void LowLeg_Ragdoll(bool broken);
  // The painter of `kind` (Bone paints nothing).
  void PaintLeg(FighterKind kind, bool broken);

  // Fixed torso patterns (no caller in the game; bound to clip events if wanted).
  void Body1_Dead() { PaintTorso(TorsoPattern::Body1Dead); }
  void Body2_Dead() { PaintTorso(TorsoPattern::Body2Dead); }
  void Body3_Dead() { PaintTorso(TorsoPattern::Body3Dead); }
  void Body1_Dead1() { PaintTorso(TorsoPattern::Body1Dead1); }
  void Body2_Dead1() { PaintTorso(TorsoPattern::Body2Dead1); }
  void Body3_Dead1() { PaintTorso(TorsoPattern::Body3Dead1); }

 private:
  void PaintTorso(TorsoPattern pattern);
};

}  // namespace game
