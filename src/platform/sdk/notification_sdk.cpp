/*
 * Keeps scheduled notifications in a list sorted by due time and mirrors it to a JSON file in the
 * data directory. The constructor loads the file; scheduling and cancelling edit the list in
 * memory and mark it changed, and EndFrame or the destructor then writes it out whole. EntryJson
 * and EntryFrom are two halves of one format, so a key changed in one must change in the other.
 * LocalNotifications forwards to the current runtime's service and, without one, records nothing.
 */
#include "platform/sdk/notification_sdk.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/device/device.h"
#include "platform/log.h"
#include "platform/prefs/atomic_file.h"
#include "platform/prefs/kept_file.h"
#include "platform/scene/runtime.h"

namespace platform {

namespace {

using nlohmann::json;

constexpr std::int64_t kMsPerSecond = 1000;

// Rounds towards minus infinity where plain division rounds towards zero: -1500 / 1000 gives -1,
// and the correction makes it -2. Moments before 1970 therefore land in the right second. b must
// not be 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// The text holds whole seconds: a dueMs of 12345 is written as second 12 and EntryFrom reads it
// back as 12000.
std::string DueText(std::int64_t dueMs) { return DateTime::FromSeconds(FloorDiv(dueMs, kMsPerSecond)).ToIso(); }

const char* IconName(SmallIcon icon) { return icon == SmallIcon::Bell ? "bell" : "app"; }

// The names must match those IconName writes; an unknown one makes EntryFrom refuse the entry.
std::optional<SmallIcon> IconNamed(const std::string& name) {
  if (name == "bell") return SmallIcon::Bell;
  if (name == "app") return SmallIcon::App;
  return std::nullopt;
}

// Written in this order, so the file reads id and due first.
nlohmann::ordered_json EntryJson(const ScheduledNotification& entry) {
  const NotificationRequest& r = entry.request;
  const Color& c = r.smallIconColor;
  return nlohmann::ordered_json{{"id", r.id},
              {"due", DueText(entry.dueMs)},
              {"delayMs", r.delayMs},
              {"title", r.title},
              {"message", r.message},
              {"ticker", r.ticker},
              {"sound", r.sound},
              {"vibration", r.vibration},
              {"light", r.light},
              {"smallIcon", IconName(r.smallIcon)},
              {"smallIconColor", nlohmann::ordered_json::array({c.r, c.g, c.b, c.a})},
              {"largeIcon", r.largeIcon}};
}

// A whole number within [lo, hi], or nothing (a text, true, 1e300 or 2^64 are not one). The
// range test comes before any cast, so only a number inside it is turned into an integer.
std::optional<std::int64_t> WholeNumber(const json& v, std::int64_t lo, std::int64_t hi) {
  // Unsigned is tested first because is_number_integer is also true for unsigned values, and
  // reading 2^63 as signed would wrap to a negative number. lo needs no test here as long as
  // callers pass one that is not above zero.
  if (v.is_number_unsigned()) {
    const auto n = v.get<std::uint64_t>();
    if (hi >= 0 && n <= static_cast<std::uint64_t>(hi)) return static_cast<std::int64_t>(n);
  } else if (v.is_number_integer()) {
    const auto n = v.get<std::int64_t>();
    if (n >= lo && n <= hi) return n;
  } else if (v.is_number_float()) {
    // A float counts when it has no fraction: 5.0 is read as 5, 5.5 is refused.
    const double d = v.get<double>();
    // hi + 1 as a double is 2^63 for the 64-bit range, which itself does not fit.
    if (d >= static_cast<double>(lo) && d < static_cast<double>(hi) + 1.0 && std::trunc(d) == d) {
      return static_cast<std::int64_t>(d);
    }
  }
  return std::nullopt;
}

// A colour channel: any finite number within the float range, so it is written back as read.
std::optional<float> Channel(const json& v) {
  if (!v.is_number()) return std::nullopt;
  const double d = v.get<double>();
  if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) return std::nullopt;
  return static_cast<float>(d);
}

// One entry of the file, or nothing when it is not of the written shape (a missing key or a
// mistyped text or switch throws from at() or get<>).
std::optional<ScheduledNotification> EntryFrom(const json& entry) {
  if (!entry.is_object()) return std::nullopt;
  const json& colour = entry.at("smallIconColor");
  // The size is checked before colour[0] to colour[3] are read, since indexing a const JSON array
  // past its end is undefined.
  if (!colour.is_array() || colour.size() != 4) return std::nullopt;
  const std::optional<SmallIcon> icon = IconNamed(entry.at("smallIcon").get<std::string>());
  const std::optional<std::int64_t> id =
      WholeNumber(entry.at("id"), std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
  const std::optional<std::int64_t> delay = WholeNumber(entry.at("delayMs"), std::numeric_limits<std::int64_t>::min(),
                                                        std::numeric_limits<std::int64_t>::max());
  const std::optional<float> channels[4] = {Channel(colour[0]), Channel(colour[1]), Channel(colour[2]),
                                            Channel(colour[3])};
  // Everything optional is tested here, before the first dereference below.
  if (!icon || !id || !delay || !channels[0] || !channels[1] || !channels[2] || !channels[3]) return std::nullopt;
  ScheduledNotification read;
  NotificationRequest& r = read.request;
  r.id = static_cast<std::int32_t>(*id);
  r.delayMs = *delay;
  r.title = entry.at("title").get<std::string>();
  r.message = entry.at("message").get<std::string>();
  r.ticker = entry.at("ticker").get<std::string>();
  r.sound = entry.at("sound").get<bool>();
  r.vibration = entry.at("vibration").get<bool>();
  r.light = entry.at("light").get<bool>();
  r.smallIcon = *icon;
  r.smallIconColor = {*channels[0], *channels[1], *channels[2], *channels[3]};
  r.largeIcon = entry.at("largeIcon").get<std::string>();
  // The stored moment decides when the entry is due; delayMs is not counted again from now, so a
  // restart does not postpone it.
  const std::string due = entry.at("due").get<std::string>();
  if (const std::optional<DateTime> moment = DateTime::ParseIso(due)) {
    read.dueMs = moment->SecondsSince1970() * kMsPerSecond;
  } else {
    // Beyond what the text can hold: far off, or long past for a negative delay.
    read.dueMs = r.delayMs < 0 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
  }
  return read;
}

}  // namespace

NotificationService::NotificationService(Runtime& runtime)
    : runtime_(runtime), file_(std::filesystem::path(runtime.DataDir()) / kFileName) {
  Load();
}

NotificationService::~NotificationService() {
  // Catches changes made after the last EndFrame.
  if (changed_) Save();
}

DateTime NotificationService::Now() const {
  const DeviceService* device = runtime_.GetService<DeviceService>();
  return device ? device->Now() : DateTime::SystemNow();
}

std::int32_t NotificationService::Schedule(const NotificationRequest& request) {
  ScheduledNotification entry{request, 0};
  // Saturates rather than overflows for a delay near the 64-bit range.
  const std::int64_t nowMs = Now().SecondsSince1970() * kMsPerSecond;
  std::int64_t due = 0;
  // A sum can only overflow when both terms have the same sign, so the sign of the delay tells
  // which end of the range to use. With a clock past 1970, a delay of the 64-bit maximum becomes
  // due at that maximum.
  if (__builtin_add_overflow(nowMs, request.delayMs, &due)) {
    due = request.delayMs < 0 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
  }
  entry.dueMs = due;
  // upper_bound finds the place after entries with the same due time, so ties keep the order they
  // were scheduled in: a new 2000 goes last into 1000, 2000, 2000. The search relies on pending_
  // being sorted already.
  const auto at = std::upper_bound(pending_.begin(), pending_.end(), due,
                                   [](std::int64_t moment, const ScheduledNotification& e) { return moment < e.dueMs; });
  // An id already pending is not replaced: scheduling #7 twice leaves two entries, and one
  // Cancel(7) removes both.
  pending_.insert(at, entry);
  journal_.push_back({NotificationCall::Kind::Schedule, request, request.id});
  changed_ = true;
  Log().info("notification scheduled: #{} due {} '{}'{}", request.id, DueText(due), request.title,
             request.delayMs < 0 ? " (already due)" : "");
  return request.id;
}

void NotificationService::Cancel(std::int32_t id) {
  const auto removed = std::erase_if(pending_, [id](const ScheduledNotification& e) { return e.request.id == id; });
  journal_.push_back({NotificationCall::Kind::Cancel, {}, id});
  // The old value is kept in the test so that a cancel that removes nothing neither forces a write
  // nor drops one still owed.
  changed_ = changed_ || removed > 0;
  Log().info("notification cancelled: #{} ({} pending removed)", id, removed);
}

void NotificationService::CancelAll() {
  const std::size_t removed = pending_.size();
  pending_.clear();
  journal_.push_back({NotificationCall::Kind::CancelAll, {}, 0});
  changed_ = changed_ || removed > 0;
  Log().info("notifications cancelled: all ({} pending removed)", removed);
}

void NotificationService::EndFrame() {
  if (changed_) Save();
}

bool NotificationService::Save() {
  // Cleared before the write, so a failed save is not repeated every frame; the next change tries
  // again with the whole list.
  changed_ = false;
  const std::string data = WriteList(pending_);
  std::string error;
  if (!WriteFileAtomically(file_, data, error)) {
    if (!saveFailureLogged_) {
      Log().warn("notifications: cannot save {} ({}); the list is kept in memory only", file_.string(), error);
      saveFailureLogged_ = true;
    }
    return false;
  }
  return true;
}

void NotificationService::KeepAside(const std::string& why) {
  MoveAsideAsBad(file_, "notifications", why, "starting with none pending");
  pending_.clear();
}

void NotificationService::Load() {
  std::string text;
  switch (ReadKeptFile(file_, text)) {
    // No file yet is the normal first run: the list stays empty and nothing is moved aside.
    case KeptFileRead::Missing: return;
    case KeptFileRead::Unreadable: KeepAside("unreadable"); return;
    case KeptFileRead::Read: break;
  }
  std::optional<std::vector<ScheduledNotification>> read = ParseList(text);
  if (!read) {
    KeepAside("damaged");
    return;
  }
  // changed_ stays false, so loading alone does not rewrite the file.
  pending_ = std::move(*read);
}

std::string NotificationService::WriteList(const std::vector<ScheduledNotification>& pending) {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const ScheduledNotification& entry : pending) list.push_back(EntryJson(entry));
  // Bytes that are not UTF-8 (in a text) are written as U+FFFD rather than failing.
  return nlohmann::ordered_json{{"notifications", list}}.dump(1, '\t', false, json::error_handler_t::replace) + "\n";
}

