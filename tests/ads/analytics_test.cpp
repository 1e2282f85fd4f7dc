// The analytics facade: events go out at once, before the dependency check answers too; an
// unavailable answer writes one line and one error line and switches nothing on; the float
// event widens its value; the level end is the SDK's level-up event.
#include <gtest/gtest.h>
#include <gmock/gmock.h>
#include <spdlog/sinks/ringbuffer_sink.h>

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

#include "ads_fixture.h"
#include "platform/log.h"

namespace {

using ads_test::AdsTest;
using platform::AnalyticsSdk;
using platform::DependencyStatus;

// The check's answer is delayed so that an event can be logged between its start and its answer.
// The single step starts the check, and the later six steps carry it past the answer.
TEST_F(AdsTest, AnEventAtTheFirstFrameGoesOutBeforeTheCheckAnswers) {
  analytics().SetDependencyAnswer(DependencyStatus::Available, 5);
  facade = rt().CreateObject("HandleAnalytics")->Add<game::HandleAnalytics>();
  Step();  // the first frame: the check starts
  EXPECT_EQ(analytics().ChecksStarted(), 1);
  facade->LogEventWithString("select_item_character");
  ASSERT_EQ(analytics().Events().size(), 1u);
  EXPECT_EQ(analytics().Events()[0].name, "select_item_character");
  EXPECT_TRUE(analytics().Events()[0].parameters.empty());
  // Collection is still off although the event is already recorded, which shows that logging does
  // not wait for the check.
  EXPECT_FALSE(analytics().CollectionEnabled());
  Step(6);
  EXPECT_EQ(facade->dependencyStatus, DependencyStatus::Available);
  EXPECT_TRUE(analytics().CollectionEnabled());
  EXPECT_EQ(analytics().UserProperties().at(AnalyticsSdk::kUserPropertySignUpMethod),
            game::AdsSettings().userProperty);
}

TEST_F(AdsTest, AnUnavailableCheckWritesOneLineAndOneErrorAndSwitchesNothingOn) {
  // The ring buffer keeps the last 64 messages, ample for the few frames stepped here. It joins
  // the shared logger only for those frames.
  auto sink = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(64);
  platform::Log().sinks().push_back(sink);
  analytics().SetDependencyAnswer(DependencyStatus::UnavailableMissing, 1);
  facade = rt().CreateObject("HandleAnalytics")->Add<game::HandleAnalytics>();
  Step(3);
  // Takes off the sink pushed above, which must still be the last one, so later tests do not log
  // into it. The test's own pointer keeps the captured messages readable.
  platform::Log().sinks().pop_back();
  int lines = 0, errors = 0;
  for (const auto& message : sink->last_raw()) {
    // The payload is a view with a length and need not end in a null, so the string is built from
    // both.
    const std::string text(message.payload.data(), message.payload.size());
    if (text == "analytics: dependencies unavailable (missing)") ++lines;
    // Errors are counted by level, whatever their text, so an unexpected extra error fails the
    // count as well as the text comparison.
    if (message.level == spdlog::level::err) {
      ++errors;
      EXPECT_EQ(text, "analytics: cannot start, dependencies unavailable (missing)");
    }
  }
  EXPECT_EQ(lines, 1);
  EXPECT_EQ(errors, 1);
  EXPECT_EQ(facade->dependencyStatus, DependencyStatus::UnavailableMissing);
  EXPECT_FALSE(analytics().CollectionEnabled());
  EXPECT_TRUE(analytics().UserProperties().empty());
  // The unavailable answer leaves collection off but does not block the facade, so the event still
  // reaches the SDK.
  facade->LogEventWithString("still_goes_out");
  EXPECT_EQ(analytics().CountEvents("still_goes_out"), 1);
}

TEST_F(AdsTest, TheFloatEventWidensItsValueAndTheLevelEventsCarryTheLevel) {
  facade = rt().CreateObject("HandleAnalytics")->Add<game::HandleAnalytics>();
  facade->LogEventWithFloat("score", "points", 0.1f);
  facade->LogLevelStart(2);
  facade->LogLevelEnd(3);
  const auto& events = analytics().Events();
  // Stops the test before the fixed indexes below could run past the end; index 0 is the float
  // event, 1 the level start and 2 the level end.
  ASSERT_EQ(events.size(), 3u);
  const double widened = std::get<double>(events[0].parameters.at(0).value);
  // 0.1f widens to about 0.100000001490116, not to the double 0.1. Exact comparison is therefore
  // right here, and the second check would catch a value rounded back to 0.1.
  EXPECT_EQ(widened, static_cast<double>(0.1f));
  EXPECT_NE(widened, 0.1);
  struct Case {
    std::size_t index;
    const char* name;
    std::int64_t level;
  };
  for (const Case c : {Case{1, AnalyticsSdk::kEventLevelStart, 2}, Case{2, AnalyticsSdk::kEventLevelUp, 3}}) {
    EXPECT_EQ(events[c.index].name, c.name);
    ASSERT_EQ(events[c.index].parameters.size(), 1u);
    EXPECT_EQ(events[c.index].parameters[0].name, AnalyticsSdk::kParameterLevel);
    // std::get throws unless the variant holds this very type, so the line also checks that the
    // level is sent as a 64-bit integer.
    EXPECT_EQ(std::get<std::int64_t>(events[c.index].parameters[0].value), c.level);
  }
}

// Both an event without parameters and one carrying a level are tried, since each must keep the
// SDK's failure from its caller.
TEST_F(AdsTest, AFailingAnalyticsSdkNeverReachesTheCaller) {
  facade = rt().CreateObject("HandleAnalytics")->Add<game::HandleAnalytics>();
  analytics().SetFailing(true);
  EXPECT_NO_THROW(facade->LogEventWithString("any"));
  EXPECT_NO_THROW(facade->LogLevelEnd(1));
}

}  // namespace
