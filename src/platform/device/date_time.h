// DateTime: a local calendar date and time of day, to the second, with no time zone.
//
// Kept as seconds since 1970-01-01 00:00:00 on the proleptic Gregorian calendar, so the
// arithmetic is exact and free of daylight-saving jumps. The text form is ISO 8601,
// "2024-03-31T23:59:05", the same in every culture.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

class DateTime {
 public:
  DateTime() = default;
  // month 1..12, day 1..31 (out-of-range parts roll over, like adding them).
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  [[nodiscard]] static DateTime FromSeconds(std::int64_t secondsSince1970) {
    DateTime d;
    d.seconds_ = secondsSince1970;
    return d;
  }
  // The machine's local clock now.
  [[nodiscard]] static DateTime SystemNow();

  [[nodiscard]] int Year() const;
  [[nodiscard]] int Month() const;   // 1..12
  [[nodiscard]] int Day() const;     // 1..31
  [[nodiscard]] int Hour() const;    // 0..23
  [[nodiscard]] int Minute() const;  // 0..59
  [[nodiscard]] int Second() const;  // 0..59
  [[nodiscard]] int DayOfWeek() const;  // 0 Sunday .. 6 Saturday
  [[nodiscard]] DateTime Date() const;  // midnight of the same day

  [[nodiscard]] DateTime AddSeconds(std::int64_t seconds) const { return FromSeconds(seconds_ + seconds); }
  [[nodiscard]] DateTime AddMinutes(double minutes) const;
  [[nodiscard]] DateTime AddHours(double hours) const;
  [[nodiscard]] DateTime AddDays(double days) const;
  // Seconds from `earlier` to this (negative when this is earlier).
  [[nodiscard]] std::int64_t SecondsSince(const DateTime& earlier) const { return seconds_ - earlier.seconds_; }
  // Whole days from `earlier` to this, cut toward zero (23 h counts 0 days).
  [[nodiscard]] std::int64_t WholeDaysSince(const DateTime& earlier) const { return SecondsSince(earlier) / 86400; }
  [[nodiscard]] std::int64_t SecondsSince1970() const { return seconds_; }

  // "YYYY-MM-DDTHH:MM:SS".
  [[nodiscard]] std::string ToIso() const;
  // Reads "YYYY-MM-DD", "YYYY-MM-DDTHH:MM" or "YYYY-MM-DDTHH:MM:SS" (a space may stand for
  // the T; a fraction of a second is dropped). Anything else, or an impossible date, gives nothing.
  [[nodiscard]] static std::optional<DateTime> ParseIso(const std::string& text);

  friend auto operator<=>(const DateTime&, const DateTime&) = default;

 private:
  std::int64_t seconds_ = 0;
};

}  // namespace platform
