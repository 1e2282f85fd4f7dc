/*
 * Drives a loading bar by passing its progress fields to StepLoadingBar each frame, with LoadScene
 * called on a true result.
 */
#include "screens/loading_mana.h"

#include "platform/scene/runtime.h"
#include "platform/ui/image.h"
#include "core/scene_names.h"
#include "screens/loading_bar.h"

namespace game {

void LoadingMana::Start() { currentTime = 0.0f; }

void LoadingMana::Update() {
  if (StepLoadingBar(imgFill.Get(), timeLoad, currentTime, speed)) LoadScene();
}

void LoadingMana::LoadScene() { GetRuntime().LoadScene(kGameplayScene); }

}  // namespace game
