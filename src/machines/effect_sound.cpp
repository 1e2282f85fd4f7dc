/*
 * Hands the effect's clip to the shared audio manager at Start.
 */
#include "machines/effect_sound.h"

#include "core/audio_manager.h"

namespace game {

void EffectSound::Start() {
  AudioManager::Instance().PlaySoundFX(clip);
}

}  // namespace game
