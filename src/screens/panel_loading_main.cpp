/*
 * Sequences the splash with two timed calls set at start, while Update turns the spinner
 * independently of them.
 */
#include "screens/panel_loading_main.h"

#include "ads/aoa_manager.h"
#include "platform/scene/runtime.h"
#include "platform/scene/transform.h"
#include "platform/time.h"
#include "platform/ui/image.h"
#include "screens/screen_scenes.h"

namespace game {

void PanelLoadingMain::Start() {
  // Both delays count from here, so the calls come one second apart.
  Invoke(&PanelLoadingMain::GameActive, kGameActiveDelay);
  Invoke(&PanelLoadingMain::LoadScene, kLoadSceneDelay);
}

void PanelLoadingMain::Update() {
  if (platform::Image* spinner = load.Get()) {
    spinner->GetTransform().RotateZ(-(platform::Time::DeltaTime() * static_cast<float>(speed)));
  }
}

void PanelLoadingMain::GameActive() {
  if (AOAManager* ads = AOAManager::Instance()) ads->GameActive();
}

void PanelLoadingMain::LoadScene() {
  // Without a manager the ad is skipped, but the scene still loads.
  if (AOAManager* ads = AOAManager::Instance()) ads->ShowAdIfReady();
  GetRuntime().LoadScene(kHomeScene);
}

}  // namespace game
