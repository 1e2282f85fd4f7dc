// The stored settings file: any bytes as prefs.json. Beyond not crashing, a text that loads
// must save and load back to the same values.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "fuzz_quiet.h"
#include "platform/prefs/prefs_store.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz_support::QuietLog();
  using platform::PrefsStore;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto values = PrefsStore::ParseValues(text);
  if (!values) return 0;
  const std::string saved = PrefsStore::WriteValues(*values);
  std::string why;
  const auto again = PrefsStore::ParseValues(saved, &why);
  if (!again) {
    std::fprintf(stderr, "saved values do not load back (%s):\n%s\n", why.c_str(), saved.c_str());
    std::abort();
  }
  if (*again != *values) {
    std::fprintf(stderr, "saved values load back changed:\n%s\n", saved.c_str());
    std::abort();
  }
  return 0;
}
