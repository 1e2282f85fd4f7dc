// AudioManager: the sound-effect service. Short effects (clicks, the Battle button, an item
// taken up, a unit placed) play on a small pool of sources; each body kind has one shared
// source for its walking loop, one for its ground drops and one for its hits, which the
// caller names. Every call reads GameData::Sound at that moment: with sound off nothing is
// heard and the shared sources it touches are stopped and muted.
//
// Reached as `AudioManager::Instance()` (found on the scene, or made bare on first request;
// see lazy_singleton.h). The scene's configured one comes from CreateAudioManager; a bare
// one has no sources and no clips, and every call on it does nothing.
//
//   call                               source, clip
//   PlaySoundFX(keyButton)             pool: buttons
//   PlaySoundFX(pressBattle)           pool: the Battle button
//   PlaySoundFX(dropCharacterItem)     pool: a unit or item placed
//   PlaySoundFX(itemUser)              pool: a fighter takes something up
//   PlayWalk(wRagdoll, walkRagdoll, on)            walking loop (Bone uses the Ragdoll pair)
//   PlaySound_Drop(audioRagdoll, dropPeople)       first ground contact (Bone: Ragdoll pair)
//   PlaySound_Drop(hRagdoll, hitRagdoll)           a body part is hit
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/lazy_singleton.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/ref.h"

namespace platform {
class Object;
class Runtime;
}  // namespace platform

namespace game {

class AudioManager : public LazySingleton<AudioManager> {
 public:
  static constexpr std::string_view kTypeName = "AudioManager";

  using Source = platform::Ref<platform::AudioSource>;
  using Clip = std::shared_ptr<platform::AudioClip>;

  static constexpr float kWalkVolume = 0.4f;  // the walking loop, under the fight
  static constexpr float kDropVolume = 0.6f;  // ground drops and hits
  static constexpr float kFxVolume = 1.0f;    // pooled effects
  static constexpr long kVibrateMs = 6;       // Vib's pulse

  // Ground-drop source per body kind (Bone uses audioRagdoll).
  Source audioRagdoll, audioAndroid, audioBambo;
  // Walking-loop source per body kind (Bone uses wRagdoll).
  Source wRagdoll, wAndroid, wBambo;
  // Hit source per body kind.
  Source hRagdoll, hAndroid, hBambo;
  // The effect pool, scanned in order for the first idle source.
  std::vector<Source> listFxSound;

  Clip pressBattle;        // the Battle button
  Clip dropCharacterItem;  // a unit or item placed
  Clip itemUser;           // a fighter takes up an item, armor, shield, head, bomb or mount
  Clip keyButton;          // every other button
  Clip dropPeople, dropAndroid, dropBambo;  // a part first hits the ground (dropPeople: Ragdoll and Bone)
  Clip walkRagdoll, walkBambo, walkAndroid; // walking loops (walkRagdoll: Ragdoll and Bone)
  Clip hitRagdoll, hitBambo, hitAndroid;    // a body part is hit

  // Plays `clip` once at full volume on the first idle pool source; dropped when every
  // source is busy, the clip is missing or sound is off.
  void PlaySoundFX(const Clip& clip);
  // Stops `source`; with sound on and `play`, loops `clip` on it from the start at volume
  // 0.4, unmuted. Otherwise the source stays stopped and muted.
  void PlayWalk(platform::AudioSource* source, const Clip& clip, bool play);
  // Cuts `source` and, with sound on, plays `clip` once on it, unmuted, at volume 0.6;
  // with sound off the source stays stopped and muted.
  void PlaySound_Drop(platform::AudioSource* source, const Clip& clip);
  // One 6 ms vibration while sound is on.
  void Vib();
};

// The scene's sound service object, "AudioManager", configured: its nine shared sources
// and kFxPoolSize pool sources on child objects, and its 13 clips from the synthesised
// library (clips the library lacks stay empty and their calls do nothing).
inline constexpr int kFxPoolSize = 4;
platform::Object* CreateAudioManager(platform::Runtime& runtime);

}  // namespace game
