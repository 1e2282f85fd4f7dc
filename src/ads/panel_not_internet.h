// PanelNotInternet: the "No internet connection" notice of the two reward pop-ups. Each time
// its object turns from hidden to shown it hides itself again one second later; it needs no
// input, and every showing schedules its own hide (nothing cancels a pending one).
#pragma once

#include "platform/scene/component.h"

namespace game {

class PanelNotInternet : public platform::Component {
 public:
  static constexpr float kShowSeconds = 1.0f;  // how long the notice stays

  // The show step: OffPanel in kShowSeconds.
  void OnEnable() override;
  // Hides the notice (deactivates its own object).
  void OffPanel();
};

}  // namespace game
