// LoadingMana: the loading bar on the home scene's loading panel, which the home screen's
// Play button shows. From the frame the panel shows, the bar fills over a randomised time
// (see loading_bar.h) and, once full, loads the gameplay scene.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace platform {
class Image;
}

namespace game {

class LoadingMana : public platform::Component {
 public:
  platform::Ref<platform::Image> imgFill;  // the bar, filled by its fill amount
  float timeLoad = 0.0f;     // length of the bar in progress units (seconds at rate 1); > 0
  float currentTime = 0.0f;  // progress so far, same units; 0 at start
  float speed = 0.0f;        // this frame's progress rate, drawn every frame

  void Start() override;
  // The bar step; a full bar loads the gameplay scene.
  void Update() override;
  // Loads the gameplay scene (a single-scene load at the end of the frame).
  void LoadScene();
};

}  // namespace game
