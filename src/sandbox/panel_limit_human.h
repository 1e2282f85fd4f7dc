// PanelLimitHuman: a notice that hides itself. Each time its object turns from hidden to
// shown it schedules OffPanel one second later; showing it again while it is shown changes
// nothing, so it still hides a second after it first appeared. It sits on the two side-full
// notices and on the not-enough-coins notice of the gameplay scene.
#pragma once

#include "platform/scene/component.h"

namespace game {

class PanelLimitHuman : public platform::Component {
 public:
  static constexpr float kShowSeconds = 1.0f;  // how long a notice stays

  // The show step: OffPanel in kShowSeconds.
  void OnEnable() override;
  // Hides the notice (deactivates its own object).
  void OffPanel();
};

}  // namespace game
