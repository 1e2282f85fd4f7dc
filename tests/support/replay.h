// Replays a Recording in a fresh headless runtime (its own data folder, the fixed frame
// time) and takes, at every whole simulated second, a 64-bit hash over every live rigid body
// in creation order: its object's name and the bit patterns of its position and angle. Two
// replays of one recording must give the same hashes, wherever the heap put things.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "support/recording.h"

namespace platform {
class Runtime;
}

namespace testing_support {

struct BodyPose {
  std::string name;  // the body's object
  float x = 0, y = 0, angle = 0;  // world units, degrees

  [[nodiscard]] bool SameBits(const BodyPose& other) const;
};

struct SecondHash {
  int second = 0;
  std::uint64_t hash = 0;
  std::vector<BodyPose> bodies;  // what the hash was taken over, to name a difference
  std::vector<const void*> addresses;  // where each body lay in memory (never hashed)
};

struct ReplayRun {
  std::vector<SecondHash> seconds;
  bool won = false;  // a win panel showed
  int frames = 0;
};

// The poses of every live rigid body of `runtime`, in creation order.
[[nodiscard]] std::vector<BodyPose> BodyPoses(const platform::Runtime& runtime);
[[nodiscard]] std::uint64_t HashPoses(const std::vector<BodyPose>& poses);

// Adds the hash of `runtime`'s bodies to `seconds` when `frame` ends a whole second.
void TakeSecondHash(const platform::Runtime& runtime, int frame, std::vector<SecondHash>& seconds);

// Plays `recording` to its win panel, or `maxSeconds` (at most the recording's own length).
[[nodiscard]] ReplayRun Replay(const Recording& recording, float maxSeconds);

// Empty when the two runs hashed alike; else the first second and the first body that
// differ, with both values.
[[nodiscard]] std::string FirstDifference(const ReplayRun& first, const ReplayRun& second);

}  // namespace testing_support
