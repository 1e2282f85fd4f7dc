// The stored settings file: any bytes as prefs.json. Beyond not crashing, a text that loads
// must save and load back to the same values.
#include <cstdint>
#include <string_view>

#include "fuzz_quiet.h"
#include "fuzz_round_trip.h"
#include "platform/prefs/prefs_store.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz_support::QuietLog();
  using platform::PrefsStore;
  fuzz_support::ExpectSavedTextLoadsBackEqual(
      std::string_view(reinterpret_cast<const char*>(data), size),
      [](std::string_view text, std::string* why) { return PrefsStore::ParseValues(text, why); },
      [](const PrefsStore::Values& values) { return PrefsStore::WriteValues(values); });
  return 0;
}
