// The recorded notification plan: any bytes as scheduled_notifications.json. Beyond not
// crashing, a list that loads must save and load back to the same list.
#include <cstdint>
#include <string_view>

#include "fuzz_quiet.h"
#include "fuzz_round_trip.h"
#include "platform/sdk/notification_sdk.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz_support::QuietLog();
  using platform::NotificationService;
  fuzz_support::ExpectSavedTextLoadsBackEqual(
      std::string_view(reinterpret_cast<const char*>(data), size),
      [](std::string_view text, std::string* why) { return NotificationService::ParseList(text, why); },
      [](const auto& pending) { return NotificationService::WriteList(pending); });
  return 0;
}
