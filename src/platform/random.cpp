/*
 * Draws all random numbers from one shared generator, so the same seed and the same order of calls
 * repeat the same results. Integers and floats consume the same stream: an extra draw anywhere
 * shifts all later ones.
 */
#include "platform/random.h"

namespace platform {
namespace {

// xoshiro256** seeded through splitmix64: small, fast, and the same on every machine.
struct Generator {
  // Kept apart from the state, so CurrentSeed returns the last seed given, however many numbers
  // were drawn.
  std::uint64_t seed = 1;
  std::uint64_t s[4] = {};

  static std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }
  void Reseed(std::uint64_t value) {
    seed = value;
    std::uint64_t x = value;
    // SplitMix advances `x`, so the four words differ even for seed 0; an all-zero state would
    // produce only zeros.
    for (auto& word : s) word = SplitMix(x);
  }
  static std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
  std::uint64_t Next() {
    const std::uint64_t result = Rotl(s[1] * 5, 7) * 9;
    // Taken before s[1] changes below.
    const std::uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 45);
    return result;
  }
  Generator() { Reseed(1); }
};

Generator& Gen() {
  static Generator generator;
  return generator;
}

}  // namespace

void Random::Seed(std::uint64_t seed) { Gen().Reseed(seed); }
std::uint64_t Random::CurrentSeed() { return Gen().seed; }
std::uint64_t Random::NextBits() { return Gen().Next(); }

int Random::Range(int minInclusive, int maxExclusive) {
  // An empty range returns without drawing.
  if (maxExclusive <= minInclusive) return minInclusive;
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  // Multiply-shift maps 32 random bits onto the span without modulo bias worth noticing.
  const std::uint64_t bits = Gen().Next() >> 32;
  // For Range(10, 16), bits of 2^31 give 10 + 3 = 13.
  return static_cast<int>(minInclusive + static_cast<std::int64_t>((bits * span) >> 32));
}

float Random::Value() {
  const std::uint64_t bits = Gen().Next() >> 40;  // 24 bits
  // Dividing by 2^24 - 1 makes exactly 1 reachable.
  return static_cast<float>(bits) / static_cast<float>((1u << 24) - 1u);
}

float Random::Range(float minInclusive, float maxInclusive) {
  // Written negated so that a NaN bound also returns here.
  if (!(maxInclusive > minInclusive)) return minInclusive;
  const float t = Value();
  const float value = minInclusive + (maxInclusive - minInclusive) * t;
  return value > maxInclusive ? maxInclusive : value;
}

}  // namespace platform
