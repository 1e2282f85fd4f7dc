// PrefsStore: the stored settings, int, float and string values by key, kept in one JSON
// file, prefs.json, in the runtime's data folder.
//
// Each key holds one value of one type; writing a key with another type replaces it, and
// reading a key with a type other than the one it holds gives the default. Changes live in
// memory until Save. Save writes prefs.json.tmp beside the file, flushes it, renames it
// over prefs.json and flushes the folder, so a crash mid-save loses nothing saved before;
// a stray prefs.json.tmp is never read. A damaged or unreadable prefs.json is moved aside
// as prefs.json.bad and the game starts from defaults with one warning. When the folder
// cannot be written, Save logs (once) and the values stay in memory.
//
// A value read as damaged: a number under "ints" that is not a whole number within the int
// range, one under "floats" beyond the float range, anything that is not a number or a text
// where one is due. A NaN or infinite float is never written (JSON has no such number).
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/scene/service.h"

namespace platform {

class PrefsStore : public Service {
 public:
  using Value = std::variant<int, float, std::string>;
  using Values = std::map<std::string, Value>;

  // The values a prefs.json text holds: {"ints": {key: n}, "floats": {key: x}, "strings":
  // {key: "text"}}. Nothing when the text is damaged; `why` then says what is wrong.
  [[nodiscard]] static std::optional<Values> ParseValues(std::string_view text, std::string* why = nullptr);
  // The prefs.json text of `values`. A NaN or infinite float is left out and its key added
  // to `leftOut` when given.
  [[nodiscard]] static std::string WriteValues(const Values& values, std::vector<std::string>* leftOut = nullptr);

  // Reads `dataDir`/prefs.json at once (nothing there means no values).
  explicit PrefsStore(const std::filesystem::path& dataDir);

  [[nodiscard]] int GetInt(const std::string& key, int fallback = 0) const;
  [[nodiscard]] float GetFloat(const std::string& key, float fallback = 0.0f) const;
  [[nodiscard]] std::string GetString(const std::string& key, const std::string& fallback = "") const;
  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, const std::string& value);
  [[nodiscard]] bool HasKey(const std::string& key) const { return values_.count(key) > 0; }
  void DeleteKey(const std::string& key) { values_.erase(key); }
  void DeleteAll() { values_.clear(); }
  // Writes every value to disk; false (and logged) when it could not.
  bool Save();

  [[nodiscard]] const std::filesystem::path& FilePath() const { return file_; }

 private:
  void Load();
  void MoveAside(const std::string& why);

  std::filesystem::path file_;
  Values values_;
  bool saveFailureLogged_ = false;
  bool nonFiniteLogged_ = false;
};

// Game code's door to the current runtime's stored settings. Without a PrefsStore every
// read gives its default and writes are dropped (logged once).
class Prefs {
 public:
  [[nodiscard]] static int GetInt(const std::string& key, int fallback = 0);
  [[nodiscard]] static float GetFloat(const std::string& key, float fallback = 0.0f);
  [[nodiscard]] static std::string GetString(const std::string& key, const std::string& fallback = "");
  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);
  [[nodiscard]] static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static bool Save();
  [[nodiscard]] static PrefsStore* Current();
};

}  // namespace platform
