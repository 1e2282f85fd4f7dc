// PanelLoadingMain: the splash screen's timeline, on the splash scene's loading panel. It
// turns the spinner every frame while the persistent managers start, switches on the
// app-open ad's objects (AOAManager::GameActive) 3 s after it starts, and 4 s after it
// starts offers the app-open ad (AOAManager::ShowAdIfReady) and loads the home scene. It has
// no buttons, plays no sound and touches no stored value.
#pragma once

#include <cstdint>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace platform {
class Image;
}

namespace game {

class PanelLoadingMain : public platform::Component {
 public:
  // When the splash's two timed calls come, seconds of game time after the start step.
  static constexpr float kGameActiveDelay = 3.0f;
  static constexpr float kLoadSceneDelay = 4.0f;

  platform::Ref<platform::Image> load;  // the spinner
  std::int32_t speed = 0;               // spinner rate, degrees per second; positive turns clockwise

  // Schedules GameActive after 3 s, then LoadScene after 4 s.
  void Start() override;
  // Turns the spinner by -(frame time x speed) degrees.
  void Update() override;

 private:
  // Switches on AOAManager::obj.
  void GameActive();
  // Offers the app-open ad, then loads the home scene (the ad is not waited for).
  void LoadScene();
};

}  // namespace game
