// The targets run millions of inputs: the game's log lines are switched off inside them.
#pragma once

#include "platform/log.h"

namespace fuzz_support {

inline void QuietLog() {
  static const bool quiet = [] {
    platform::Log().set_level(spdlog::level::off);
    return true;
  }();
  (void)quiet;
}

}  // namespace fuzz_support
