/*
 * Keeps a list of voices timed on the unscaled clock and mirrors each onto a mixer channel when an
 * AudioService exists; without one the list alone carries the state. Play and PlayOneShot both go
 * through Start, which claims the channel group once, takes a slot and records the voice. Finished
 * voices may linger in the list until the next Start, so IsPlaying compares end times itself.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>

#include "platform/audio/audio_service.h"
#include "platform/scene/runtime.h"

namespace platform {

double AudioSource::Now() const { return GetRuntime().GetClock().unscaledTime; }

void AudioSource::DropFinished() {
  const double now = Now();
  voices_.erase(std::remove_if(voices_.begin(), voices_.end(),
                               [now](const Voice& v) { return !v.looping && v.endsAt <= now; }),
                voices_.end());
}

int AudioSource::FreeSlot() {
  DropFinished();
  for (int slot = 0; slot < AudioService::kChannelsPerSource; ++slot) {
    const bool used = std::any_of(voices_.begin(), voices_.end(), [slot](const Voice& v) { return v.slot == slot; });
    if (!used) return slot;
  }
  // All busy: the oldest sound gives way.
  const int slot = voices_.front().slot;
  // Start appends, so the front voice is the one started longest ago; a loop can be pushed out
  // this way too.
  voices_.erase(voices_.begin());
  return slot;
}

void AudioSource::Start(const std::shared_ptr<AudioClip>& sound, bool looping, bool main, float scale) {
  AudioService* audio = GetRuntime().GetService<AudioService>();
  if (audio && !claimed_) {
    firstChannel_ = audio->ClaimChannels();
    // Set even when the claim returned -1, so a silent service is asked once; Channel then gives
    // -1 for every slot.
    claimed_ = true;
  }
  const int slot = FreeSlot();
  voices_.push_back({slot, Now() + sound->Duration(), looping, main, scale});
  if (audio) audio->PlayOn(Channel(slot), sound, looping ? -1 : 0, mute_ ? 0.0f : volume_ * scale);
}

void AudioSource::Play() {
  // Returns before the old main voice is touched: with no clip or an empty one, that sound plays
  // on.
  if (!clip || clip->samples.empty()) return;
  AudioService* audio = GetRuntime().GetService<AudioService>();
  for (auto it = voices_.begin(); it != voices_.end();) {
    if (it->main) {
      if (audio) audio->Halt(Channel(it->slot));
      it = voices_.erase(it);
    } else {
      ++it;
    }
  }
  Start(clip, loop, true, 1.0f);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
  if (!oneShot || oneShot->samples.empty()) return;
  Start(oneShot, false, false, std::clamp(volumeScale, 0.0f, 1.0f));
}

void AudioSource::Stop() {
  if (AudioService* audio = GetRuntime().GetService<AudioService>()) {
    for (const Voice& v : voices_) audio->Halt(Channel(v.slot));
  }
  voices_.clear();
}

bool AudioSource::IsPlaying() const {
  const double now = Now();
  return std::any_of(voices_.begin(), voices_.end(), [now](const Voice& v) { return v.looping || v.endsAt > now; });
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  ApplyVolumes();
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  ApplyVolumes();
}

void AudioSource::ApplyVolumes() {
  AudioService* audio = GetRuntime().GetService<AudioService>();
  if (!audio) return;
  // Muting leaves volume_ alone, so unmuting restores it: volume 0.5 with a one-shot scale of 0.4
  // gives 0.2 again.
  for (const Voice& v : voices_) audio->SetChannelVolume(Channel(v.slot), mute_ ? 0.0f : volume_ * v.scale);
}

void AudioSource::OnDestroy() {
  Stop();
  if (claimed_) {
    if (AudioService* audio = GetRuntime().GetService<AudioService>()) audio->ReleaseChannels(firstChannel_);
  }
}

}  // namespace platform
