// A recording of one play of the gameplay scene: where it starts (seed, map, the stored
// values it needs) and the player's input, frame by frame. Input names what was pressed, an
// interface element by its name or a point in the world, never a screen pixel, so a
// recording outlives layout changes: the replay turns it into pixels through the main camera
// and the interface as they are then. A recording holds input only, never what came of it.
//
// The file is JSON:
//   {"name": "...", "seed": 7, "map": 0, "stored": {"tutorial": 1, "sound": 0}, "seconds": 60,
//    "rewards watched": false, "campaign level": 0 (campaign play only),
//    "input": [{"frame": 3, "click": "Ragdoll_Xam"}, {"frame": 9, "press": [-8, 3]},
//              {"frame": 12, "release": [-8, 3]}, ...]}
// Frame n is the n-th frame after the scene's first one; a click presses in its frame and
// releases in the next. The play ends at its win panel or after `seconds` simulated seconds.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/math.h"

namespace testing_support {

struct RecordedInput {
  enum class Kind { Click, Press, Release };
  int frame = 0;
  Kind kind = Kind::Click;
  std::string element;     // Click: the interface element's name ("BtnBattle")
  platform::Vec2 world{};  // Press, Release: the point in world units
};

struct Recording {
  std::string name;          // what the play shows, for the test's messages
  std::uint64_t seed = 1;    // the game's one generator
  int map = 0;               // stored map index, 0 to 5
  int tutorial = 1;          // stored tutorial value: 1 = the first-play tutorial is done
  bool sound = false;        // stored sound switch
  bool rewardsWatched = false;  // the premium items' videos watched: their buttons unlocked
  int campaignLevel = -1;    // campaign play of this level (0 is level 1), reached in order; -1: sandbox
  float seconds = 60.0f;     // simulated seconds at most
  std::vector<RecordedInput> input;

  // The frame after the last input's.
  [[nodiscard]] int InputEnd() const;
  [[nodiscard]] std::string ToJson() const;
  // Writes the JSON; false when the file could not be written.
  bool Save(const std::filesystem::path& file) const;
  // A recording from JSON text; nothing (and `why`) when the text is not one.
  [[nodiscard]] static std::optional<Recording> FromJson(const std::string& text, std::string* why = nullptr);
  [[nodiscard]] static std::optional<Recording> Load(const std::filesystem::path& file, std::string* why = nullptr);
};

}  // namespace testing_support
