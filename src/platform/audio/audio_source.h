// AudioSource: a component that plays clips. Its own clip plays with Play (looping when
// `loop` is set); PlayOneShot plays any clip once on top, and several one-shots overlap.
// IsPlaying holds while any sound the source started still sounds: a one-shot until its
// clip's length has passed on the real-time clock, a loop until Stop. Stop cuts them all.
// Mute and volume apply at once to everything playing. Disabling the source (or
// deactivating its object) stops it.
#pragma once

#include <memory>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"

namespace platform {

class AudioSource : public Component {
 public:
  std::shared_ptr<AudioClip> clip;  // played by Play
  bool loop = false;

  // Plays `clip` from its start; a sound Play started before is replaced, one-shots go on.
  void Play();
  // Plays `oneShot` once at volume x volumeScale (0..1, usually 1), overlapping the rest.
  void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1.0f);
  // Cuts every sound this source started.
  void Stop();
  [[nodiscard]] bool IsPlaying() const;

  void SetVolume(float volume);  // 0..1, clamped
  [[nodiscard]] float Volume() const { return volume_; }
  void SetMute(bool mute);
  [[nodiscard]] bool Mute() const { return mute_; }

  void OnDisable() override { Stop(); }
  void OnDestroy() override;

 private:
  struct Voice {
    int slot = 0;            // index within the source's channel group
    double endsAt = 0.0;     // real-time clock seconds; ignored for a loop
    bool looping = false;
    bool main = false;       // started by Play (not a one-shot)
    float scale = 1.0f;      // the one-shot's volume scale
  };

  [[nodiscard]] double Now() const;
  void DropFinished();
  int FreeSlot();
  void Start(const std::shared_ptr<AudioClip>& sound, bool looping, bool main, float scale);
  void ApplyVolumes();
  [[nodiscard]] int Channel(int slot) const { return firstChannel_ < 0 ? -1 : firstChannel_ + slot; }

  std::vector<Voice> voices_;
  float volume_ = 1.0f;
  bool mute_ = false;
  int firstChannel_ = -1;  // the mixer channel group, once claimed
  bool claimed_ = false;
};

}  // namespace platform
