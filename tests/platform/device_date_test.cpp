// Device services: reachability, identity, the local clock and date text.
#include <gtest/gtest.h>

#include "platform/device/date_time.h"
#include "platform/device/device.h"
#include "platform/scene/runtime.h"
#include "support/runtime_fixture.h"

using namespace platform;

namespace {

// Checks the date type by itself and the device calls through a runtime. The DateTime tests are
// plain ones, as parsing, writing and arithmetic need no runtime. The device test uses the
// fixture, because the static Device calls answer from the DeviceService registered there, or from
// defaults while there is none.
class DeviceTest : public testing_support::RuntimeTest {};

TEST(DateTimeText, RoundTrip) {
  // A leap day at its last second, a date with the time left out, and a moment before 1970, where
  // a count of seconds from that year is negative.
  const DateTime cases[] = {DateTime(2024, 2, 29, 23, 59, 59), DateTime(1999, 12, 31), DateTime(2031, 7, 4, 8, 5, 0),
                            DateTime(1969, 1, 1, 0, 0, 1)};
  for (const DateTime& d : cases) {
    const auto back = DateTime::ParseIso(d.ToIso());
    ASSERT_TRUE(back) << d.ToIso();
    EXPECT_EQ(*back, d) << d.ToIso();
  }
  EXPECT_EQ(DateTime(2024, 2, 29, 23, 59, 59).ToIso(), "2024-02-29T23:59:59");
}

TEST(DateTimeText, ParserTable) {
  struct Case {
    const char* text;
    bool ok;
  };
  // The time may be missing or lack its seconds, and a space may stand for the T. Refused are 29
  // February in a common year, month 13, hour 24, a zone suffix and a one-digit month.
  const Case cases[] = {
      {"2024-03-31", true},          {"2024-03-31T10:20", true},    {"2024-03-31 10:20:30", true},
      {"2024-03-31T10:20:30.250", true}, {"2023-02-29T00:00:00", false}, {"2024-13-01", false},
      {"2024-03-31T24:00:00", false}, {"31/03/2024", false},          {"", false},
      {"2024-03-31T10:20:30Z", false}, {"2024-3-31", false},
  };
  for (const Case& c : cases) EXPECT_EQ(DateTime::ParseIso(c.text).has_value(), c.ok) << c.text;
}

TEST(DateTimeMaths, DaysAcrossAMonthEnd) {
  const DateTime lastOfMonth(2024, 1, 31, 22, 0, 0);
  const DateTime next = lastOfMonth.AddDays(1);
  EXPECT_EQ(next.Year(), 2024);
  EXPECT_EQ(next.Month(), 2);
  EXPECT_EQ(next.Day(), 1);
  EXPECT_EQ(next.Hour(), 22);
  EXPECT_EQ(lastOfMonth.AddHours(3).ToIso(), "2024-02-01T01:00:00");
  EXPECT_EQ(DateTime(2024, 2, 28).AddDays(2).ToIso(), "2024-03-01T00:00:00");  // a leap year
  EXPECT_EQ(DateTime(2023, 12, 31, 23, 30).AddMinutes(45).ToIso(), "2024-01-01T00:15:00");
  // 27 February 02:00 to 2 March 01:00 is 3 days 23 hours with the leap day; the part day is
  // dropped.
  EXPECT_EQ(DateTime(2024, 3, 2, 1).WholeDaysSince(DateTime(2024, 2, 27, 2)), 3);
  EXPECT_EQ(DateTime(2024, 3, 1).SecondsSince(DateTime(2024, 2, 29)), 86400);
  EXPECT_EQ(DateTime(2024, 3, 31).DayOfWeek(), 0);  // a Sunday
}

TEST_F(DeviceTest, ReachabilityAndClockAreSettable) {
  // Has to come before AddService, since it checks the default.
  EXPECT_EQ(Device::GetReachability(), Reachability::ViaLocalAreaNetwork);  // no service: online desktop
  auto& device = rt().AddService<DeviceService>(true);  // --offline
  EXPECT_EQ(Device::GetReachability(), Reachability::NotReachable);
  device.SetReachability(Reachability::ViaCarrierDataNetwork);
  EXPECT_EQ(Device::GetReachability(), Reachability::ViaCarrierDataNetwork);
  device.SetNow(DateTime(2025, 6, 1, 12, 0, 0));
  EXPECT_EQ(Device::Now().ToIso(), "2025-06-01T12:00:00");
  EXPECT_EQ(Device::PlatformName(), "desktop");
  EXPECT_EQ(Device::AppIdentifier(), "com.limbclash.game");
  EXPECT_FALSE(Device::AppVersion().empty());
}

}  // namespace
