/*
 * Converts a Recording to JSON text and back, and moves that text to and from disk. Save writes
 * what ToJson builds, and Load hands the file's contents to FromJson, so the format is settled in
 * those two conversions. Reading is strict about the seed and the input list, without which
 * nothing can be replayed, and lenient about most other settings. The input leaves FromJson sorted
 * by frame, the order a replay consumes it in.
 */
#include "support/recording.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace testing_support {

using nlohmann::json;

int Recording::InputEnd() const {
  int end = 0;
  // A click takes two frames, press and release, so one at frame 3 ends at 5, while a press at 9
  // ends at 10. The maximum is taken over the whole list because a later entry need not end later.
  // Without input the result is 0.
  for (const RecordedInput& in : input) end = std::max(end, in.frame + (in.kind == RecordedInput::Kind::Click ? 2 : 1));
  return end;
}

std::string Recording::ToJson() const {
  json events = json::array();
  for (const RecordedInput& in : input) {
    json event = {{"frame", in.frame}};
    switch (in.kind) {
      case RecordedInput::Kind::Click: event["click"] = in.element; break;
      // A braced pair of numbers becomes a two-element JSON array, the shape ReadPoint accepts.
      case RecordedInput::Kind::Press: event["press"] = {in.world.x, in.world.y}; break;
      case RecordedInput::Kind::Release: event["release"] = {in.world.x, in.world.y}; break;
    }
    events.push_back(std::move(event));
  }
  const json doc = {{"name", name},
                    {"seed", seed},
                    {"map", map},
                    {"stored", {{"tutorial", tutorial}, {"sound", sound ? 1 : 0}}},
                    {"seconds", seconds},
                    {"rewards watched", rewardsWatched},
                    {"campaign level", campaignLevel},
                    {"input", std::move(events)}};
  // One input a line keeps a recording readable and its diffs small.
  std::string text = "{\n";
  // The keys are written out by hand in this order, since the library's default object sorts them
  // by name. A new setting has to be added here as well as to doc, or it never reaches the text.
  for (const char* key : {"name", "seed", "map", "stored", "seconds", "rewards watched"}) text += "  \"" + std::string(key) + "\": " + doc[key].dump() + ",\n";
  // Left out for sandbox play; FromJson then keeps the default of -1.
  if (campaignLevel >= 0) text += "  \"campaign level\": " + doc["campaign level"].dump() + ",\n";
  text += "  \"input\": [\n";
  for (std::size_t i = 0; i < doc["input"].size(); ++i) {
    text += "    " + doc["input"][i].dump() + (i + 1 < doc["input"].size() ? ",\n" : "\n");
  }
  text += "  ]\n}\n";
  return text;
}

bool Recording::Save(const std::filesystem::path& file) const {
  std::ofstream out(file, std::ios::binary);
  out << ToJson();
  return static_cast<bool>(out);
}

namespace {

bool ReadPoint(const json& value, platform::Vec2& out) {
  // Whole numbers pass as well as fractions, so a hand-written [-8, 3] is fine. On failure the
  // output point is left untouched.
  if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) return false;
  out = {value[0].get<float>(), value[1].get<float>()};
  return true;
}

std::optional<RecordedInput> ReadInput(const json& event) {
  RecordedInput in;
  // The contains test must come before the lookup, because indexing a const JSON object by an
  // absent key is undefined.
  if (!event.is_object() || !event.contains("frame") || !event["frame"].is_number_integer()) return std::nullopt;
  in.frame = event["frame"].get<int>();
  if (in.frame < 0) return std::nullopt;
  // The first match wins, in the order click, press, release, so an event holding several of these
  // keys yields one input.
  if (event.contains("click") && event["click"].is_string()) {
    in.kind = RecordedInput::Kind::Click;
    in.element = event["click"].get<std::string>();
    return in;
  }
  for (const auto& [key, kind] : {std::pair{"press", RecordedInput::Kind::Press},
                                  std::pair{"release", RecordedInput::Kind::Release}}) {
    if (event.contains(key) && ReadPoint(event[key], in.world)) {
      in.kind = kind;
      return in;
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<Recording> Recording::FromJson(const std::string& text, std::string* why) {
  // The false turns exceptions off: broken text comes back as a discarded value, tested below.
  const json doc = json::parse(text, nullptr, false);
  auto fail = [&](const std::string& problem) -> std::optional<Recording> {
    if (why) *why = problem;
    return std::nullopt;
  };
  if (doc.is_discarded() || !doc.is_object()) return fail("not a JSON object");
  Recording r;
  // A negative or fractional seed is refused rather than converted.
  if (!doc.contains("seed") || !doc["seed"].is_number_unsigned()) return fail("no whole seed");
  r.seed = doc["seed"].get<std::uint64_t>();
  r.name = doc.value("name", std::string{});
  // A missing or wrongly typed value keeps the struct's default: "map": "2" leaves the map at 0.
  if (doc.contains("map") && doc["map"].is_number_integer()) r.map = doc["map"].get<int>();
  if (doc.contains("seconds") && doc["seconds"].is_number()) r.seconds = doc["seconds"].get<float>();
  if (doc.contains("rewards watched") && doc["rewards watched"].is_boolean()) {
    r.rewardsWatched = doc["rewards watched"].get<bool>();
  }
  if (doc.contains("campaign level") && doc["campaign level"].is_number_integer()) {
    r.campaignLevel = doc["campaign level"].get<int>();
  }
  if (doc.contains("stored") && doc["stored"].is_object()) {
    const json& stored = doc["stored"];
    if (stored.contains("tutorial") && stored["tutorial"].is_number_integer()) r.tutorial = stored["tutorial"].get<int>();
    if (stored.contains("sound") && stored["sound"].is_number_integer()) r.sound = stored["sound"].get<int>() != 0;
  }
  if (!doc.contains("input") || !doc["input"].is_array()) return fail("no input list");
  for (std::size_t i = 0; i < doc["input"].size(); ++i) {
    auto in = ReadInput(doc["input"][i]);
    if (!in) return fail("input " + std::to_string(i) + " is neither a click nor a press or release at a point");
    r.input.push_back(std::move(*in));
  }
  // Stable, so inputs of the same frame keep their order in the file and a press stays ahead of
  // its release. Frames 9, 3, 9 become 3 followed by the two 9s as written.
  std::stable_sort(r.input.begin(), r.input.end(),
                   [](const RecordedInput& a, const RecordedInput& b) { return a.frame < b.frame; });
  return r;
}

std::optional<Recording> Recording::Load(const std::filesystem::path& file, std::string* why) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    if (why) *why = "cannot open " + file.string();
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  return FromJson(text.str(), why);
}

}  // namespace testing_support
