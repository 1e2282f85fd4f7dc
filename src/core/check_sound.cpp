/*
 * Copies the sound switch, inverted, into a source's mute flag.
 */
#include "core/check_sound.h"

#include "core/game_data.h"

namespace game {

void CheckSound::Start() {
  if (platform::AudioSource* source = audio.Get()) source->SetMute(!GameData::Sound());
}

}  // namespace game
