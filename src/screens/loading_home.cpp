/*
 * Runs a loading screen by handing its own progress fields to StepLoadingBar each frame and
 * loading the next scene when that returns true.
 */
#include "screens/loading_home.h"

#include "platform/scene/runtime.h"
#include "platform/scene/transform.h"
#include "platform/time.h"
#include "platform/ui/image.h"
#include "screens/loading_bar.h"
#include "screens/screen_scenes.h"

namespace game {

void LoadingHome::Start() { currentTime = 0.0f; }

void LoadingHome::Update() {
  // At a 0.02 s frame this turns -10 degrees.
  if (platform::Image* spinner = load.Get()) spinner->GetTransform().RotateZ(platform::Time::DeltaTime() * kSpinnerRate);
  if (StepLoadingBar(imgFill.Get(), timeLoad, currentTime, speed)) LoadScene();
}

void LoadingHome::LoadScene() { GetRuntime().LoadScene(kHomeScene); }

}  // namespace game
