// NotificationController: the local notifications of the game. It holds the notification
// catalogue, wraps the notification service in three operations (ScheduleCustom,
// CancelAll, Cancel_ID) and, when it wakes, plans the days ahead (Push_Notification; the
// plan itself is in notification_plan.cpp). At its first frame it adds one test
// notification while the switchboard's isTestNotifile is on (never in a player's build).
//
// It sits on its own object of the splash scene, not kept across scene loads, so it wakes
// once per start of the game and each start counts as one launch of the plan. Every
// notification shows the same way (NotificationLook); only id, delay, title and message vary.
//
// The plan draws its numbers through `draw`, by default the game's one random generator.
// As the plan takes them from that shared generator, a start from the splash uses a number
// of draws that depends on the clock (day 0 skipped at night, nothing drawn but the gap on
// a second start the same day): a test that wants the same battle from there fixes the clock.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/notification_data.h"
#include "platform/device/date_time.h"
#include "platform/scene/component.h"
#include "platform/sdk/notification_sdk.h"

namespace platform {
class Object;
class Runtime;
}  // namespace platform

namespace game {

// The presentation every notification of the game shares, and the test notification.
struct NotificationLook {
  static constexpr const char* kTicker = "The arena is calling!";          // status-bar text
  static constexpr bool kSound = true;                                      // sound, vibration
  static constexpr bool kVibration = true;                                  // and light: on
  static constexpr bool kLight = true;
  static constexpr platform::SmallIcon kSmallIcon = platform::SmallIcon::Bell;
  static constexpr platform::Color kSmallIconColor{1.0f, 1.0f, 1.0f, 1.0f};  // white
  static constexpr const char* kLargeIcon = "notification_large_fighters";  // large-icon image
  static constexpr std::int32_t kTestId = 1;
  static constexpr float kTestDelay = 5.0f;  // seconds after the first frame
  static constexpr const char* kTestTitle = "Test notification";
  static constexpr const char* kTestMessage = "Notifications reach this device. See you in the arena!";
};

class NotificationController : public platform::Component {
 public:
  // The catalogue the plan reads; none means the plan does nothing.
  std::shared_ptr<const NotificationData> notificationData;

  // Stored-setting key names of the plan; the plan adds the app identifier in upper case.
  static constexpr const char* KEY_NOTIFICATION_DAY = "KEY_NOTIFICATION_DAY_CONNECTED";
  static constexpr const char* KEY_NOTIFICATION_DAY_FIRST = "KEY_NOTIFICATION_DAY_FIRST_CONNECTED";

  // A whole number from minInclusive to maxExclusive - 1.
  using DrawFunction = std::function<int(int minInclusive, int maxExclusive)>;
  // The plan's random numbers (tests replace it); by default platform::Random::Range.
  DrawFunction draw;

  NotificationController();

  // The plan of this launch.
  void Wake() override;
  // The test notification, while the switchboard asks for it.
  void Start() override;

  // Schedules one notification `delay` seconds from now (message before title). A delay
  // that is not a number or beyond the service's range (about 29,000 years) logs one line
  // and schedules nothing.
  void ScheduleCustom(std::int32_t id, float delay, const std::string& message, const std::string& title);
  // Cancels every notification the game has scheduled.
  void CancelAll();
  // Cancels the notification scheduled under `id`.
  void Cancel_ID(std::int32_t id);

  // The day-by-day plan of this launch (notification_plan.cpp).
  void Push_Notification();

  // "KEY_NOTIFICATION_DAY_CONNECTEDCOM.LIMBCLASH.GAME" and its first-launch twin.
  [[nodiscard]] static std::string DayKey();
  [[nodiscard]] static std::string FirstDayKey();

  // The request's delay in whole milliseconds: the nearest, halves away from zero; nothing
  // for a delay that is not a number or outside the service's range.
  [[nodiscard]] static std::optional<std::int64_t> DelayMilliseconds(float delay);

 private:
  // A later launch after the first day: counter + 1, cancel all, the rest of the plan.
  void RePush_Notification(const platform::DateTime& now, int dayCount, int gap, int counter);
  // Schedules entry `time` under `id`, `delaySeconds` from now, with a drawn text.
  void ScheduleEntry(const NotificationTime& time, std::int64_t id, double delaySeconds);
  // One number through `draw` (the game's generator when none is set).
  [[nodiscard]] int Roll(int minInclusive, int maxExclusive) const;
  // The minute of a clock-hour entry: :00 six times in ten, else :30.
  [[nodiscard]] int DrawMinute();
  // The 15 repetitions of the last day, k = 0..14, on `firstDay` + k days after today.
  void RepeatLastDay(const platform::DateTime& now, std::int64_t firstDay, std::int64_t idBase);
  // Schedules every entry of `day` today at its hour plus `daysAhead` days, ids from `idBase`.
  void ScheduleDay(const platform::DateTime& now, const NotificationDay& day, std::int64_t daysAhead,
                   std::int64_t idBase);
  // False (logged) when the catalogue breaks the plan's rules.
  [[nodiscard]] bool CatalogueFitsThePlan() const;
};

// The splash scene's "NotificationController" object with the game's own catalogue.
platform::Object* CreateNotificationController(platform::Runtime& runtime);

}  // namespace game
