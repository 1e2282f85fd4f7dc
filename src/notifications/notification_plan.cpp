// The day-by-day notification plan, run once per launch (each wake of the controller).
//
// Its whole state is two stored settings under keys of its own: the first launch's moment
// (ISO text, DateTime::ToIso, read back with ParseIso, the same in every culture) and a
// counter of rescheduling launches. The first launch plans every day of the catalogue from
// its own moment; a later launch on that calendar day changes nothing; every launch after
// it advances the counter, cancels all and plans the days after the counter's from today.
// The last day of the catalogue repeats on fifteen days after the regular ones.
//
// Kept as the game has always planned:
// - g, the gap of 1 or 2 days before the repetitions, is drawn first on every launch, also
//   on one that schedules nothing.
// - Per entry the minute is drawn (:00 six times in ten, :30 otherwise), then the text
//   index (no draw for an entry with a single text).
// - Ids repeat across the repetitions of a last day with two or more entries (repetition k
//   entry t + 1 and repetition k + 1 entry t); both go to the service.
// - Every launch after the first day reschedules and advances the counter, several on one
//   day too; a clock set back into an earlier month but a later day of the month (stored
//   28 February, now 30 January) reschedules.
// - No daylight-saving correction: a day is 24 hours of the local reading.
// - A day 0 skipped at night (hour 21 to 3) still counts in the entry total T, so the
//   repetitions' ids do not depend on the launch hour.
//
// Mended:
// - A stored date that does not parse logs one warning and the launch goes on as one after
//   the first day (the stored counter, rescheduled); the stored date stays as it is.
// - A catalogue that breaks the plan's rules (no day, a text without a title, a clock hour
//   outside 0 to 23, ids beyond the 32-bit range) is found before anything is drawn,
//   written or cancelled: one log line and nothing changes.
// - The counter stops at the largest 32-bit value instead of wrapping round.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "notifications/notification_controller.h"
#include "platform/device/device.h"
#include "platform/log.h"
#include "platform/prefs/prefs_store.h"

