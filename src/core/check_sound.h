// CheckSound: for an object that carries a sound source of its own (a weapon, a machine):
// when the object starts, the source is muted if sound is off and unmuted if it is on.
// It looks at the switch only then.
#pragma once

#include "platform/audio/audio_source.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace game {

class CheckSound : public platform::Component {
 public:
  platform::Ref<platform::AudioSource> audio;  // the source it sets; empty does nothing

  void Start() override;
};

}  // namespace game
