/*
 * Carries notifications from the launch plan to the device's service. Waking runs the plan, which
 * cancels the old notifications and sends each new entry through ScheduleCustom; there the delay
 * becomes whole milliseconds and the shared look is filled in. The plan's random numbers pass
 * through Roll, and its progress is stored under the two keys built here.
 */
#include "notifications/notification_controller.h"

#include <cctype>
#include <cmath>

#include "core/root_manager.h"
#include "platform/device/device.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"

namespace game {

namespace {

// The service's longest delay either way: the largest whole count of its 100-ns ticks in
// milliseconds (9,223,372,036,854,775,807 / 10,000).
constexpr double kLongestDelayMs = 922'337'203'685'477.0;

// The cast to unsigned char matters: std::toupper is undefined for a negative char other than EOF.
std::string UpperCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

NotificationController::NotificationController()
    : draw([](int minInclusive, int maxExclusive) { return platform::Random::Range(minInclusive, maxExclusive); }) {}

void NotificationController::Wake() { Push_Notification(); }

// Comes after Wake, so the plan's CancelAll cannot remove the test notification.
void NotificationController::Start() {
  // Read at this moment only: switching it later changes nothing until the next start.
  const RootManager* root = RootManager::Instance();
  if (!root || !root->isTestNotifile) return;
  ScheduleCustom(NotificationLook::kTestId, NotificationLook::kTestDelay, NotificationLook::kTestMessage,
                 NotificationLook::kTestTitle);
}

std::optional<std::int64_t> NotificationController::DelayMilliseconds(float delay) {
  const double seconds = delay;  // widened first, so the float's own value is what rounds
  if (std::isnan(seconds)) return std::nullopt;
  // Adding half a unit away from zero before truncating rounds to nearest: 0.0625 s gives 62.5,
  // then 63.0, so 63; -0.0625 s gives -63.
  const double ms = std::trunc(seconds * 1000.0 + (seconds < 0.0 ? -0.5 : 0.5));
  // Infinity fails this test too. Within the limit a double holds whole numbers exactly, so the
  // cast below neither overflows nor loses anything.
  if (!(std::fabs(ms) <= kLongestDelayMs)) return std::nullopt;
  return static_cast<std::int64_t>(ms);
}

void NotificationController::ScheduleCustom(std::int32_t id, float delay, const std::string& message,
                                            const std::string& title) {
  // Converted before a request exists, so a refused delay never reaches the service. A negative
  // delay within range does pass.
  const std::optional<std::int64_t> delayMs = DelayMilliseconds(delay);
  if (!delayMs) {
    platform::Log().warn("notification #{} '{}' not scheduled: its delay of {} s is {}", id, title, delay,
                         std::isnan(delay) ? "not a number" : "out of range");
    return;
  }
  platform::NotificationRequest request;
  request.id = id;
  request.delayMs = *delayMs;
  request.title = title;
  request.message = message;
  request.ticker = NotificationLook::kTicker;
  request.sound = NotificationLook::kSound;
  request.vibration = NotificationLook::kVibration;
  request.light = NotificationLook::kLight;
  request.smallIcon = NotificationLook::kSmallIcon;
  request.smallIconColor = NotificationLook::kSmallIconColor;
  request.largeIcon = NotificationLook::kLargeIcon;
  (void)platform::LocalNotifications::Schedule(request);  // the id it gives back is ours
}

void NotificationController::CancelAll() { platform::LocalNotifications::CancelAll(); }

void NotificationController::Cancel_ID(std::int32_t id) { platform::LocalNotifications::Cancel(id); }

// The plan takes a missing pair of keys for a first launch, so changing the key text or the app
// identifier restarts it from day 0.
std::string NotificationController::DayKey() {
  return std::string(KEY_NOTIFICATION_DAY) + UpperCase(platform::Device::AppIdentifier());
}

std::string NotificationController::FirstDayKey() {
  return std::string(KEY_NOTIFICATION_DAY_FIRST) + UpperCase(platform::Device::AppIdentifier());
}

// Calling an empty std::function throws, hence the fallback when a test clears `draw`.
int NotificationController::Roll(int minInclusive, int maxExclusive) const {
  return draw ? draw(minInclusive, maxExclusive) : platform::Random::Range(minInclusive, maxExclusive);
}

platform::Object* CreateNotificationController(platform::Runtime& runtime) {
  platform::Object* holder = runtime.CreateObject("NotificationController");
  // The catalogue is set before the controller wakes and plans.
  runtime.RunBuilder([holder] {
    auto* controller = holder->Add<NotificationController>();
    // With this left null, Push_Notification only logs a warning and plans nothing.
    controller->notificationData = std::make_shared<const NotificationData>(NotificationData::Load());
  });
  return holder;
}

}  // namespace game