namespace game {

namespace {

using platform::DateTime;

constexpr int kRepetitions = 15;       // the last day, repeated on this many days
constexpr int kRepetitionOffset = 8;   // days after the gap at which the first launch's repetitions begin
constexpr int kGapMin = 1;             // the gap g: 1 or 2 days (range 1 to 3, upper bound out)
constexpr int kGapMaxExclusive = 3;
constexpr int kMinuteDraws = 10;       // r from 0 to 9: :00 for r <= 5, :30 for r >= 6
constexpr int kLastFullHourDraw = 5;
constexpr int kHalfHour = 30;
constexpr int kDayZeroEarliestHour = 4;  // day 0 is planned only from 04:00 to 20:59
constexpr int kDayZeroLatestHour = 20;

// Today at hour:minute, `daysAhead` days on (whole 24 h steps of the local reading).
DateTime TodayAt(const DateTime& now, int hour, int minute, std::int64_t daysAhead) {
  return now.Date().AddSeconds(hour * 3600LL + minute * 60LL).AddDays(static_cast<double>(daysAhead));
}

// The launch changes nothing: the same calendar day as the first launch, or a clock set
// back to a moment no later in year, month and day of the month.
bool SameDayAsFirst(const DateTime& now, const DateTime& first) {
  return now.WholeDaysSince(first) < 2 && now.Year() <= first.Year() && now.Month() <= first.Month() &&
         now.Day() <= first.Day();
}

std::int64_t EntryCount(const NotificationData& data) {
  std::int64_t entries = 0;
  for (const NotificationDay& day : data.list_NotificationDays) entries += static_cast<std::int64_t>(day.list_Times.size());
  return entries;
}

constexpr std::int64_t kLargestId = std::numeric_limits<std::int32_t>::max();

}  // namespace

bool NotificationController::CatalogueFitsThePlan() const {
  const auto& days = notificationData->list_NotificationDays;
  auto refuse = [](const std::string& why) {
    platform::Log().error("notification catalogue does not fit the plan ({}); nothing planned, nothing changed", why);
    return false;
  };
  if (days.empty()) return refuse("no day");
  const std::size_t last = days.size() - 1;
  for (std::size_t i = 0; i < days.size(); ++i) {
    const NotificationDay& day = days[i];
    const std::int64_t entries = static_cast<std::int64_t>(day.list_Times.size());
    for (const NotificationTime& time : day.list_Times) {
      if (time.list_StrInfor.empty() || time.list_Title.size() < time.list_StrInfor.size()) {
        return refuse("day " + std::to_string(i) + " has a text without a title");
      }
      // Day 0's hours count from the first launch; everywhere else they are a clock hour.
      const bool clockHour = i > 0 || i == last;
      if (clockHour && (time.timePush < 0 || time.timePush > 23)) {
        return refuse("day " + std::to_string(i) + " fires at hour " + std::to_string(time.timePush));
      }
    }
    // Day 0's ids are its id + t, a later day's its id + i + t.
    if (entries > 0 && day.id + static_cast<std::int64_t>(i) + entries - 1 > kLargestId) {
      return refuse("day " + std::to_string(i) + "'s ids pass " + std::to_string(kLargestId));
    }
  }
  // The repetitions' ids climb highest on a first launch: L's id + T + 1 + k + t.
  const NotificationDay& lastDay = days[last];
  const std::int64_t entries = static_cast<std::int64_t>(lastDay.list_Times.size());
  const std::int64_t highest = lastDay.id + static_cast<std::int64_t>(days.size()) + EntryCount(*notificationData) + 1 +
                               (kRepetitions - 1) + entries - 1;
  if (entries > 0 && highest > kLargestId) return refuse("the last day's repeated ids pass " + std::to_string(kLargestId));
  return true;
}

int NotificationController::DrawMinute() { return Roll(0, kMinuteDraws) <= kLastFullHourDraw ? 0 : kHalfHour; }

void NotificationController::ScheduleEntry(const NotificationTime& time, std::int64_t id, double delaySeconds) {
  const int count = static_cast<int>(time.list_StrInfor.size());
  // A replaced draw that answers out of range falls back to the first text.
  int index = count < 2 ? 0 : Roll(0, count);
  if (index < 0 || index >= count) index = 0;
  const auto at = static_cast<std::size_t>(index);
  ScheduleCustom(static_cast<std::int32_t>(id), static_cast<float>(delaySeconds), time.list_StrInfor[at],
                 time.list_Title[at]);
}

void NotificationController::ScheduleDay(const DateTime& now, const NotificationDay& day, std::int64_t daysAhead,
                                         std::int64_t idBase) {
  for (std::size_t t = 0; t < day.list_Times.size(); ++t) {
    const NotificationTime& time = day.list_Times[t];
    const int minute = DrawMinute();
    const DateTime fire = TodayAt(now, time.timePush, minute, daysAhead);
    ScheduleEntry(time, idBase + static_cast<std::int64_t>(t), static_cast<double>(fire.SecondsSince(now)));
  }
}

void NotificationController::RepeatLastDay(const DateTime& now, std::int64_t firstDay, std::int64_t idBase) {
  const NotificationDay& lastDay = notificationData->list_NotificationDays.back();
  for (int k = 0; k < kRepetitions; ++k) ScheduleDay(now, lastDay, firstDay + k, idBase + k);
}

void NotificationController::Push_Notification() {
  if (!notificationData) {
    platform::Log().warn("notifications: no catalogue; nothing planned");
    return;
  }
  if (!CatalogueFitsThePlan()) return;
  const DateTime now = platform::Device::Now();
  const auto& days = notificationData->list_NotificationDays;
  const int dayCount = static_cast<int>(days.size());
  const int gap = Roll(kGapMin, kGapMaxExclusive);
  const std::string dayKey = DayKey();
  const std::string firstKey = FirstDayKey();

  // The two keys are written together; either one means the plan has run before.
  if (platform::Prefs::HasKey(firstKey) || platform::Prefs::HasKey(dayKey)) {
    const std::string stored = platform::Prefs::GetString(firstKey, now.ToIso());
    const int counter = platform::Prefs::GetInt(dayKey, 0);
    const std::optional<DateTime> first = DateTime::ParseIso(stored);
    if (!first) {
      platform::Log().warn("notification plan: the stored first-launch date '{}' is unreadable; rescheduling from "
                           "counter {}",
                           stored, counter);
    } else if (SameDayAsFirst(now, *first)) {
      platform::Log().info("notification plan: first planned {}; nothing changes today", stored);
      return;
    }
    RePush_Notification(now, dayCount, gap, counter);
    return;
  }

  platform::Log().info("notification plan: first launch {}, {} days", now.ToIso(), dayCount);
  platform::Prefs::SetString(firstKey, now.ToIso());
  platform::Prefs::SetInt(dayKey, 1);
  platform::Prefs::Save();
  CancelAll();
  std::int64_t total = dayCount;  // T: N plus the entries of every day
  for (int i = 0; i < dayCount; ++i) {
    const NotificationDay& day = days[static_cast<std::size_t>(i)];
    total += static_cast<std::int64_t>(day.list_Times.size());
    if (i > 0) {
      ScheduleDay(now, day, i, static_cast<std::int64_t>(day.id) + i);
      continue;
    }
    // Day 0: its hours after now, and only by day.
    if (now.Hour() > kDayZeroLatestHour || now.Hour() < kDayZeroEarliestHour) continue;
    for (std::size_t t = 0; t < day.list_Times.size(); ++t) {
      const NotificationTime& time = day.list_Times[t];
      ScheduleEntry(time, static_cast<std::int64_t>(day.id) + static_cast<std::int64_t>(t), time.timePush * 3600.0);
    }
  }
  RepeatLastDay(now, gap + kRepetitionOffset, static_cast<std::int64_t>(days.back().id) + total + 1);
}

void NotificationController::RePush_Notification(const DateTime& now, int dayCount, int gap, int counter) {
  const int advanced = counter == std::numeric_limits<int>::max() ? counter : counter + 1;
  platform::Log().info("notification plan: launch of plan day {} (counter {} to {}), rescheduling", counter, counter,
                       advanced);
  platform::Prefs::SetInt(DayKey(), advanced);
  platform::Prefs::Save();
  CancelAll();
  const auto& days = notificationData->list_NotificationDays;
  const std::int64_t lastId = days.back().id;
  if (counter >= dayCount) {
    RepeatLastDay(now, gap, lastId);
    return;
  }
  std::int64_t total = dayCount;  // T: N plus the entries of the days after the counter's
  for (int i = std::max(counter + 1, 0); i < dayCount; ++i) {
    const NotificationDay& day = days[static_cast<std::size_t>(i)];
    total += static_cast<std::int64_t>(day.list_Times.size());
    ScheduleDay(now, day, static_cast<std::int64_t>(i) - counter, static_cast<std::int64_t>(day.id) + i);
  }
  RepeatLastDay(now, static_cast<std::int64_t>(gap) + kRepetitionOffset - counter, lastId + total + 1);
}

}  // namespace game
