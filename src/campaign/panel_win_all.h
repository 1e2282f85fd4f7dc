// PanelWinAll: the campaign's win panel. Only what the gameplay panel is called through is
// here: its Next Level button, which hands over to PanelGameplay::NextLevel once the stored
// current and unlocked levels have been raised. The rest comes with the campaign work;
// until then the button does nothing.
#pragma once

#include "platform/scene/ref.h"

namespace game {

class PanelGameplay;

class PanelWinAll {
 public:
  platform::Ref<PanelGameplay> panelGameplay;  // the panel whose NextLevel this button calls
  // The Next Level button.
  void Btn_NextLevel() {}
};

}  // namespace game
