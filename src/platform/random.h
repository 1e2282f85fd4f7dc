// Random: the one seeded generator of the whole game. The same seed and the same input give
// the same battle. Integer ranges include the lower bound and exclude the upper; float ranges
// include both. A range whose bounds are equal or reversed returns the first argument.
#pragma once

#include <cstdint>

namespace platform {

class Random {
 public:
  static void Seed(std::uint64_t seed);
  [[nodiscard]] static std::uint64_t CurrentSeed();
  [[nodiscard]] static int Range(int minInclusive, int maxExclusive);
  [[nodiscard]] static float Range(float minInclusive, float maxInclusive);
  // A float in [0, 1].
  [[nodiscard]] static float Value();
  [[nodiscard]] static std::uint64_t NextBits();
};

}  // namespace platform
