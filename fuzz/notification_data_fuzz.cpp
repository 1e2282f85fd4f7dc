// The notification catalogue: any bytes as notifications.json.
#include <cstdint>
#include <string_view>

#include "core/notification_data.h"
#include "fuzz_quiet.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz_support::QuietLog();
  const game::NotificationData asset =
      game::NotificationData::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz input");
  // The plan draws a message index and reads the title at it: every time kept has a message
  // and at least as many titles as messages.
  for (const auto& day : asset.list_NotificationDays) {
    for (const auto& time : day.list_Times) {
      if (time.list_StrInfor.empty() || time.list_Title.size() < time.list_StrInfor.size()) __builtin_trap();
    }
  }
  return 0;
}
