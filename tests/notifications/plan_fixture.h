// The notification plan's tests: a headless runtime with the engine (stored settings and
// the notification stand-in in the test's own data folder), the device clock fixed, and a
// launch that puts a controller on a fresh object with a chosen catalogue and draw, as the
// splash scene does, and reads back what the stand-in was asked.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/notification_data.h"
#include "notifications/notification_controller.h"
#include "platform/device/device.h"
#include "platform/prefs/prefs_store.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"
#include "platform/sdk/notification_sdk.h"
#include "support/runtime_fixture.h"

namespace notifications_test {

using platform::DateTime;
using platform::NotificationCall;

// One scheduled notification as the stand-in saw it: the id and the moment it is due.
struct Planned {
  std::int32_t id = 0;
  DateTime due;
  friend bool operator==(const Planned&, const Planned&) = default;
};

inline std::ostream& operator<<(std::ostream& out, const Planned& p) {
  return out << "#" << p.id << " " << p.due.ToIso();
}

// A day of `slots` entries at these hours, one text each unless `texts` says more.
inline game::NotificationDay Day(std::int32_t id, std::vector<std::int32_t> hours, int texts = 1) {
  game::NotificationDay day;
  day.id = id;
  for (std::int32_t hour : hours) {
    game::NotificationTime time;
    time.timePush = hour;
    for (int i = 0; i < texts; ++i) {
      time.list_Title.push_back("title " + std::to_string(id) + "." + std::to_string(i));
      time.list_StrInfor.push_back("message " + std::to_string(id) + "." + std::to_string(i));
    }
    day.list_Times.push_back(std::move(time));
  }
  return day;
}

class PlanTest : public testing_support::RuntimeTest {
 protected:
  PlanTest() { InstallEngine(); }

  // The lowest number of every range: g = 1, every minute :00, every text the first.
  static int LowestDraw(int minInclusive, int) { return minInclusive; }

  // One launch at `now`: a controller on a new object wakes and plans; the stand-in's
  // calls of that launch are returned. `frames` frames run after it (its first frame too).
  std::vector<NotificationCall> Launch(const DateTime& now, game::NotificationController::DrawFunction draw = LowestDraw,
                                       int frames = 0) {
    rt().GetService<platform::DeviceService>()->SetNow(now);
    Stand().ClearJournal();
    platform::Object* holder = rt().CreateObject("NotificationController");
    rt().RunBuilder([&] {
      controller = holder->Add<game::NotificationController>();
      controller->notificationData = catalogue;
      controller->draw = std::move(draw);
    });
    Step(frames);
    return Stand().Journal();
  }

  // The scheduled ones of a launch's calls, with their due moments from `now`.
  static std::vector<Planned> Scheduled(const std::vector<NotificationCall>& calls, const DateTime& now) {
    std::vector<Planned> out;
    for (const NotificationCall& call : calls) {
      if (call.kind != NotificationCall::Kind::Schedule) continue;
      out.push_back({call.id, now.AddSeconds(call.request.delayMs / 1000)});
    }
    return out;
  }

  platform::NotificationService& Stand() { return *rt().GetService<platform::NotificationService>(); }
  platform::PrefsStore& Store() { return *rt().GetService<platform::PrefsStore>(); }
  [[nodiscard]] int Counter() { return Store().GetInt(game::NotificationController::DayKey(), -1); }

  std::shared_ptr<const game::NotificationData> catalogue =
      std::make_shared<const game::NotificationData>(game::NotificationData::Load());
  game::NotificationController* controller = nullptr;
};

}  // namespace notifications_test
