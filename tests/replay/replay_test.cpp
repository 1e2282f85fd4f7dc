// Every recording in this folder played twice in one program, the second time with the heap
// shifted (blocks of many sizes held, so no object lands where it was): the hashes of every
// live body, taken at every whole simulated second, must be the same both times. A recording
// holds input only; a change to the game changes what it plays, never whether it replays.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "support/recording.h"
#include "support/replay.h"

namespace {

using testing_support::Recording;

#ifdef LIMBCLASH_SANITIZED
constexpr float kMaxSeconds = 30.0f;  // the sanitizers run the game several times slower
#else
constexpr float kMaxSeconds = 60.0f;
#endif

std::vector<std::string> RecordingFiles() {
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(LIMBCLASH_REPLAY_DIR)) {
    if (entry.path().extension() == ".json") files.push_back(entry.path().filename().string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

// Leaves the heap holed for as long as it lives: blocks of many sizes are made, then every
// other one freed again, front to back, while the rest are held. What is made meanwhile lands
// in those holes, in an order of addresses unlike the first time's (the allocator hands the
// last-freed block out first), and never where it was before.
class HeapShift {
 public:
  HeapShift() {
    constexpr std::size_t kBlocks = 40000;
    std::vector<std::unique_ptr<char[]>> made;
    for (std::size_t n = 0; n < kBlocks; ++n) made.push_back(std::make_unique<char[]>(16 + (n * 48) % 1024));
    for (std::size_t n = 0; n < kBlocks; ++n) {
      if (n % 2 == 0) held_.push_back(std::move(made[n]));
      made[n].reset();
    }
  }

 private:
  std::vector<std::unique_ptr<char[]>> held_;
};

class ReplayTest : public ::testing::TestWithParam<std::string> {};

TEST_P(ReplayTest, ReplaysToTheSameHashesWhereverTheHeapPutsThings) {
  std::string why;
  const auto recording = Recording::Load(std::filesystem::path(LIMBCLASH_REPLAY_DIR) / GetParam(), &why);
  ASSERT_TRUE(recording) << GetParam() << ": " << why;
  SCOPED_TRACE(recording->name);
  const testing_support::ReplayRun first = testing_support::Replay(*recording, kMaxSeconds);
  const HeapShift shift;
  const testing_support::ReplayRun second = testing_support::Replay(*recording, kMaxSeconds);
  ASSERT_FALSE(first.seconds.empty()) << "the recording played no whole second";
  EXPECT_EQ(testing_support::FirstDifference(first, second), "");
  // The shift worked: no body of the first second lay where its namesake had.
  if (!second.seconds.empty()) {
    const auto& was = first.seconds.front().addresses;
    const auto& now = second.seconds.front().addresses;
    int same = 0;
    for (std::size_t n = 0; n < std::min(was.size(), now.size()); ++n) same += was[n] == now[n] ? 1 : 0;
    EXPECT_EQ(same, 0) << "bodies at the addresses they had in the first replay";
  }
  // What the play came to, for whoever reads the log.
  std::printf("%s: %d frames%s, %zu bodies at the end\n", GetParam().c_str(), first.frames,
              first.won ? " to a win" : "", first.seconds.back().bodies.size());
}

INSTANTIATE_TEST_SUITE_P(Recordings, ReplayTest, ::testing::ValuesIn(RecordingFiles()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           std::string name = info.param.substr(0, info.param.size() - 5);
                           std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
                           return name;
                         });

}  // namespace
