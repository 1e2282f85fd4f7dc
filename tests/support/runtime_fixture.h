// A runtime for one test: headless, a fixed frame time, its own temporary data folder
// (never the player's), a fixed seed.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/random.h"
#include "platform/scene/runtime.h"

namespace testing_support {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  [[nodiscard]] const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

class RuntimeTest : public ::testing::Test {
 protected:
  RuntimeTest();
  ~RuntimeTest() override;

  // Adds the engine services (input, interface, rendering, silent audio, stored settings
  // in this test's data folder, device, physics), as the game runs with.
  void InstallEngine();

  // Runs `frames` frames of kFrame seconds each.
  void Step(int frames = 1);
  // Runs frames until `done` holds or `maxFrames` ran; returns whether it held.
  bool StepUntil(const std::function<bool()>& done, int maxFrames);
  // Runs frames covering `seconds` of game time.
  void StepSeconds(float seconds);

  static constexpr float kFrame = 1.0f / 60.0f;

  TempDir dataDir_;
  std::unique_ptr<platform::Runtime> runtime_;
  platform::Runtime& rt() { return *runtime_; }
};

}  // namespace testing_support
