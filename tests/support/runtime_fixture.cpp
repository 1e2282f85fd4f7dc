/*
 * Builds a seeded runtime over a fresh temporary folder, then advances it in whole fixed-length
 * frames.
 */
#include "support/runtime_fixture.h"

#include "platform/engine.h"

#include <atomic>
#include <cmath>
#include <random>
#include <unistd.h>

namespace testing_support {

TempDir::TempDir() {
  static std::atomic<int> counter{0};
  const auto base = std::filesystem::temp_directory_path();
  // The process id separates concurrent test processes; the counter separates folders within one.
  path_ = base / ("limbclash-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
  // Taking an error code keeps a failed removal from throwing out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

RuntimeTest::RuntimeTest() : runtime_(std::make_unique<platform::Runtime>()) {
  platform::Random::Seed(12345);
  runtime_->SetDataDir(dataDir_.Path().string());
}

// The runtime goes first, while its data folder still exists.
RuntimeTest::~RuntimeTest() { runtime_.reset(); }

void RuntimeTest::InstallEngine() { platform::InstallEngineServices(*runtime_, platform::EngineOptions{}); }

void RuntimeTest::Step(int frames) {
  for (int i = 0; i < frames; ++i) runtime_->Frame(kFrame);
}

bool RuntimeTest::StepUntil(const std::function<bool()>& done, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    runtime_->Frame(kFrame);
  }
  // Checks again so the last frame's effect counts.
  return done();
}

void RuntimeTest::StepSeconds(float seconds) {
  // Part frames round up: 0.51 s is 30.6 frames, so 31 run. The small subtraction stops float
  // error from adding one.
  const int frames = static_cast<int>(std::ceil(seconds / kFrame - 1e-4f));
  Step(frames);
}

}  // namespace testing_support
