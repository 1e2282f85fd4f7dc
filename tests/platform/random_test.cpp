// Random: bounds of integer and float ranges, equal or reversed bounds, same seed same run.
#include <gtest/gtest.h>

#include "platform/random.h"

using platform::Random;

namespace {

// Draws repeatedly from platform::Random and checks the range of the results and that a seed
// repeats them. The generator is reached through static calls, so its state is shared by the whole
// process; each test therefore seeds it before drawing and does not depend on which test ran
// earlier. Two parameterised suites run the integer and the float overload of Range over tables of
// bounds, and plain tests cover Value and the seed itself.
struct IntCase {
  int min;
  int max;
  int expectedLow;   // smallest value that may come
  int expectedHigh;  // largest value that may come
  friend void PrintTo(const IntCase& c, std::ostream* os) { *os << c.min << ".." << c.max; }
};

class RandomIntTest : public testing::TestWithParam<IntCase> {};

TEST_P(RandomIntTest, StaysInsideAndReachesBothEnds) {
  Random::Seed(7);
  const IntCase c = GetParam();
  // The trackers start at the opposite ends, so they reach the expected limits only if the draws
  // do. For 0..10, low starts at 9 and must fall to 0, while high starts at 0 and must climb to 9.
  int low = c.expectedHigh;
  int high = c.expectedLow;
  for (int i = 0; i < 4000; ++i) {
    const int v = Random::Range(c.min, c.max);
    ASSERT_GE(v, c.expectedLow);
    ASSERT_LE(v, c.expectedHigh);
    low = std::min(low, v);
    high = std::max(high, v);
  }
  EXPECT_EQ(low, c.expectedLow);
  EXPECT_EQ(high, c.expectedHigh);
}

// The last case sits at the bottom of the int range. The minimum is written as a subtraction
// because 2147483648 does not fit an int literal.
INSTANTIATE_TEST_SUITE_P(Cases, RandomIntTest,
                         testing::Values(IntCase{0, 10, 0, 9},            // upper bound excluded
                                         IntCase{-3, 3, -3, 2},           // negative lower bound
                                         IntCase{5, 6, 5, 5},             // one value
                                         IntCase{4, 4, 4, 4},             // equal: the first argument
                                         IntCase{9, 2, 9, 9},             // reversed: the first argument
                                         IntCase{-2147483647 - 1, -2147483647, -2147483647 - 1, -2147483647 - 1}));

struct FloatCase {
  float min;
  float max;
  friend void PrintTo(const FloatCase& c, std::ostream* os) { *os << c.min << ".." << c.max; }
};

class RandomFloatTest : public testing::TestWithParam<FloatCase> {};

TEST_P(RandomFloatTest, StaysInsideBothBoundsIncluded) {
  Random::Seed(11);
  const FloatCase c = GetParam();
  const float low = std::min(c.min, c.max);
  const float high = c.max > c.min ? c.max : c.min;
  for (int i = 0; i < 4000; ++i) {
    const float v = Random::Range(c.min, c.max);
    ASSERT_GE(v, low);
    ASSERT_LE(v, high);
    // With equal or reversed bounds the range check above is too loose: for 3..-3 it would accept
    // anything from -3 to 3, but the result must be exactly the first argument, 3.
    if (!(c.max > c.min)) {
      ASSERT_EQ(v, c.min);
    }
  }
}

// Near 1e6 neighbouring floats are 0.0625 apart, so the last case has just 17 possible values and
// rounding can easily land on the upper bound, which is allowed.
INSTANTIATE_TEST_SUITE_P(Cases, RandomFloatTest,
                         testing::Values(FloatCase{0.0f, 1.0f}, FloatCase{-5.0f, -4.5f}, FloatCase{2.0f, 2.0f},
                                         FloatCase{3.0f, -3.0f}, FloatCase{1e6f, 1e6f + 1.0f}));

TEST(RandomTest, ValueCoversZeroToOneInclusive) {
  Random::Seed(3);
  float low = 1.0f;
  float high = 0.0f;
  for (int i = 0; i < 100000; ++i) {
    const float v = Random::Value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    low = std::min(low, v);
    high = std::max(high, v);
  }
  // The exact ends are not demanded, only values within 0.001 of them; an even spread puts about
  // 100 of the 100000 draws in each such band.
  EXPECT_LT(low, 0.001f);
  EXPECT_GT(high, 0.999f);
}

TEST(RandomTest, SameSeedGivesTheSameSequence) {
  auto draw = [] {
    std::vector<int> values;
    for (int i = 0; i < 50; ++i) values.push_back(Random::Range(0, 1000));
    return values;
  };
  Random::Seed(42);
  const auto first = draw();
  Random::Seed(42);
  EXPECT_EQ(draw(), first);
  EXPECT_EQ(Random::CurrentSeed(), 42u);
  Random::Seed(43);
  EXPECT_NE(draw(), first);
}

}  // namespace
