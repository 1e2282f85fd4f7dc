// EffectSound: the sound of an effect (a blast, the drone's zap), played once through the
// sound service when the effect's object first runs, so it follows the stored sound setting
// like every other effect sound. An unset clip plays nothing.
#pragma once

#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"

namespace game {

class EffectSound : public platform::Component {
 public:
  EffectSound() { SkipFrameSteps(); }

  std::shared_ptr<platform::AudioClip> clip;

  void Start() override;
};

}  // namespace game
