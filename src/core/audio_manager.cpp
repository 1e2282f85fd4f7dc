/*
 * Plays effects by two routes: short ones take an idle source from the pool, while walking, drop
 * and hit sounds restart the source the caller passes. CreateAudioManager builds the object behind
 * both, filling its source and clip fields from two tables of member pointers; a field without a
 * row there stays empty.
 */
#include "core/audio_manager.h"

#include <string>

#include "core/game_data.h"
#include "core/vibration.h"
#include "platform/audio/audio_service.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"

namespace game {

void AudioManager::PlaySoundFX(const Clip& clip) {
  if (!GameData::Sound()) return;
  if (!clip) return;
  // The list's length is read at every step; an empty entry is skipped.
  for (std::size_t i = 0; i < listFxSound.size(); ++i) {
    platform::AudioSource* source = listFxSound[i].Get();
    // With sources 0 and 1 playing, the effect goes to source 2.
    if (!source || source->IsPlaying()) continue;
    source->SetVolume(kFxVolume);
    source->PlayOneShot(clip, 1.0f);
    return;
  }
  // Every source busy: the effect is dropped, no queue and no stealing.
}

void AudioManager::PlayWalk(platform::AudioSource* source, const Clip& clip, bool play) {
  if (!source) return;
  const bool sound = GameData::Sound();
  // Stopping comes before the switch is tested, so a call with sound off or `play` false still
  // ends a loop that is running.
  source->Stop();
  if (!sound || !play) {
    source->SetMute(true);
    return;
  }
  source->clip = clip;
  source->loop = true;
  // Undoes the mute that an earlier silent call may have left on this source.
  source->SetMute(false);
  source->SetVolume(kWalkVolume);
  source->Play();
}

void AudioManager::PlaySound_Drop(platform::AudioSource* source, const Clip& clip) {
  if (!source) return;
  const bool sound = GameData::Sound();
  // Sounds sharing a source cut each other off: a second hit ends the first one's sound.
  source->Stop();
  if (!sound) {
    source->SetMute(true);
    return;
  }
  source->clip = clip;
  source->SetMute(false);
  source->SetVolume(kDropVolume);
  source->PlayOneShot(clip, 1.0f);
}

void AudioManager::Vib() {
  if (GameData::Sound()) Vibration::Vibrate(kVibrateMs);
}

namespace {

// Which synthesised sound each clip field plays; every field its own sound.
struct ClipChoice {
  // A pointer to member, so that one loop in CreateAudioManager can fill every listed field.
  AudioManager::Clip AudioManager::*field;
  const char* sound;
};
constexpr ClipChoice kClips[] = {
    {&AudioManager::pressBattle, "battle"},     {&AudioManager::dropCharacterItem, "drop"},
    {&AudioManager::itemUser, "pickup"},        {&AudioManager::keyButton, "click"},
    {&AudioManager::dropPeople, "thud"},        {&AudioManager::dropAndroid, "thud_metal"},
    {&AudioManager::dropBambo, "thud_wood"},    {&AudioManager::walkRagdoll, "walk"},
    {&AudioManager::walkBambo, "walk_wood"},    {&AudioManager::walkAndroid, "walk_metal"},
    {&AudioManager::hitRagdoll, "hit"},         {&AudioManager::hitBambo, "hit_wood"},
    {&AudioManager::hitAndroid, "hit_metal"},
};

struct SourceChoice {
  AudioManager::Source AudioManager::*field;
  const char* objectName;
};
constexpr SourceChoice kSources[] = {
    {&AudioManager::audioRagdoll, "DropRagdoll"}, {&AudioManager::audioAndroid, "DropAndroid"},
    {&AudioManager::audioBambo, "DropBambo"},     {&AudioManager::wRagdoll, "WalkRagdoll"},
    {&AudioManager::wAndroid, "WalkAndroid"},     {&AudioManager::wBambo, "WalkBambo"},
    {&AudioManager::hRagdoll, "HitRagdoll"},      {&AudioManager::hAndroid, "HitAndroid"},
    {&AudioManager::hBambo, "HitBambo"},
};

}  // namespace

platform::Object* CreateAudioManager(platform::Runtime& runtime) {
  platform::Object* holder = runtime.CreateObject(std::string(AudioManager::kTypeName));
  auto* audio = holder->Add<AudioManager>();
  for (const SourceChoice& s : kSources) {
    audio->*s.field = runtime.CreateObject(s.objectName, holder)->Add<platform::AudioSource>();
  }
  // Makes the children Fx0 to Fx3, in the order PlaySoundFX scans them.
  for (int i = 0; i < kFxPoolSize; ++i) {
    audio->listFxSound.emplace_back(
        runtime.CreateObject("Fx" + std::to_string(i), holder)->Add<platform::AudioSource>());
  }
  // An empty result is stored as it is; PlaySoundFX returns early on such a clip.
  for (const ClipChoice& c : kClips) audio->*c.field = platform::AudioLibrary::Get(c.sound);
  return holder;
}

}  // namespace game
