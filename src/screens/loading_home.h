// LoadingHome: the loading bar on the gameplay scene's home-loading panel, which the
// settings pop-up's Exit shows. It turns its spinner clockwise at 500 degrees per second,
// and its bar fills over a randomised time (see loading_bar.h) and, once full, loads the
// home scene.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace platform {
class Image;
}

namespace game {

class LoadingHome : public platform::Component {
 public:
  // The spinner's rate, degrees per second of game time (negative: clockwise on screen).
  static constexpr float kSpinnerRate = -500.0f;

  platform::Ref<platform::Image> imgFill;  // the bar, filled by its fill amount
  platform::Ref<platform::Image> load;     // the spinner
  float timeLoad = 0.0f;     // length of the bar in progress units (seconds at rate 1); > 0
  float currentTime = 0.0f;  // progress so far, same units; 0 at start
  float speed = 0.0f;        // this frame's progress rate, drawn every frame

  void Start() override;
  // Turns the spinner, then the bar step; a full bar loads the home scene.
  void Update() override;
  // Loads the home scene (a single-scene load at the end of the frame).
  void LoadScene();
};

}  // namespace game
