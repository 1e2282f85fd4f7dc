/*
 * Plays a recording in its own runtime, fingerprints the physics bodies once per simulated second,
 * and finds where two such runs part. Replay feeds the recorded input to a PlayDriver, whose frame
 * callback collects the hashes through TakeSecondHash. The poses are kept beside each hash, so
 * FirstDifference can name a body and not just a second. Comparison is by bit pattern throughout,
 * with no tolerance.
 */
#include "support/replay.h"

#include <box2d/b2_body.h>

#include <cmath>
#include <cstring>
#include <sstream>

#include "app/game_setup.h"
#include "platform/engine.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"
#include "sandbox/game_controller.h"
#include "support/play_driver.h"
#include "support/runtime_fixture.h"

namespace testing_support {

namespace {

// Copies the raw bits, so 0.0 and -0.0 count as different although == calls them equal.
std::uint32_t Bits(float value) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

// FNV-1a, 64 bits.
constexpr std::uint64_t kHashStart = 14695981039346656037ull;
// Continues from the hash passed in, so successive calls act as one long byte stream and their
// order matters.
void Mix(std::uint64_t& hash, const void* data, std::size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
}

bool WinShown() {
  const game::GameController* controller = game::GameController::Instance();
  if (!controller) return false;
  return (controller->panelGreenWin && controller->panelGreenWin->ActiveSelf()) ||
         (controller->panelRedWin && controller->panelRedWin->ActiveSelf());
}

std::string Describe(const BodyPose& pose) {
  std::ostringstream text;
  // Nine significant digits are enough to tell any two different floats apart, so values that
  // differ by one bit do not print alike.
  text.precision(9);
  text << pose.name << " at (" << pose.x << ", " << pose.y << ") turned " << pose.angle;
  return text.str();
}

}  // namespace

bool BodyPose::SameBits(const BodyPose& other) const {
  return name == other.name && Bits(x) == Bits(other.x) && Bits(y) == Bits(other.y) &&
         Bits(angle) == Bits(other.angle);
}

std::vector<BodyPose> BodyPoses(const platform::Runtime& runtime) {
  std::vector<BodyPose> poses;
  for (const platform::RigidBody* body : runtime.FindAll<platform::RigidBody>()) {
    BodyPose pose;
    pose.name = body->Owner().Name();
    if (const b2Body* b = body->Box2DBody()) {
      pose.x = b->GetPosition().x;
      pose.y = b->GetPosition().y;
      // Box2D gives radians and the pose holds degrees: a quarter turn of about 1.5708 becomes 90.
      pose.angle = b->GetAngle() * (180.0f / 3.14159265358979f);
    } else {
      const platform::Vec2 at = body->Owner().GetTransform().Position2D();
      pose.x = at.x;
      pose.y = at.y;
      pose.angle = body->Owner().GetTransform().AngleZ();
    }
    poses.push_back(std::move(pose));
  }
  return poses;
}

std::uint64_t HashPoses(const std::vector<BodyPose>& poses) {
  std::uint64_t hash = kHashStart;
  for (const BodyPose& pose : poses) {
    Mix(hash, pose.name.data(), pose.name.size());
    // Three 4-byte values in an array leave no padding, so no stray bytes enter the hash.
    const std::uint32_t bits[3] = {Bits(pose.x), Bits(pose.y), Bits(pose.angle)};
    Mix(hash, bits, sizeof bits);
  }
  return hash;
}

void TakeSecondHash(const platform::Runtime& runtime, int frame, std::vector<SecondHash>& seconds) {
  constexpr int kFramesPerSecond = 60;
  // Frame 120 is stored as second 2; frame 121 adds nothing.
  if (frame % kFramesPerSecond != 0) return;
  SecondHash second;
  second.second = frame / kFramesPerSecond;
  second.bodies = BodyPoses(runtime);
  second.hash = HashPoses(second.bodies);
  // No frame runs between this search and the one in BodyPoses, so entry n here belongs to pose n.
  for (const platform::RigidBody* body : runtime.FindAll<platform::RigidBody>()) second.addresses.push_back(body);
  seconds.push_back(std::move(second));
}

ReplayRun Replay(const Recording& recording, float maxSeconds) {
  constexpr int kFramesPerSecond = 60;
  // Declared before the runtime and so destroyed after it: the folder outlives whatever uses it.
  const TempDir dataDir;
  ReplayRun run;
  platform::Runtime runtime;
  runtime.SetDataDir(dataDir.Path().string());
  platform::InstallEngineServices(runtime, platform::EngineOptions{});
  game::RegisterGame(runtime);
  PlayDriver driver(runtime, recording);
  // Rounded to whole frames: a limit of 2.5 seconds stops at frame 150.
  const int lastFrame = static_cast<int>(std::lround(std::min(maxSeconds, recording.seconds) * kFramesPerSecond));
  const int inputEnd = recording.InputEnd();
  std::size_t next = 0;
  driver.OnFrame([&](int) { TakeSecondHash(runtime, driver.Frame(), run.seconds); });
  while (driver.Frame() < lastFrame) {
    // Input stamped 3 goes in while the counter reads 3, before the step that makes it 4, the same
    // point at which Apply stamped it.
    while (next < recording.input.size() && recording.input[next].frame <= driver.Frame()) {
      driver.Apply(recording.input[next++]);
    }
    driver.Step();
    // A win panel counts once the recorded input has run out, so one showing earlier does not cut
    // the input short.
    if (driver.Frame() >= inputEnd && WinShown()) {
      run.won = true;
      break;
    }
  }
  run.frames = driver.Frame();
  return run;
}

std::string FirstDifference(const ReplayRun& first, const ReplayRun& second) {
  const std::size_t common = std::min(first.seconds.size(), second.seconds.size());
  for (std::size_t i = 0; i < common; ++i) {
    const SecondHash& a = first.seconds[i];
    const SecondHash& b = second.seconds[i];
    if (a.hash == b.hash) continue;
    std::ostringstream text;
    text << "second " << a.second << ": hash " << std::hex << a.hash << " then " << b.hash << std::dec << "; ";
    const std::size_t bodies = std::min(a.bodies.size(), b.bodies.size());
    for (std::size_t n = 0; n < bodies; ++n) {
      // Bodies are paired by position in the list, so one extra body early on shows up as a
      // difference at its index.
      if (a.bodies[n].SameBits(b.bodies[n])) continue;
      text << "body " << n << ": " << Describe(a.bodies[n]) << ", then " << Describe(b.bodies[n]);
      return text.str();
    }
    // Reached when the shared bodies match and one list is longer, leaving the counts to tell them
    // apart.
    text << a.bodies.size() << " bodies, then " << b.bodies.size();
    return text.str();
  }
  // The seconds both runs share hashed alike, so what is left to compare is how many there were
  // and whether each run won.
  if (first.seconds.size() != second.seconds.size() || first.won != second.won) {
    std::ostringstream text;
    text << "the first run lasted " << first.frames << " frames" << (first.won ? " to a win" : "")
         << ", the second " << second.frames << (second.won ? " to a win" : "");
    return text.str();
  }
  return {};
}

}  // namespace testing_support
