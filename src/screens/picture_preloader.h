// PicturePreloader: on the splash scene, draws the home screen's pictures on a thread of its
// own while the splash plays (screens_art::DrawHomePicturesAside), so that building the home
// screen takes one short frame. The thread is waited for when the splash goes, if it has not
// finished by then.
#pragma once

#include <thread>

#include "platform/scene/component.h"

namespace game {

class PicturePreloader : public platform::Component {
 public:
  void Wake() override;
  void OnDestroy() override;

 private:
  std::jthread worker_;
};

}  // namespace game
