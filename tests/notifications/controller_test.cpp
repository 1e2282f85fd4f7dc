// The controller's own steps: a delay in seconds becomes whole milliseconds (halves away
// from zero, after the float it travels as), every request carries the game's fixed
// presentation, and the test notification follows the whole plan of its launch.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/root_manager.h"
#include "plan_fixture.h"

namespace {

using game::NotificationController;
using game::NotificationLook;
using notifications_test::PlanTest;
using platform::DateTime;
using platform::NotificationCall;

// Expected values are literals, so the test doesn't repeat the conversion's own arithmetic.
struct DelayCase {
  float seconds;
  std::int64_t ms;
};

TEST(NotificationDelay, SecondsBecomeTheNearestWholeMillisecond) {
  // 0.0625 s is exactly 62.5 ms, a true half, so 63 and -63 show rounding away from zero on both
  // sides. The large cases show the float's own spacing: 86400.3f is stored as 86400.296875,
  // giving 86400296.875 ms and so 86400297, while 1728000.1f is stored as 1728000.125.
  const DelayCase cases[] = {
      {0.0625f, 63},  {-0.0625f, -63},  {0.0004f, 0},         {0.0f, 0},
      {-1.5f, -1500}, {1.5f, 1500},     {86400.3f, 86'400'297}, {1'728'000.1f, 1'728'000'125},
  };
  for (const DelayCase& c : cases) {
    const std::optional<std::int64_t> ms = NotificationController::DelayMilliseconds(c.seconds);
    ASSERT_TRUE(ms.has_value()) << c.seconds;
    EXPECT_EQ(*ms, c.ms) << c.seconds;
  }
  // 1e15 seconds would be 1e18 ms, which still fits 64 bits, so the range expected here is
  // narrower than that of the result type.
  for (float beyond : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                       -std::numeric_limits<float>::infinity(), 1e15f, -1e15f}) {
    EXPECT_FALSE(NotificationController::DelayMilliseconds(beyond).has_value()) << beyond;
  }
}

class ControllerTest : public PlanTest {};

TEST_F(ControllerTest, ScheduleCustomFillsTheElevenValues) {
  Launch(DateTime(2027, 1, 10, 12, 0));
  // The launch has already journalled its own plan; without clearing it, the single request below
  // would not be entry 0.
  Stand().ClearJournal();
  // The message comes before the title in this call; the distinct letters catch a swap.
  controller->ScheduleCustom(3, 1.5f, "M", "T");
  ASSERT_EQ(Stand().Journal().size(), 1u);
  const platform::NotificationRequest& r = Stand().Journal()[0].request;
  EXPECT_EQ(r.id, 3);
  EXPECT_EQ(r.delayMs, 1500);
  EXPECT_EQ(r.title, "T");
  EXPECT_EQ(r.message, "M");
  EXPECT_EQ(r.ticker, NotificationLook::kTicker);
  EXPECT_TRUE(r.sound);
  EXPECT_TRUE(r.vibration);
  EXPECT_TRUE(r.light);
  EXPECT_EQ(r.smallIcon, platform::SmallIcon::Bell);
  EXPECT_EQ(r.smallIconColor, (platform::Color{1.0f, 1.0f, 1.0f, 1.0f}));
  EXPECT_EQ(r.largeIcon, NotificationLook::kLargeIcon);
}

TEST_F(ControllerTest, ADelayThatIsNotANumberSchedulesNothingAndTheNextOneGoesOn) {
  Launch(DateTime(2027, 1, 10, 12, 0));
  Stand().ClearJournal();
  controller->ScheduleCustom(4, std::numeric_limits<float>::quiet_NaN(), "M", "T");
  // Finite, but 1e21 ms is beyond 64 bits, so it is refused just like the NaN.
  controller->ScheduleCustom(5, 1e18f, "M", "T");
  EXPECT_TRUE(Stand().Journal().empty());
  controller->ScheduleCustom(6, 2.0f, "M", "T");
  ASSERT_EQ(Stand().Journal().size(), 1u);
  EXPECT_EQ(Stand().Journal()[0].id, 6);
}

TEST_F(ControllerTest, CancelsGoStraightToTheService) {
  Launch(DateTime(2027, 1, 10, 12, 0));
  Stand().ClearJournal();
  controller->Cancel_ID(77);  // never scheduled: still one call
  controller->CancelAll();
  // The repeat is deliberate: a second cancel-all is passed on too, not merged with the first.
  controller->CancelAll();
  ASSERT_EQ(Stand().Journal().size(), 3u);
  EXPECT_EQ(Stand().Journal()[0].kind, NotificationCall::Kind::Cancel);
  EXPECT_EQ(Stand().Journal()[0].id, 77);
  EXPECT_EQ(Stand().Journal()[1].kind, NotificationCall::Kind::CancelAll);
  EXPECT_EQ(Stand().Journal()[2].kind, NotificationCall::Kind::CancelAll);
}

TEST_F(ControllerTest, TheTestNotificationFollowsEveryCallOfThePlan) {
  struct Case {
    bool root;
    bool switchOn;
  };
  for (const Case c : {Case{false, false}, Case{true, false}, Case{true, true}}) {
    SCOPED_TRACE(testing::Message() << "switchboard " << c.root << ", switch " << c.switchOn);
    // Every case launches at the same moment, and a second launch on a stored first day plans
    // nothing, so the store is emptied to make each one a first launch.
    Store().DeleteAll();
    platform::Object* root = nullptr;
    if (c.root) {
      root = game::CreateRootManager(rt());
      root->Get<game::RootManager>()->isTestNotifile = c.switchOn;
    }
    // The switchboard and its switch are in place before the controller wakes. Launch runs no
    // frames here, so this copy holds the plan's calls alone.
    const std::vector<NotificationCall> wake = Launch(DateTime(2027, 1, 10, 12, 0));
    ASSERT_GT(wake.size(), 30u) << "the first launch plans";
    Step();  // the controller's first frame
    const std::vector<NotificationCall>& calls = Stand().Journal();
    // Controllers of earlier cases are not destroyed by Launch, so the exact count also shows that
    // they add nothing.
    ASSERT_EQ(calls.size(), wake.size() + (c.switchOn ? 1 : 0));
    if (c.switchOn) {
      EXPECT_EQ(calls.back().kind, NotificationCall::Kind::Schedule);
      EXPECT_EQ(calls.back().request.id, 1);
      EXPECT_EQ(calls.back().request.delayMs, 5000);
      EXPECT_EQ(calls.back().request.title, NotificationLook::kTestTitle);
      EXPECT_EQ(calls.back().request.message, NotificationLook::kTestMessage);
    }
    // Removed so that the next case doesn't start with two switchboards.
    if (root) rt().Destroy(root);
    Step();
  }
}

}  // namespace
