// RuyiRotation: the spinning part of the staff. Still until the battle starts, then it turns
// about its own z axis at `speed` degrees a second for as long as it exists (after the win
// panel too). It listens to both sides' battle start, whichever side it belongs to; a part
// that appears during a battle spins from its first frame. Deals no damage.
#pragma once

#include "platform/scene/component.h"

namespace game {

class RuyiRotation : public platform::Component {
 public:
  bool isRot = false;  // the part is spinning; a template may start it spinning
  float speed = 0.0f;  // degrees a second about the part's own z; the sign picks the way (typically +-720)

  // Subscribes Battle to both start broadcasts; spins at once when a battle runs.
  void Start() override;
  // Turns the part by speed x frame time while it spins.
  void Update() override;
  // The battle started: spin from now on (a second call changes nothing).
  void Battle();
};

}  // namespace game
