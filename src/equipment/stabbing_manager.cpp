#include "equipment/stabbing_manager.h"

#include "core/game_data.h"
#include "equipment/pickable.h"

namespace game {

void StabbingManager::Start() {
  Invoke(&StabbingManager::DestroyIfNotPicked, kUnpickedLifeSeconds);
  isSound = true;
}

void StabbingManager::DestroyIfNotPicked() { DestroyUnlessPicked(*this, isPicked); }

void StabbingManager::StabbAudioAtk() {
  if (!isSound || !GameData::Sound()) return;
  if (platform::AudioSource* source = audio.Get()) source->Play();
}

void StabbingManager::StabbAudioOff() {
  isSound = false;
  if (platform::AudioSource* source = audio.Get()) source->Stop();
}

}  // namespace game
