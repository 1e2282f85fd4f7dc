/*
 * Creates the shared stdout logger on the first call, through a static local, and returns that
 * same instance on later calls.
 */
#include "platform/log.h"

#include <spdlog/sinks/stdout_sinks.h>

namespace platform {

spdlog::logger& Log() {
  static std::shared_ptr<spdlog::logger> logger = [] {
    auto made = std::make_shared<spdlog::logger>("limbclash", std::make_shared<spdlog::sinks::stdout_sink_mt>());
    made->set_pattern("[%l] %v");
    made->flush_on(spdlog::level::info);
    return made;
  }();
  return *logger;
}

}  // namespace platform
