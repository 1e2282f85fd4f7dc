// PrefsManager: the game's one door to the stored settings. It composes the full key of a
// value, reads it typed with a default, writes it and saves at once, and answers whether
// the device is online. A few small helpers ride along: named constants, three clock
// helpers and a label-colour setter.
//
// Full keys. Every operation has a long form (key name and suffix) and a short form (key
// name alone):
//   long:  <name> "|" <suffix> "|" <application identifier>
//   short: <name> "|" <application identifier>
// "|" never appears in a name, so the long form always holds two bars and the short form
// one: the two forms never meet, and a key name and suffix swapped compose another key. A
// name, suffix or identifier that does contain "|" (or the escape "\") is escaped
// ("|" as "\!", "\" as "\\"), logged once, and still composes a key of its own.
//
// Stored forms: a bool as the int 1 or 0 (it reads true only for 1), a double as the
// shortest text that reads back exactly. Every setter saves the store before it returns;
// DeleteKey does not (the next save carries the removal).
//
// Overloads that would let a text slip into a bool or number default are deleted, so
// `GetBool("sound", "player")` does not compile.
#pragma once

#include <string>
#include <string_view>

#include "platform/device/date_time.h"

namespace platform {
class Text;
}

namespace game {

class PrefsManager {
 public:
  // ---- Named constants.
  static constexpr int KEY_POPUP_STORY = 1;
  static constexpr int KEY_POPUP_VERSUS = 2;
  static constexpr int KEY_POPUP_TOURNAMENT = 3;
  static constexpr int KEY_POPUP_TRAINING = 4;
  static constexpr int KEY_POPUP_TRANINING = -1000;
  static constexpr const char* KEY_NOTIFILECATION = "KEY_NOTIFILECATION_";
  static constexpr const char* KEY_REMOVEADS = "KEY_REMOVEADS_AAA";
  static constexpr const char* KEY_NEWVERSION = "KEY_NEWVERSION";
  static constexpr float MAX_SLIDER = 600.0f;
  static constexpr const char* KEY_SOUND = "enable_audio";
  static constexpr const char* KEY_VIRATE = "key_virate";
  static constexpr const char* KEY_MUSIC = "enable_music";
  static constexpr const char* KEY_LANGUAGE = "KEY_LANGUAGE";

  // ---- The joining texts of the full key.
  static constexpr std::string_view kSuffixJoin = "|";  // long form: between name and suffix
  static constexpr std::string_view kAppJoin = "|";     // long form: between suffix and identifier
  static constexpr std::string_view kShortJoin = "|";   // short form: between name and identifier

  // The full keys (see the top of this file).
  [[nodiscard]] static std::string FullKey(std::string_view name, std::string_view suffix);
  [[nodiscard]] static std::string FullKey(std::string_view name);

  // ---- int
  [[nodiscard]] static int GetInt(const std::string& key, int defaultValue, const std::string& suffix);
  [[nodiscard]] static int GetInt(const std::string& key, int defaultValue);
  static void SetInt(const std::string& key, int value, const std::string& suffix);
  static void SetInt(const std::string& key, int value);

  // ---- bool (stored as 1 / 0; reads true only for a stored 1; the default when absent)
  [[nodiscard]] static bool GetBool(const std::string& key, bool defaultValue, const std::string& suffix);
  [[nodiscard]] static bool GetBool(const std::string& key, bool defaultValue);
  static void SetBool(const std::string& key, bool value, const std::string& suffix);
  static void SetBool(const std::string& key, bool value);
  // A text where the bool belongs is a mistake (most likely a suffix without a default).
  static bool GetBool(const std::string& key, const char* defaultValue) = delete;
  static bool GetBool(const std::string& key, const char* defaultValue, const std::string& suffix) = delete;
  static void SetBool(const std::string& key, const char* value) = delete;
  static void SetBool(const std::string& key, const char* value, const std::string& suffix) = delete;

  // ---- float
  [[nodiscard]] static float GetFloat(const std::string& key, float defaultValue, const std::string& suffix);
  [[nodiscard]] static float GetFloat(const std::string& key, float defaultValue);
  static void SetFloat(const std::string& key, float value, const std::string& suffix);
  static void SetFloat(const std::string& key, float value);

  // ---- double (stored as exact text). The long-form read takes a float default and widens
  // it (a default of 0.1f reads back as 0.100000001490116...). There is no long-form write.
  [[nodiscard]] static double GetDouble(const std::string& key, float defaultValue, const std::string& suffix);
  [[nodiscard]] static double GetDouble(const std::string& key, double defaultValue);
  static void SetDouble(const std::string& key, double value);

  // ---- string. The long-form read takes the suffix before the default.
  [[nodiscard]] static std::string GetString(const std::string& key, const std::string& suffix,
                                             const std::string& defaultValue);
  [[nodiscard]] static std::string GetString(const std::string& key, const std::string& defaultValue);
  static void SetString(const std::string& key, const std::string& value, const std::string& suffix);
  static void SetString(const std::string& key, const std::string& value);

  // ---- keys
  [[nodiscard]] static bool HasKey(const std::string& key, const std::string& suffix);
  [[nodiscard]] static bool HasKey(const std::string& key);
  // Removes the value; not saved until the next save.
  static void DeleteKey(const std::string& key, const std::string& suffix);
  static void DeleteKey(const std::string& key);

  // ---- network
  // True unless the device reports no network (mobile data and local network both count).
  [[nodiscard]] static bool IsInternetAvailable();
  // The opposite answer; logs a line when the network is not reachable.
  [[nodiscard]] bool NotInternet() const;

  // ---- helpers
  // Sets the label's colour from HTML notation ("#ff8800", "red"); a colour that does not
  // parse logs and leaves the label as it was. A missing label does nothing.
  static void SetTextColor(platform::Text* label, const std::string& htmlColor);
  // Whether the device clock has moved past the day of `dateText` ("2024-03-05T10:00:00";
  // the forms DateTime::ParseIso reads). Each of day, month and year is compared on its own,
  // in that order; a text that does not parse answers false.
  [[nodiscard]] static bool IsNewDay(const std::string& dateText);
  // Seconds from now to today's hour:minute:second on the device clock, plus 2 when that is
  // later than now, else 0. hour 0..23, minute and second 0..59; out of range answers 0 (logged).
  [[nodiscard]] static int SecondsUntil(int hour, int minute, int second);
  // `time` with its seconds cut to 0 and, when its minute is 1 or more, `minutes` (cut toward
  // zero) added: a sum of 60 or more sets the minute to 0 and advances the hour by one
  // (only one), past 23 o'clock into the next day. A minute of 0, or minutes of 0 or less,
  // add nothing.
  [[nodiscard]] static platform::DateTime AdvanceMinutes(const platform::DateTime& time, float minutes);
};

}  // namespace game
