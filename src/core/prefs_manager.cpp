/*
 * Turns a setting's name into a full key and reads or writes the value under it in
 * platform::Prefs. Both key forms pass their pieces through Escaped before joining them with bars,
 * which keeps different names from meeting in one key. Setters write and then save, while bools
 * and doubles travel as ints and texts and are converted by the small helpers at the top. No
 * setting is cached here, so a read goes to the store each time. The remaining helpers work from
 * the device's clock and reachability, or on a label passed in.
 */
#include "core/prefs_manager.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>
#include <system_error>

#include "platform/device/device.h"
#include "platform/log.h"
#include "platform/prefs/prefs_store.h"
#include "platform/ui/text.h"

namespace game {

namespace {

using platform::Prefs;

// A piece of a full key with "|" and "\" escaped, so it holds no bar of its own.
std::string Escaped(std::string_view piece) {
  // Ordinary names leave here unchanged, so their keys carry no escapes and nothing is logged.
  if (piece.find_first_of("|\\") == std::string_view::npos) return std::string(piece);
  static std::set<std::string, std::less<>> logged;
  // insert reports true only for a name not yet in the set, so a key that is read again and again
  // warns once per run.
  if (logged.insert(std::string(piece)).second) {
    platform::Log().warn("stored-setting name \"{}\" holds '|' or '\\'; it is escaped in its key", piece);
  }
  std::string out;
  out.reserve(piece.size() + 4);
  for (char c : piece) {
    if (c == '|') {
      // The bar becomes "\!" and not "\|", since the result may not contain a bar at all. Doubling
      // the backslash keeps the mapping one-to-one: "a|b" gives "a\!b", while a name already
      // spelled "a\!b" gives "a\\!b".
      out += "\\!";
    } else if (c == '\\') {
      out += "\\\\";
    } else {
      out += c;
    }
  }
  return out;
}

// Doubles are kept as the shortest text that reads back to the same value.
std::string DoubleText(double value) {
  char buffer[64];
  // The shortest form of a double takes far fewer than 64 characters, so the conversion cannot run
  // out of room. to_chars writes no terminator, which is why the string is built from the end
  // pointer.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

double ReadDouble(const std::string& fullKey, double fallback) {
  if (!Prefs::HasKey(fullKey)) return fallback;
  const std::string text = Prefs::GetString(fullKey, "");
  double value = 0.0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number: "1.5" reads as 1.5, but "1.5x" stops before the x and gives
  // the fallback, as does a value out of range.
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return fallback;
  return value;
}

bool ReadBool(const std::string& fullKey, bool fallback) {
  if (!Prefs::HasKey(fullKey)) return fallback;
  // A stored value other than 1 reads false even when the fallback is true; the fallback counts
  // only while the key is absent.
  return Prefs::GetInt(fullKey, fallback ? 1 : 0) == 1;
}

}  // namespace

std::string PrefsManager::FullKey(std::string_view name, std::string_view suffix) {
  std::string key = Escaped(name);
  key += kSuffixJoin;
  key += Escaped(suffix);
  key += kAppJoin;
  key += Escaped(platform::Device::AppIdentifier());
  return key;
}

std::string PrefsManager::FullKey(std::string_view name) {
  std::string key = Escaped(name);
  key += kShortJoin;
  key += Escaped(platform::Device::AppIdentifier());
  return key;
}

// ---- int
int PrefsManager::GetInt(const std::string& key, int defaultValue, const std::string& suffix) {
  return Prefs::GetInt(FullKey(key, suffix), defaultValue);
}
int PrefsManager::GetInt(const std::string& key, int defaultValue) { return Prefs::GetInt(FullKey(key), defaultValue); }
void PrefsManager::SetInt(const std::string& key, int value, const std::string& suffix) {
  Prefs::SetInt(FullKey(key, suffix), value);
  Prefs::Save();
}
void PrefsManager::SetInt(const std::string& key, int value) {
  Prefs::SetInt(FullKey(key), value);
  Prefs::Save();
}

// ---- bool
bool PrefsManager::GetBool(const std::string& key, bool defaultValue, const std::string& suffix) {
  return ReadBool(FullKey(key, suffix), defaultValue);
}
bool PrefsManager::GetBool(const std::string& key, bool defaultValue) { return ReadBool(FullKey(key), defaultValue); }
void PrefsManager::SetBool(const std::string& key, bool value, const std::string& suffix) {
  // Goes through SetInt, which also does the saving, so no Save is needed here.
  SetInt(key, value ? 1 : 0, suffix);
}
void PrefsManager::SetBool(const std::string& key, bool value) { SetInt(key, value ? 1 : 0); }

// ---- float
float PrefsManager::GetFloat(const std::string& key, float defaultValue, const std::string& suffix) {
  return Prefs::GetFloat(FullKey(key, suffix), defaultValue);
}
float PrefsManager::GetFloat(const std::string& key, float defaultValue) {
  return Prefs::GetFloat(FullKey(key), defaultValue);
}
void PrefsManager::SetFloat(const std::string& key, float value, const std::string& suffix) {
  Prefs::SetFloat(FullKey(key, suffix), value);
  Prefs::Save();
}
void PrefsManager::SetFloat(const std::string& key, float value) {
  Prefs::SetFloat(FullKey(key), value);
  Prefs::Save();
}

// ---- double
double PrefsManager::GetDouble(const std::string& key, float defaultValue, const std::string& suffix) {
  return ReadDouble(FullKey(key, suffix), static_cast<double>(defaultValue));
}
double PrefsManager::GetDouble(const std::string& key, double defaultValue) {
  return ReadDouble(FullKey(key), defaultValue);
}
void PrefsManager::SetDouble(const std::string& key, double value) {
  Prefs::SetString(FullKey(key), DoubleText(value));
  Prefs::Save();
}

// ---- string
std::string PrefsManager::GetString(const std::string& key, const std::string& suffix,
                                    const std::string& defaultValue) {
  return Prefs::GetString(FullKey(key, suffix), defaultValue);
}
std::string PrefsManager::GetString(const std::string& key, const std::string& defaultValue) {
  return Prefs::GetString(FullKey(key), defaultValue);
}
void PrefsManager::SetString(const std::string& key, const std::string& value, const std::string& suffix) {
  Prefs::SetString(FullKey(key, suffix), value);
  Prefs::Save();
}
void PrefsManager::SetString(const std::string& key, const std::string& value) {
  Prefs::SetString(FullKey(key), value);
  Prefs::Save();
}

// ---- keys
bool PrefsManager::HasKey(const std::string& key, const std::string& suffix) {
  return Prefs::HasKey(FullKey(key, suffix));
}
bool PrefsManager::HasKey(const std::string& key) { return Prefs::HasKey(FullKey(key)); }
// Removes just the long-form entry; a value stored under the same name without a suffix has
// another key and stays.
void PrefsManager::DeleteKey(const std::string& key, const std::string& suffix) {
  Prefs::DeleteKey(FullKey(key, suffix));
}
void PrefsManager::DeleteKey(const std::string& key) { Prefs::DeleteKey(FullKey(key)); }

// ---- network
bool PrefsManager::IsInternetAvailable() {
  // Tells only that some network is reachable, not that a server on it answers.
  return platform::Device::GetReachability() != platform::Reachability::NotReachable;
}

bool PrefsManager::NotInternet() const {
  if (platform::Device::GetReachability() == platform::Reachability::NotReachable) {
    platform::Log().info("no internet: the network is not reachable");
    return true;
  }
  return false;
}

// ---- helpers
void PrefsManager::SetTextColor(platform::Text* label, const std::string& htmlColor) {
  if (!label) return;
  label->SetColorHtml(htmlColor);  // a bad colour logs and leaves the label as it was
}

bool PrefsManager::IsNewDay(const std::string& dateText) {
  platform::Log().info("new day check against \"{}\"", dateText);
  const auto parsed = platform::DateTime::ParseIso(dateText);
  if (!parsed) return false;
  const platform::DateTime now = platform::Device::Now();
  // A later date passes at least one of the three tests. From 31 January to 1 February the day
  // test fails (1 > 31) and the month test succeeds; from 31 December to 1 January only the year
  // test does.
  if (now.Day() > parsed->Day()) {
    platform::Log().info("new day: today is the {}", now.Day());
    return true;
  }
  if (now.Month() > parsed->Month()) {
    platform::Log().info("new day: the month is now {}", now.Month());
    return true;
  }
  if (now.Year() > parsed->Year()) {
    platform::Log().info("new day: the year is now {}", now.Year());
    return true;
  }
  return false;
}

int PrefsManager::SecondsUntil(int hour, int minute, int second) {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
    platform::Log().warn("seconds until {}:{}:{}: not a time of day; answering 0", hour, minute, second);
    return 0;
  }
  // The clock is read once, so hour, minute and second belong to the same moment.
  const platform::DateTime now = platform::Device::Now();
  // Parts may be negative and still sum correctly: at 10:50:00, asking for 11:10:00 gives 3600 -
  // 2400 = 1200, and the answer is 1202. The log line shows the difference before the 2 is added.
  const int difference = (hour - now.Hour()) * 3600 + (minute - now.Minute()) * 60 + (second - now.Second());
  platform::Log().info("seconds until {:02}:{:02}:{:02}: {}", hour, minute, second, difference);
  // A time already reached today answers 0 and is not carried to tomorrow: at 23:00, asking for
  // 01:00 gives 0.
  return difference > 0 ? difference + 2 : 0;
}

platform::DateTime PrefsManager::AdvanceMinutes(const platform::DateTime& time, float minutes) {
  int hour = time.Hour();
  int minute = time.Minute();
  // NaN and negative amounts add nothing; a huge amount still advances only one hour.
  const float whole = std::isnan(minutes) ? 0.0f : std::trunc(std::min(std::max(minutes, 0.0f), 1.0e6f));
  if (minute >= 1) {
    // The cast is in range because the amount was capped at a million and NaN was replaced
    // beforehand. From 10:20, adding 15.9 gives 20 + 15 = 35, so 10:35; from 10:50, adding 15
    // gives 65, so 11:00, with the 5 left-over minutes dropped.
    const int sum = minute + static_cast<int>(whole);
    if (sum < 60) {
      minute = sum;
    } else {
      minute = 0;
      hour += 1;  // 24 o'clock rolls into the next day's 0 o'clock
    }
  }
  return platform::DateTime(time.Year(), time.Month(), time.Day(), hour, minute, 0);
}

}  // namespace game