std::optional<std::vector<ScheduledNotification>> NotificationService::ParseList(std::string_view text,
                                                                                  std::string* why) {
  // The last argument turns exceptions off; text that is not JSON comes back as a discarded value,
  // tested below.
  const json doc = json::parse(text.begin(), text.end(), nullptr, false);
  const auto list = doc.is_object() ? doc.find("notifications") : doc.end();
  // The order matters: list is dereferenced only after the earlier tests have shown that it points
  // at a member.
  if (doc.is_discarded() || !doc.is_object() || list == doc.end() || !list->is_array()) {
    if (why) *why = "not an object with a \"notifications\" list";
    return std::nullopt;
  }
  std::vector<ScheduledNotification> pending;
  for (const json& entry : *list) {
    std::optional<ScheduledNotification> read;
    // A missing key or wrong type throws inside EntryFrom and ends up as the same refusal as an
    // empty result.
    try {
      read = EntryFrom(entry);
    } catch (const json::exception&) {
      read.reset();
    }
    if (!read) {
      // One bad entry refuses the whole list. Its number counts from 1: with two entries already
      // read, the message names entry 3.
      if (why) *why = "entry " + std::to_string(pending.size() + 1) + " is not of the written shape";
      return std::nullopt;
    }
    pending.push_back(std::move(*read));
  }
  // The file is written in order; a hand-edited one is put back in order, keeping ties.
  std::stable_sort(pending.begin(), pending.end(),
                   [](const ScheduledNotification& a, const ScheduledNotification& b) { return a.dueMs < b.dueMs; });
  return pending;
}

// ---------------------------------------------------------------- facade

NotificationService* LocalNotifications::Current() {
  return Runtime::HasCurrent() ? Runtime::Current().GetService<NotificationService>() : nullptr;
}

namespace {
void LogNoService() {
  // The flag is static, so the warning appears once per process, not once per runtime.
  static bool logged = false;
  if (!logged) Log().warn("notifications: no notification service in this runtime; nothing is recorded");
  logged = true;
}
}  // namespace

std::int32_t LocalNotifications::Schedule(const NotificationRequest& request) {
  if (NotificationService* s = Current()) return s->Schedule(request);
  LogNoService();
  // Gives back the same id the service would, so the caller sees no difference in the result.
  return request.id;
}

void LocalNotifications::Cancel(std::int32_t id) {
  if (NotificationService* s = Current()) return s->Cancel(id);
  LogNoService();
}

void LocalNotifications::CancelAll() {
  if (NotificationService* s = Current()) return s->CancelAll();
  LogNoService();
}

}  // namespace platform
