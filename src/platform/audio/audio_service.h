// AudioService: the sound mixer (SDL_mixer) and the library of the game's clips.
//
// With a sound device, clips play on mixer channels; each AudioSource claims a group of
// kChannelsPerSource channels the first time it plays. Without one (headless, or no device
// in CI) the game runs silent: sources keep the same state and durations, so "is playing"
// answers the same.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/scene/service.h"

struct Mix_Chunk;

namespace platform {

class AudioService : public Service {
 public:
  static constexpr int kChannelsPerSource = 4;  // one-shots of one source that can overlap

  // openDevice: try to open the sound device (false for headless runs).
  explicit AudioService(bool openDevice);
  ~AudioService() override;
  AudioService(const AudioService&) = delete;
  AudioService& operator=(const AudioService&) = delete;

  [[nodiscard]] bool Audible() const { return open_; }

  // The named clip, or nullptr (an unknown name logs once).
  [[nodiscard]] std::shared_ptr<AudioClip> Clip(const std::string& name) const;
  void AddClip(std::shared_ptr<AudioClip> clip);
  [[nodiscard]] std::vector<std::string> ClipNames() const;

  // ---- Used by AudioSource
  // First channel of a new group of kChannelsPerSource, or -1 when silent.
  int ClaimChannels();
  void ReleaseChannels(int first);
  // Starts `clip` on `channel` (loops: -1 forever, 0 once) at volume 0..1.
  void PlayOn(int channel, const std::shared_ptr<AudioClip>& clip, int loops, float volume);
  void SetChannelVolume(int channel, float volume);
  void Halt(int channel);

 private:
  Mix_Chunk* ChunkFor(const std::shared_ptr<AudioClip>& clip);

  bool open_ = false;
  std::map<std::string, std::shared_ptr<AudioClip>> library_;
  struct Chunk {
    std::shared_ptr<AudioClip> clip;   // kept alive while its chunk exists
    std::vector<std::int16_t> stereo;  // the mixer reads these bytes in place
    Mix_Chunk* chunk = nullptr;
  };
  std::unordered_map<const AudioClip*, Chunk> chunks_;
  std::vector<int> freeGroups_;
  int channelCount_ = 0;
  mutable std::vector<std::string> unknownLogged_;
};

// Game code's door to the current runtime's clips: AudioLibrary::Get("hit").
class AudioLibrary {
 public:
  [[nodiscard]] static std::shared_ptr<AudioClip> Get(const std::string& name);
};

}  // namespace platform
