/*
 * Holds the settings in one in-memory map and converts it to and from JSON text. The constructor
 * loads the file through ReadKeptFile and ParseValues; the setters touch only the map, and Save
 * turns the whole map into text for WriteFileAtomically. Parsing is all or nothing: one bad entry
 * rejects the file, which is then moved aside. The Prefs functions at the end look up the current
 * runtime's store on each call and fall back when there is none.
 */
#include "platform/prefs/prefs_store.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/log.h"
#include "platform/prefs/atomic_file.h"
#include "platform/prefs/kept_file.h"
#include "platform/scene/runtime.h"

namespace platform {

namespace {

constexpr const char* kFileName = "prefs.json";

// A stored int: a whole number within the int range (1e300, 3000000000 and true are damaged).
std::optional<int> ReadInt(const nlohmann::json& v) {
  // The library also reports unsigned numbers as integers, so this test has to come first;
  // otherwise a huge unsigned value would be read as signed.
  if (v.is_number_unsigned()) {
    const auto n = v.get<std::uint64_t>();
    if (n <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return static_cast<int>(n);
  } else if (v.is_number_integer()) {
    const auto n = v.get<std::int64_t>();
    if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max()) return static_cast<int>(n);
  } else if (v.is_number_float()) {
    // A whole number written with a fraction or exponent is accepted: 3.0 gives 3, while 2.5 gives
    // nothing. NaN fails the range comparisons.
    const double d = v.get<double>();
    // The range test comes first: only a double inside it may be turned into an int.
    if (d >= static_cast<double>(std::numeric_limits<int>::min()) &&
        d <= static_cast<double>(std::numeric_limits<int>::max()) && std::trunc(d) == d) {
      return static_cast<int>(d);
    }
  }
  return std::nullopt;
}

// A stored float: any finite number within the float range.
std::optional<float> ReadFloat(const nlohmann::json& v) {
  // Whole numbers are welcome here, so a hand-written 1 reads as 1.0; large ones are rounded to
  // the nearest precision a float has.
  if (v.is_number_integer()) return v.is_number_unsigned() ? static_cast<float>(v.get<std::uint64_t>())
                                                           : static_cast<float>(v.get<std::int64_t>());
  if (!v.is_number_float()) return std::nullopt;
  const double d = v.get<double>();
  // The range is checked as a double, before narrowing: 1e39 is finite there but beyond the
  // largest float, about 3.4e38.
  if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) return std::nullopt;
  return static_cast<float>(d);
}

std::optional<std::string> ReadString(const nlohmann::json& v) {
  if (!v.is_string()) return std::nullopt;
  return v.get<std::string>();
}

// Reads one section ("ints") into `out` with `read`; false (and `why`) on the first bad entry.
template <class Read>
bool ReadSection(const nlohmann::json& doc, const char* section, const char* kind, Read read,
                 PrefsStore::Values& out, std::string& why) {
  const auto it = doc.find(section);
  // A section that is absent is simply empty, not damage.
  if (it == doc.end()) return true;
  if (!it->is_object()) {
    why = std::string("\"") + section + "\" is not an object";
    return false;
  }
  for (const auto& [key, v] : it->items()) {
    auto value = read(v);
    if (!value) {
      why = std::string(section) + " \"" + key + "\" is not " + kind;
      return false;
    }
    // All sections fill the same map, so a key present in two of them keeps the value read last:
    // "strings" wins over "floats", and "floats" over "ints".
    out[key] = *value;
  }
  return true;
}

}  // namespace

std::optional<PrefsStore::Values> PrefsStore::ParseValues(std::string_view text, std::string* why) {
  std::string problem;
  // The last argument turns exceptions off; bad syntax yields a discarded value, tested below.
  const nlohmann::json doc = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
  Values values;
  if (doc.is_discarded() || !doc.is_object()) {
    // An empty text also ends here.
    problem = "not a JSON object";
  } else if (ReadSection(doc, "ints", "a whole number in the int range", ReadInt, values, problem) &&
             ReadSection(doc, "floats", "a number in the float range", ReadFloat, values, problem) &&
             ReadSection(doc, "strings", "a text", ReadString, values, problem)) {
    return values;
  }
  // The && chain stops at the first failing section, so `problem` describes the first bad entry.
  // Values gathered before it are dropped with the local map.
  if (why) *why = problem;
  return std::nullopt;
}

std::string PrefsStore::WriteValues(const Values& values, std::vector<std::string>* leftOut) {
  // The three sections are written even when they hold nothing.
  nlohmann::json doc = {{"ints", nlohmann::json::object()},
                        {"floats", nlohmann::json::object()},
                        {"strings", nlohmann::json::object()}};
  for (const auto& [key, value] : values) {
    if (const int* i = std::get_if<int>(&value)) doc["ints"][key] = *i;
    if (const float* f = std::get_if<float>(&value)) {
      if (std::isfinite(*f)) {
        // The float is stored as a double, which represents it exactly, so reading it back gives
        // the same float.
        doc["floats"][key] = *f;
      } else if (leftOut) {
        leftOut->push_back(key);
      }
    }
    if (const std::string* s = std::get_if<std::string>(&value)) doc["strings"][key] = *s;
  }
  // Bytes that are not UTF-8 (in a key or a text) are written as U+FFFD rather than failing.
  return doc.dump(1, '\t', false, nlohmann::json::error_handler_t::replace) + "\n";
}

