// The notification catalogue: the days of the local-notification plan, each with its
// notification times and, per time, parallel lists of candidate titles and messages. The
// plan draws a message index and takes the title at the same index.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct NotificationTime {
  // Hours: for the first day, added to the moment of planning; for later days, the hour of
  // the day (0..23) at which the notification fires.
  std::int32_t timePush = 0;
  std::vector<std::string> list_Title;     // candidate titles, parallel to list_StrInfor
  std::vector<std::string> list_StrInfor;  // candidate messages; never more than titles
};

struct NotificationDay {
  std::int32_t id = 0;  // base of the day's notification ids; the plan adds an offset per entry
  std::vector<NotificationTime> list_Times;
};

// The data asset; its days are in plan order (the first is the day of planning).
struct NotificationData {
  std::vector<NotificationDay> list_NotificationDays;

  // Reads a notification catalogue file (JSON with the record's field names as keys). A
  // missing or damaged file logs one line and gives no days; a malformed day or time is
  // skipped with a log line; a time with more messages than titles keeps only the messages
  // that have a title.
  [[nodiscard]] static NotificationData Load(const std::filesystem::path& file);
  // The same from the file's text; `source` names it in the log lines.
  [[nodiscard]] static NotificationData Parse(std::string_view text, std::string_view source);
  // The game's own catalogue, assets/data/notifications.json.
  [[nodiscard]] static NotificationData Load();
};

}  // namespace game
