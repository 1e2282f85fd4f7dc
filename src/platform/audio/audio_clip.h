// AudioClip: a sound held as mono samples (-1..1) at kSampleRate.
#pragma once

#include <string>
#include <vector>

namespace platform {

struct AudioClip {
  static constexpr int kSampleRate = 44100;  // samples per second

  std::string name;
  std::vector<float> samples;  // mono, -1..1

  // Length in seconds.
  [[nodiscard]] double Duration() const { return static_cast<double>(samples.size()) / kSampleRate; }
};

}  // namespace platform
