/*
 * Keeps clips by name and plays them through SDL_mixer, on blocks of channels that callers claim
 * and release. Construction fills the library before trying the device, so lookups work even when
 * running silent; open_ then stays false and the playback calls do nothing. PlayOn converts a clip
 * to 16-bit stereo on its first play and reuses that chunk until destruction.
 */
#include "platform/audio/audio_service.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_synth.h"
#include "platform/log.h"
#include "platform/scene/runtime.h"

namespace platform {

AudioService::AudioService(bool openDevice) {
  for (auto& clip : SynthesizeGameClips()) AddClip(std::move(clip));
  if (!openDevice) return;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log().warn("audio: no sound device ({}); running silent", SDL_GetError());
    return;
  }
  // Ask for exactly our format; SDL converts if the device differs.
  if (Mix_OpenAudioDevice(AudioClip::kSampleRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
    Log().warn("audio: no sound device ({}); running silent", Mix_GetError());
    // Undoes the init here, because the destructor returns early while open_ is false.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  open_ = true;
  // Drops the mixer's default channels; ClaimChannels then allocates them block by block.
  Mix_AllocateChannels(0);
  Log().info("audio: mixer open, {} clips", library_.size());
}

AudioService::~AudioService() {
  if (!open_) return;
  // Playback stops first, since the mixer reads the chunks' buffers; freeing a chunk leaves its
  // samples to the vector that owns them.
  Mix_HaltChannel(-1);
  for (auto& [clip, chunk] : chunks_) Mix_FreeChunk(chunk.chunk);
  chunks_.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<AudioClip> AudioService::Clip(const std::string& name) const {
  auto it = library_.find(name);
  if (it != library_.end()) return it->second;
  if (std::find(unknownLogged_.begin(), unknownLogged_.end(), name) == unknownLogged_.end()) {
    unknownLogged_.push_back(name);
    Log().warn("audio: no clip named '{}'", name);
  }
  return nullptr;
}

void AudioService::AddClip(std::shared_ptr<AudioClip> clip) {
  if (!clip) return;
  library_[clip->name] = std::move(clip);
}

std::vector<std::string> AudioService::ClipNames() const {
  std::vector<std::string> names;
  for (const auto& [name, clip] : library_) names.push_back(name);
  return names;
}

int AudioService::ClaimChannels() {
  if (!open_) return -1;
  if (!freeGroups_.empty()) {
    const int first = freeGroups_.back();
    freeGroups_.pop_back();
    return first;
  }
  // Reached only when no released block waits; the count grows by a whole block, so blocks never
  // overlap.
  const int first = channelCount_;
  channelCount_ += kChannelsPerSource;
  Mix_AllocateChannels(channelCount_);
  return first;
}

void AudioService::ReleaseChannels(int first) {
  if (!open_ || first < 0) return;
  for (int c = first; c < first + kChannelsPerSource; ++c) Mix_HaltChannel(c);
  freeGroups_.push_back(first);
}

Mix_Chunk* AudioService::ChunkFor(const std::shared_ptr<AudioClip>& clip) {
  auto it = chunks_.find(clip.get());
  if (it != chunks_.end()) return it->second.chunk;
  Chunk made;
  // The cache keeps the clip alive: its address is the key, and a new clip at a freed address
  // would otherwise find the old sound.
  made.clip = clip;
  made.stereo.reserve(clip->samples.size() * 2);
  for (float s : clip->samples) {
    // Clamping first keeps loud samples in the 16-bit range: 1.5 becomes 32767, while 0.5 becomes
    // 16384. Each value is stored twice, for left and right.
    const auto v = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    made.stereo.push_back(v);
    made.stereo.push_back(v);
  }
  made.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(made.stereo.data()),
                                 static_cast<Uint32>(made.stereo.size() * sizeof(std::int16_t)));
  Mix_Chunk* chunk = made.chunk;
  // Moving the vector keeps its buffer, so the chunk's pointer stays valid.
  chunks_.emplace(clip.get(), std::move(made));
  return chunk;
}

void AudioService::PlayOn(int channel, const std::shared_ptr<AudioClip>& clip, int loops, float volume) {
  if (!open_ || channel < 0 || !clip || clip->samples.empty()) return;
  Mix_Chunk* chunk = ChunkFor(clip);
  if (!chunk) return;
  // Set before playing, so the sound does not start at the channel's previous volume.
  SetChannelVolume(channel, volume);
  Mix_PlayChannel(channel, chunk, loops);
}

void AudioService::SetChannelVolume(int channel, float volume) {
  if (!open_ || channel < 0) return;
  Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

void AudioService::Halt(int channel) {
  if (open_ && channel >= 0) Mix_HaltChannel(channel);
}

std::shared_ptr<AudioClip> AudioLibrary::Get(const std::string& name) {
  if (!Runtime::HasCurrent()) return nullptr;
  const AudioService* audio = Runtime::Current().GetService<AudioService>();
  return audio ? audio->Clip(name) : nullptr;
}

}  // namespace platform
