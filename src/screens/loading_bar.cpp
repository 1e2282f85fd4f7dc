/*
 * Advances a loading bar by one frame and judges fullness by the image's own fill, so a null bar
 * never reports full.
 */
#include "screens/loading_bar.h"

#include "platform/random.h"
#include "platform/time.h"
#include "platform/ui/image.h"

namespace game {

bool StepLoadingBar(platform::Image* bar, float timeLoad, float& currentTime, float& speed) {
  speed = platform::Random::Range(kLoadRateMin, kLoadRateMax);
  if (currentTime < timeLoad) {
    currentTime += platform::Time::DeltaTime() * speed;
    // The check above also keeps a timeLoad of 0 from being divided by while currentTime is 0 or
    // more.
    if (bar) bar->SetFillAmount(currentTime / timeLoad);
  }
  return bar && bar->FillAmount() == 1.0f;
}

}  // namespace game
