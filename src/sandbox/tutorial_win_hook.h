// TutorialWinHook: sits on each win panel and ends the first-play tutorial the first time
// its panel shows in the scene (GameController::CompleteHint), in either mode. It stands in
// for the win panel's own call until the win panel component of the campaign work lands;
// a second call finds the tutorial done and changes nothing.
#pragma once

#include "platform/scene/component.h"

namespace game {

class TutorialWinHook : public platform::Component {
 public:
  void OnEnable() override;

 private:
  bool shownOnce_ = false;  // the panel has shown in this scene already
};

}  // namespace game
