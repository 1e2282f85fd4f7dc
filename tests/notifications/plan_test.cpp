// The day-by-day plan on the fixed clock: the first launch plans every day, a second one
// the same day changes nothing, a later one advances the counter and plans the rest from
// today; the last day repeats fifteen times; the draws come in their order; a broken
// catalogue or an unreadable stored date are met safely.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "plan_fixture.h"

namespace {

using game::NotificationController;
using game::NotificationData;
using notifications_test::Day;
using notifications_test::Planned;
using notifications_test::PlanTest;
using platform::DateTime;
using platform::NotificationCall;

// The repetitions of a last day with entries at `hours`: repetition k entry t has id
// `idBase` + k + t and falls `firstDay` + k days after `today` at its hour (minute :00).
std::vector<Planned> Repetitions(const DateTime& today, std::int32_t idBase, std::int64_t firstDay,
                                 const std::vector<int>& hours) {
  std::vector<Planned> out;
  for (int k = 0; k < 15; ++k) {
    for (std::size_t t = 0; t < hours.size(); ++t) {
      out.push_back({idBase + k + static_cast<std::int32_t>(t),
                     today.Date().AddDays(static_cast<double>(firstDay + k)).AddHours(hours[t])});
    }
  }
  return out;
}

std::vector<Planned> Join(std::vector<Planned> head, const std::vector<Planned>& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

std::vector<std::int32_t> Ids(const std::vector<Planned>& planned) {
  std::vector<std::int32_t> ids;
  for (const Planned& p : planned) ids.push_back(p.id);
  return ids;
}

// The lowest number of every range, counting the draws in `draws`.
game::NotificationController::DrawFunction CountingDraw(int& draws) {
  return [&draws](int minInclusive, int) {
    ++draws;
    return minInclusive;
  };
}

class PlanOfTheGame : public PlanTest {};

// The shipped catalogue: days 100 (hours 2 and 6 after the launch), 200 (09:00, 19:00) and
// 300 (12:00, 20:00), two entries each.
TEST_F(PlanOfTheGame, TheWorkedExample) {
  const DateTime noon(2027, 1, 10, 12, 0);
  const std::vector<NotificationCall> first = Launch(noon);
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first[0].kind, NotificationCall::Kind::CancelAll) << "the first launch cancels all before it plans";
  const std::vector<Planned> expected = Join(
      {
          {100, DateTime(2027, 1, 10, 14, 0)},
          {101, DateTime(2027, 1, 10, 18, 0)},
          {201, DateTime(2027, 1, 11, 9, 0)},
          {202, DateTime(2027, 1, 11, 19, 0)},
          {302, DateTime(2027, 1, 12, 12, 0)},
          {303, DateTime(2027, 1, 12, 20, 0)},
      },
      Repetitions(noon, 310, 9, {12, 20}));
  EXPECT_EQ(Scheduled(first, noon), expected);
  EXPECT_EQ(Counter(), 1);
  EXPECT_EQ(Store().GetString(NotificationController::FirstDayKey()), "2027-01-10T12:00:00");
  EXPECT_EQ(first[1].request.delayMs, 2 * 3600 * 1000) << "day 0: exactly its hours after the launch";

  const DateTime nextMorning(2027, 1, 11, 8, 0);
  const std::vector<NotificationCall> next = Launch(nextMorning);
  ASSERT_FALSE(next.empty());
  EXPECT_EQ(next[0].kind, NotificationCall::Kind::CancelAll);
  EXPECT_EQ(Counter(), 2);
  EXPECT_EQ(Scheduled(next, nextMorning),
            Join({{302, DateTime(2027, 1, 12, 12, 0)}, {303, DateTime(2027, 1, 12, 20, 0)}},
                 Repetitions(nextMorning, 306, 8, {12, 20})));
  EXPECT_EQ(Store().GetString(NotificationController::FirstDayKey()), "2027-01-10T12:00:00") << "never rewritten";
}

TEST_F(PlanOfTheGame, TheKeysAreTheConstantsAndTheAppIdentifierInUpperCase) {
  EXPECT_EQ(NotificationController::DayKey(), "KEY_NOTIFICATION_DAY_CONNECTEDCOM.LIMBCLASH.GAME");
  EXPECT_EQ(NotificationController::FirstDayKey(), "KEY_NOTIFICATION_DAY_FIRST_CONNECTEDCOM.LIMBCLASH.GAME");
  Launch(DateTime(2027, 1, 10, 12, 0));
  EXPECT_TRUE(Store().HasKey("KEY_NOTIFICATION_DAY_CONNECTEDCOM.LIMBCLASH.GAME"));
  EXPECT_TRUE(Store().HasKey("KEY_NOTIFICATION_DAY_FIRST_CONNECTEDCOM.LIMBCLASH.GAME"));
  // Saved at once: a fresh read of the folder has them.
  platform::PrefsStore reread(dataDir_.Path());
  EXPECT_EQ(reread.GetInt(NotificationController::DayKey()), 1);
}

// A first launch by the hour: day 0 only from 04:00 to 20:59; the skipped entries still
// count, so the repetitions keep their ids.
TEST_F(PlanOfTheGame, DayZeroOnlyByDay) {
  struct Case {
    int hour, minute;
    bool dayZero;
  };
  const Case cases[] = {{20, 59, true}, {21, 0, false}, {3, 59, false}, {4, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.hour << ":" << c.minute);
    Store().DeleteAll();
    const DateTime now(2027, 1, 10, c.hour, c.minute);
    const std::vector<Planned> planned = Scheduled(Launch(now), now);
    const std::vector<std::int32_t> ids = Ids(planned);
    const bool has100 = std::find(ids.begin(), ids.end(), 100) != ids.end();
    EXPECT_EQ(has100, c.dayZero);
    EXPECT_EQ(planned.size(), c.dayZero ? 36u : 34u);
    const std::vector<Planned> repeats(planned.end() - 30, planned.end());
    EXPECT_EQ(Ids(repeats), Ids(Repetitions(now, 310, 9, {12, 20})));
  }
}

// Later launches after a first one: whether they reschedule (counter + 1, cancel all, the
// rest of the plan) or change nothing at all.
TEST_F(PlanOfTheGame, LaterLaunches) {
  struct Case {
    const char* what;
    DateTime first, later;
    bool reschedules;
  };
  const Case cases[] = {
      {"the same day", DateTime(2027, 1, 10, 9, 0), DateTime(2027, 1, 10, 23, 59), false},
      {"a minute after midnight", DateTime(2027, 1, 10, 23, 0), DateTime(2027, 1, 11, 0, 1), true},
      {"a new month within 48 hours", DateTime(2027, 1, 31, 23, 0), DateTime(2027, 2, 1, 0, 30), true},
      {"the clock set back within the month", DateTime(2027, 3, 15, 10, 0), DateTime(2027, 3, 10, 10, 0), false},
      {"the clock set back to an earlier month, later day", DateTime(2027, 2, 28, 10, 0), DateTime(2027, 1, 30, 10, 0),
       true},
      {"48 hours on", DateTime(2027, 1, 10, 9, 0), DateTime(2027, 1, 12, 9, 0), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Store().DeleteAll();
    Launch(c.first);
    ASSERT_EQ(Counter(), 1);
    const std::vector<NotificationCall> calls = Launch(c.later);
    EXPECT_EQ(Counter(), c.reschedules ? 2 : 1);
    if (!c.reschedules) {
      EXPECT_TRUE(calls.empty()) << "no call at all, not even a cancel";
      continue;
    }
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls[0].kind, NotificationCall::Kind::CancelAll);
    // Counter 1: day 2 (ids 302, 303) tomorrow, then the repetitions from g + 7 days.
    const std::vector<Planned> planned = Scheduled(calls, c.later);
    EXPECT_EQ(planned,
              Join({{302, c.later.Date().AddDays(1).AddHours(12)}, {303, c.later.Date().AddDays(1).AddHours(20)}},
                   Repetitions(c.later, 306, 8, {12, 20})));
  }
}

TEST_F(PlanOfTheGame, TwoLaunchesOnALaterDayAdvanceTheCounterTwice) {
  Launch(DateTime(2027, 1, 10, 9, 0));
  Launch(DateTime(2027, 1, 12, 9, 0));
  const DateTime again(2027, 1, 12, 18, 0);
  const std::vector<NotificationCall> calls = Launch(again);
  EXPECT_EQ(Counter(), 3);
  // Counter 2 read: no regular day is left (day 2 is the counter's own), T = N.
  EXPECT_EQ(Scheduled(calls, again), Repetitions(again, 304, 7, {12, 20}));
}

TEST_F(PlanOfTheGame, ACounterAtTheDayCountPlansOnlyTheLastDay) {
  for (int counter : {3, 4, 40}) {
    SCOPED_TRACE(counter);
    Store().SetString(NotificationController::FirstDayKey(), "2027-01-01T09:00:00");
    Store().SetInt(NotificationController::DayKey(), counter);
    const DateTime now(2027, 2, 1, 10, 0);
    const std::vector<NotificationCall> calls = Launch(now, [](int minInclusive, int maxExclusive) {
      return minInclusive == 1 && maxExclusive == 3 ? 2 : minInclusive;  // g = 2
    });
    EXPECT_EQ(Counter(), counter + 1);
    EXPECT_EQ(Scheduled(calls, now), Repetitions(now, 300, 2, {12, 20})) << "ids L's id + k + t, at g + k days";
  }
}

TEST_F(PlanOfTheGame, TheCounterStopsAtTheLargestValue) {
  Store().SetString(NotificationController::FirstDayKey(), "2027-01-01T09:00:00");
  Store().SetInt(NotificationController::DayKey(), std::numeric_limits<int>::max());
  Launch(DateTime(2027, 2, 1, 10, 0));
  EXPECT_EQ(Counter(), std::numeric_limits<int>::max());
}

TEST_F(PlanOfTheGame, AFourDayCatalogueFromTheThirtiethOfJanuary) {
  catalogue = std::make_shared<const NotificationData>(
      NotificationData{{Day(100, {2}), Day(200, {9}), Day(300, {10}), Day(400, {18})}});
  const DateTime now(2027, 1, 30, 10, 0);
  const std::vector<Planned> planned = Scheduled(Launch(now), now);
  ASSERT_GE(planned.size(), 4u);
  EXPECT_EQ(planned[3], (Planned{403, DateTime(2027, 2, 2, 18, 0)})) << "day 3 on 2 February";
  // T = 4 days + 4 entries: the repetitions are 409 + k, from 9 days on (8 February).
  EXPECT_EQ(planned[4], (Planned{409, DateTime(2027, 2, 8, 18, 0)}));
}

// Every draw of a launch in its order: g, then per entry the minute (none for day 0 of a
// first launch), then the text index, with no index drawn for an entry of one text.
TEST_F(PlanOfTheGame, TheDrawsComeInTheirOrder) {
  NotificationData data{{Day(100, {2}, 2), Day(200, {9}, 1)}};
  game::NotificationDay& last = data.list_NotificationDays[1];
  last.list_Times.push_back(Day(200, {19}, 3).list_Times[0]);
  catalogue = std::make_shared<const NotificationData>(data);

  using Range = std::pair<int, int>;
  std::vector<Range> drawn;
  auto record = [&drawn](int minInclusive, int maxExclusive) {
    drawn.emplace_back(minInclusive, maxExclusive);
    return minInclusive;
  };
  const Range gap{1, 3}, minute{0, 10}, ofTwo{0, 2}, ofThree{0, 3};
  // Day 1 (the last day) after day 0, then its fifteen repetitions: one text, three texts.
  std::vector<Range> expected = {gap, ofTwo};
  for (int pass = 0; pass < 16; ++pass) expected.insert(expected.end(), {minute, minute, ofThree});
  Launch(DateTime(2027, 1, 10, 12, 0), record);
  EXPECT_EQ(drawn, expected);

  // A second launch the same day draws the gap and nothing else.
  drawn.clear();
  Launch(DateTime(2027, 1, 10, 13, 0), record);
  EXPECT_EQ(drawn, std::vector<Range>{gap});
}

TEST_F(PlanOfTheGame, TheDrawnMinuteAndTextLandInTheNotification) {
  catalogue = std::make_shared<const NotificationData>(NotificationData{{Day(100, {2}), Day(200, {9}, 3)}});
  // g = 1; r = 6 gives :30; the third text.
  auto draw = [](int minInclusive, int maxExclusive) {
    if (maxExclusive == 10) return 6;
    if (maxExclusive == 3 && minInclusive == 0) return 2;
    return minInclusive;
  };
  const DateTime now(2027, 1, 10, 12, 0);
  const std::vector<NotificationCall> calls = Launch(now, draw);
  const std::vector<Planned> planned = Scheduled(calls, now);
  ASSERT_GE(planned.size(), 2u);
  EXPECT_EQ(planned[1], (Planned{201, DateTime(2027, 1, 11, 9, 30)}));
  EXPECT_EQ(calls[2].request.title, "title 200.2");
  EXPECT_EQ(calls[2].request.message, "message 200.2");
}

// A catalogue that breaks the plan's rules changes nothing: nothing drawn, stored,
// cancelled or scheduled; the previous plan stays pending.
TEST_F(PlanOfTheGame, ABrokenCatalogueChangesNothing) {
  Launch(DateTime(2027, 1, 10, 12, 0));
  Step();
  const std::size_t pending = Stand().Pending().size();
  ASSERT_GT(pending, 0u);

  game::NotificationDay untitled = Day(200, {9});
  untitled.list_Times[0].list_Title.clear();
  const std::vector<std::pair<const char*, NotificationData>> broken = {
      {"no day", NotificationData{}},
      {"hour 24 on a later day", NotificationData{{Day(100, {2}), Day(200, {24})}}},
      {"hour -1 on the last day", NotificationData{{Day(100, {-1})}}},
      {"a text without a title", NotificationData{{Day(100, {2}), untitled}}},
      {"a later day's ids past the 32-bit range", NotificationData{{Day(100, {2}), Day(2'147'483'647, {9})}}},
      {"the repetitions' ids past the 32-bit range", NotificationData{{Day(2'147'483'630, {9, 10})}}},
  };
  for (const auto& [what, data] : broken) {
    SCOPED_TRACE(what);
    catalogue = std::make_shared<const NotificationData>(data);
    int draws = 0;
    const std::vector<NotificationCall> calls = Launch(DateTime(2027, 1, 20, 12, 0), CountingDraw(draws));
    EXPECT_EQ(draws, 0);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(Counter(), 1);
    EXPECT_EQ(Stand().Pending().size(), pending);
  }
  // The same catalogue with hours a day 0 may have (beyond 23, counted from the launch) plans.
  catalogue = std::make_shared<const NotificationData>(NotificationData{{Day(100, {30}), Day(200, {9})}});
  Store().DeleteAll();
  EXPECT_FALSE(Launch(DateTime(2027, 1, 20, 12, 0)).empty());
}

TEST_F(PlanOfTheGame, NoCatalogueNoPlan) {
  catalogue = nullptr;
  int draws = 0;
  const std::vector<NotificationCall> calls = Launch(DateTime(2027, 1, 10, 12, 0), CountingDraw(draws));
  EXPECT_EQ(draws, 0);
  EXPECT_TRUE(calls.empty());
  EXPECT_FALSE(Store().HasKey(NotificationController::DayKey()));
}

// A stored date written in some culture's own form (or damaged) no longer stops the plan
// for good: the launch reschedules from the stored counter and the date stays.
TEST_F(PlanOfTheGame, AnUnreadableStoredDateReschedules) {
  for (const char* stored : {"1/30/2027 10:00:00 AM", "30.01.2027 10:00:00", ""}) {
    SCOPED_TRACE(stored);
    Store().DeleteAll();
    Store().SetString(NotificationController::FirstDayKey(), stored);
    Store().SetInt(NotificationController::DayKey(), 1);
    const DateTime now(2027, 1, 30, 11, 0);
    const std::vector<NotificationCall> calls = Launch(now);
    EXPECT_EQ(Counter(), 2);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls[0].kind, NotificationCall::Kind::CancelAll);
    EXPECT_EQ(Scheduled(calls, now).size(), 32u);
    EXPECT_EQ(Store().GetString(NotificationController::FirstDayKey()), stored);
  }
}

}  // namespace
