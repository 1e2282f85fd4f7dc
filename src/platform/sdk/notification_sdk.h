// The local-notifications stand-in. A desktop has no notification service, so this one
// shows nothing: it keeps the three operations the game uses (schedule a request, cancel by
// id, cancel all) and records what it was asked, so the player can read the plan.
//
// What it records, and where: the pending notifications in scheduled_notifications.json in
// the data folder, beside prefs.json (--data-dir moves both), one entry per notification,
// sorted by due moment (equal moments in the order scheduled):
//   {"notifications": [{"id": 201, "due": "2027-02-01T09:30:00", "delayMs": 77400000,
//     "title": "...", "message": "...", "ticker": "...", "sound": true, "vibration": true,
//     "light": true, "smallIcon": "bell", "smallIconColor": [1, 1, 1, 1],
//     "largeIcon": "..."}]}
// `due` is the call's moment on the device clock plus the delay, as local ISO text (to the
// second, cut toward the earlier second). Every call logs one line, e.g.
//   notification scheduled: #201 due 2027-02-01T09:30:00 'Morning skirmish'
//
// The list outlasts the run and changes only by the three operations: an entry past its
// moment stays, readable as such. It is written once, at the end of a frame in which it
// changed (and when the service goes with changes unwritten), the way the stored settings
// are saved (WriteFileAtomically).
//
// Choices:
// - A repeated id keeps both entries (the game's plan repeats ids on purpose).
// - Cancel by id removes every entry with that id; an id never scheduled removes nothing.
// - A negative delay is recorded as already due: its due moment lies before the call.
// - An unwritable folder: one log line, the list kept in memory (the next change tries again).
// - A damaged file (not the shape above) is kept aside as scheduled_notifications.json.bad
//   with one warning, and the list starts empty.
// - A due moment the ISO text cannot hold (a year past 9999 or before 0) is written as the
//   clock prints it and read back as far off (sorted last) or, for a negative delay, long
//   past (sorted first); the entry is kept.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/date_time.h"
#include "platform/render/texture.h"
#include "platform/scene/service.h"

namespace platform {

class Runtime;

// The built-in small icons of the notification service.
enum class SmallIcon {
  App,   // the app's own icon
  Bell,  // a bell
};

// One notification request, the eleven values the service is handed.
struct NotificationRequest {
  std::int32_t id = 0;        // the notification's id, which cancel names
  std::int64_t delayMs = 0;   // whole milliseconds from the call to the moment it is due
  std::string title;          // first line of the notification
  std::string message;        // its text
  std::string ticker;         // shown briefly in the status bar as it arrives
  bool sound = false;         // plays the notification sound
  bool vibration = false;     // vibrates
  bool light = false;         // blinks the device's notification light
  SmallIcon smallIcon = SmallIcon::App;
  Color smallIconColor{1, 1, 1, 1};  // red, green, blue, alpha, 0..1 each
  std::string largeIcon;      // name of the image shown as the large icon
  friend bool operator==(const NotificationRequest&, const NotificationRequest&) = default;
};

// One pending notification: the request and the moment it is due.
struct ScheduledNotification {
  NotificationRequest request;
  std::int64_t dueMs = 0;  // milliseconds since 1970-01-01 00:00:00 local time
  friend bool operator==(const ScheduledNotification&, const ScheduledNotification&) = default;
};

// One call the service was asked, in order, for tests.
struct NotificationCall {
  enum class Kind { Schedule, Cancel, CancelAll };
  Kind kind = Kind::Schedule;
  NotificationRequest request;  // Schedule: the request as handed over
  std::int32_t id = 0;          // Schedule and Cancel: the id
};

class NotificationService : public Service {
 public:
  // Reads `runtime`.DataDir()/scheduled_notifications.json at once; the clock is the
  // runtime's DeviceService (the machine's clock without one).
  explicit NotificationService(Runtime& runtime);
  ~NotificationService() override;

  // Records `request`, due its delay after now; returns its id.
  std::int32_t Schedule(const NotificationRequest& request);
  // Removes every pending notification with this id.
  void Cancel(std::int32_t id);
  // Removes every pending notification.
  void CancelAll();

  // Writes the list when it changed this frame.
  void EndFrame() override;

  // The pending notifications, by due moment.
  [[nodiscard]] const std::vector<ScheduledNotification>& Pending() const { return pending_; }
  // Every call since the service was made.
  [[nodiscard]] const std::vector<NotificationCall>& Journal() const { return journal_; }
  void ClearJournal() { journal_.clear(); }
  [[nodiscard]] const std::filesystem::path& FilePath() const { return file_; }
  // Writes the list now; false (logged once) when it could not.
  bool Save();

  static constexpr const char* kFileName = "scheduled_notifications.json";

  // The pending list a scheduled_notifications.json text holds, by due moment (a hand-edited
  // file put back in order, keeping ties). Nothing when the text is not of the written shape
  // (an id outside the 32-bit range, a delay that is not a whole number within 64 bits, a
  // colour channel that is not a finite number within the float range, ...); `why` then says
  // what is wrong.
  [[nodiscard]] static std::optional<std::vector<ScheduledNotification>> ParseList(std::string_view text,
                                                                                    std::string* why = nullptr);
  // The file text of `pending`, read back by ParseList to the same list.
  [[nodiscard]] static std::string WriteList(const std::vector<ScheduledNotification>& pending);

 private:
  [[nodiscard]] DateTime Now() const;
  void Load();
  void KeepAside(const std::string& why);

  Runtime& runtime_;
  std::filesystem::path file_;
  std::vector<ScheduledNotification> pending_;
  std::vector<NotificationCall> journal_;
  bool changed_ = false;
  bool saveFailureLogged_ = false;
};

// Game code's door to the current runtime's notification service. Without one, schedule
// returns the id and nothing is recorded (logged once).
class LocalNotifications {
 public:
  static std::int32_t Schedule(const NotificationRequest& request);
  static void Cancel(std::int32_t id);
  static void CancelAll();
  [[nodiscard]] static NotificationService* Current();
};

}  // namespace platform
