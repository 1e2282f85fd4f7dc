/*
 * Turns calendar dates into one count of seconds since 1970 and back, and reads and writes that
 * count as ISO text. The constructor rolls odd months into the year, gets the day number from
 * DaysFromCivil and adds the time of day. The getters split the count with FloorDiv and pass the
 * day to CivilFromDays, so the two conversions must stay exact inverses. ParseIso checks the
 * ranges itself, because the constructor rejects nothing.
 */
#include "platform/device/date_time.h"

#include <cmath>
#include <cstdio>
#include <ctime>

namespace platform {

namespace {

constexpr std::int64_t kDay = 86400;

// Days since 1970-01-01 of a civil date (Gregorian; the well-known era arithmetic).
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
  // January and February count as the end of the year before, which puts the leap day last:
  // 2024-02-29 is day 365 of the year that began in March 2023.
  y -= m <= 2;
  // Division cuts toward zero, so negative years are shifted to round down: year -1 gives era -1
  // and yoe 399.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  // Days before each month, counted from March: 0, then 31 for April, then 61 for May.
  const unsigned doy = static_cast<unsigned>((153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1);
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

struct Civil {
  std::int64_t year;
  int month, day;
};

Civil CivilFromDays(std::int64_t z) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const auto doe = static_cast<unsigned>(z - era * 146097);
  // The corrections keep a leap day in its own year: doe 1460 gives 1459 / 365 = 3, where a plain
  // division would give 4.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  return {y + (m <= 2), m, d};
}

// Rounds down where / rounds toward zero: -1 by 86400 gives -1, not 0. b must not be 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// month must already be 1..12, since it indexes the table.
int DaysInMonth(std::int64_t year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  // Roll the month into the year first, then let days and times add up.
  const int m0 = month - 1;
  // Month 14 of 2023 becomes February 2024; month 0 becomes December of the year before.
  const std::int64_t y = year + FloorDiv(m0, 12);
  const int m = static_cast<int>(m0 - FloorDiv(m0, 12) * 12) + 1;
  seconds_ = (DaysFromCivil(y, m, 1) + (day - 1)) * kDay + hour * 3600LL + minute * 60LL + second;
}

DateTime DateTime::SystemNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return DateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
}

// Flooring keeps the parts in range before 1970: -1 second reads as 1969-12-31 23:59:59.
int DateTime::Year() const { return static_cast<int>(CivilFromDays(FloorDiv(seconds_, kDay)).year); }
int DateTime::Month() const { return CivilFromDays(FloorDiv(seconds_, kDay)).month; }
int DateTime::Day() const { return CivilFromDays(FloorDiv(seconds_, kDay)).day; }
int DateTime::Hour() const { return static_cast<int>((seconds_ - FloorDiv(seconds_, kDay) * kDay) / 3600); }
int DateTime::Minute() const { return static_cast<int>((seconds_ - FloorDiv(seconds_, 3600) * 3600) / 60); }
int DateTime::Second() const { return static_cast<int>(seconds_ - FloorDiv(seconds_, 60) * 60); }
// Day 0 was a Thursday: 11 % 7 = 4. Adding 11 also keeps the sum positive when the remainder is
// negative.
int DateTime::DayOfWeek() const { return static_cast<int>((FloorDiv(seconds_, kDay) % 7 + 11) % 7); }
DateTime DateTime::Date() const { return FromSeconds(FloorDiv(seconds_, kDay) * kDay); }

DateTime DateTime::AddMinutes(double minutes) const {
  return AddSeconds(static_cast<std::int64_t>(std::llround(minutes * 60.0)));
}
DateTime DateTime::AddHours(double hours) const { return AddSeconds(static_cast<std::int64_t>(std::llround(hours * 3600.0))); }
DateTime DateTime::AddDays(double days) const { return AddSeconds(static_cast<std::int64_t>(std::llround(days * 86400.0))); }

std::string DateTime::ToIso() const {
  char text[48];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", Year(), Month(), Day(), Hour(), Minute(),
                Second());
  return text;
}

std::optional<DateTime> DateTime::ParseIso(const std::string& text) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  auto digits = [&](std::size_t at, std::size_t count, int& out) {
    if (at + count > text.size()) return false;
    out = 0;
    for (std::size_t i = at; i < at + count; ++i) {
      if (text[i] < '0' || text[i] > '9') return false;
      out = out * 10 + (text[i] - '0');
    }
    return true;
  };
  // The length test must come before text[4] and text[7] are read.
  if (!digits(0, 4, year) || text.size() < 10 || text[4] != '-' || !digits(5, 2, month) || text[7] != '-' ||
      !digits(8, 2, day)) {
    return std::nullopt;
  }
  std::size_t end = 10;
  if (text.size() > 10) {
    if ((text[10] != 'T' && text[10] != ' ') || !digits(11, 2, hour) || text.size() < 16 || text[13] != ':' ||
        !digits(14, 2, minute)) {
      return std::nullopt;
    }
    end = 16;
    if (text.size() > 16 && text[16] == ':') {
      if (!digits(17, 2, second)) return std::nullopt;
      end = 19;
      if (text.size() > 19 && text[19] == '.') {
        end = 20;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
        if (end == 20) return std::nullopt;
      }
    }
  }
  // Anything left over fails, a "Z" or a zone offset included.
  if (end != text.size()) return std::nullopt;
  // The month is tested first because DaysInMonth indexes with it.
  if (month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour > 23 || minute > 59 ||
      second > 59) {
    return std::nullopt;
  }
  return DateTime(year, month, day, hour, minute, second);
}

}  // namespace platform