PrefsStore::PrefsStore(const std::filesystem::path& dataDir) : file_(dataDir / kFileName) { Load(); }

// Clearing the map matches the promise in the warning that the game starts from defaults.
void PrefsStore::MoveAside(const std::string& why) {
  MoveAsideAsBad(file_, "stored settings", why, "starting from defaults");
  values_.clear();
}

void PrefsStore::Load() {
  std::string text;
  switch (ReadKeptFile(file_, text)) {
    case KeptFileRead::Missing: return;
    case KeptFileRead::Unreadable: MoveAside("unreadable"); return;
    case KeptFileRead::Read: break;
  }
  std::string why;
  std::optional<Values> read = ParseValues(text, &why);
  if (!read) {
    MoveAside("damaged (" + why + ")");
    return;
  }
  // The map is replaced only after the whole text has parsed.
  values_ = std::move(*read);
}

int PrefsStore::GetInt(const std::string& key, int fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  // get_if gives null when the key holds another type, so nothing is converted: a stored float 2.0
  // read as an int returns the fallback.
  const int* v = std::get_if<int>(&it->second);
  return v ? *v : fallback;
}

float PrefsStore::GetFloat(const std::string& key, float fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  const float* v = std::get_if<float>(&it->second);
  return v ? *v : fallback;
}

std::string PrefsStore::GetString(const std::string& key, const std::string& fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  const std::string* v = std::get_if<std::string>(&it->second);
  return v ? *v : fallback;
}

// Assigning to the variant also changes the type the key holds, so a key that was a string becomes
// an int and moves to "ints" at the next save.
void PrefsStore::SetInt(const std::string& key, int value) { values_[key] = value; }
void PrefsStore::SetFloat(const std::string& key, float value) { values_[key] = value; }
void PrefsStore::SetString(const std::string& key, const std::string& value) { values_[key] = value; }

bool PrefsStore::Save() {
  std::vector<std::string> leftOut;
  const std::string data = WriteValues(values_, &leftOut);
  // A float left out does not fail the save: the other values are written and the key stays in
  // memory, but after a restart it reads as its fallback. Only the first such key is named, once
  // per store.
  if (!leftOut.empty() && !nonFiniteLogged_) {
    Log().warn("stored settings: float \"{}\" is not a finite number; not saved", leftOut.front());
    nonFiniteLogged_ = true;
  }

  std::string error;
  if (!WriteFileAtomically(file_, data, error)) {
    // Later failures return false without another log line, so callers should go by the result.
    if (!saveFailureLogged_) {
      Log().warn("stored settings: cannot save {} ({}); values are kept in memory only", file_.string(), error);
      saveFailureLogged_ = true;
    }
    return false;
  }
  return true;
}

// ---------------------------------------------------------------- facade

PrefsStore* Prefs::Current() {
  // Tested first so that Current is not asked for a runtime when none exists.
  if (!Runtime::HasCurrent()) return nullptr;
  return Runtime::Current().GetService<PrefsStore>();
}

namespace {
// The flag is static, so the warning appears once per process, whichever setter or runtime
// triggers it.
void LogNoStore() {
  static bool logged = false;
  if (!logged) Log().warn("stored settings: no store in this runtime; writes are dropped");
  logged = true;
}
}  // namespace

int Prefs::GetInt(const std::string& key, int fallback) {
  const PrefsStore* s = Current();
  return s ? s->GetInt(key, fallback) : fallback;
}
float Prefs::GetFloat(const std::string& key, float fallback) {
  const PrefsStore* s = Current();
  return s ? s->GetFloat(key, fallback) : fallback;
}
std::string Prefs::GetString(const std::string& key, const std::string& fallback) {
  const PrefsStore* s = Current();
  return s ? s->GetString(key, fallback) : fallback;
}
void Prefs::SetInt(const std::string& key, int value) {
  if (PrefsStore* s = Current()) return s->SetInt(key, value);
  LogNoStore();
}
void Prefs::SetFloat(const std::string& key, float value) {
  if (PrefsStore* s = Current()) return s->SetFloat(key, value);
  LogNoStore();
}
void Prefs::SetString(const std::string& key, const std::string& value) {
  if (PrefsStore* s = Current()) return s->SetString(key, value);
  LogNoStore();
}
bool Prefs::HasKey(const std::string& key) {
  const PrefsStore* s = Current();
  return s && s->HasKey(key);
}
void Prefs::DeleteKey(const std::string& key) {
  // Without a store there is nothing to delete, so this stays quiet, unlike the setters.
  if (PrefsStore* s = Current()) s->DeleteKey(key);
}
bool Prefs::Save() {
  PrefsStore* s = Current();
  // False means either no store or a failed write.
  return s && s->Save();
}

}  // namespace platform
