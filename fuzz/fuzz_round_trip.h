// The check a target of a file the game also writes makes beyond "no crash": what loads must
// save and load back to the same thing. A failure prints the saved text and aborts, so the
// fuzzer keeps the input.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace fuzz_support {

// `parse(text, &why)` gives an optional value; `write(value)` gives its text.
template <class Parse, class Write>
void ExpectSavedTextLoadsBackEqual(std::string_view text, Parse parse, Write write) {
  const auto loaded = parse(text, nullptr);
  if (!loaded) return;
  const std::string saved = write(*loaded);
  std::string why;
  const auto again = parse(saved, &why);
  if (!again) {
    std::fprintf(stderr, "the saved text does not load back (%s):\n%s\n", why.c_str(), saved.c_str());
    std::abort();
  }
  if (!(*again == *loaded)) {
    std::fprintf(stderr, "the saved text loads back changed:\n%s\n", saved.c_str());
    std::abort();
  }
}

}  // namespace fuzz_support
