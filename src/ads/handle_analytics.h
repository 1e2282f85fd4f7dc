// HandleAnalytics: the analytics facade, kept across scene loads. Only the member the
// gameplay scene calls is here yet, and it does nothing; the analytics work fills it in.
#pragma once

#include <string_view>

#include "core/singleton.h"

namespace game {

class HandleAnalytics : public PersistentSingleton<HandleAnalytics> {
 public:
  // Logs one event with this name and no parameter.
  void LogEventWithString(std::string_view name) { (void)name; }
};

}  // namespace game
