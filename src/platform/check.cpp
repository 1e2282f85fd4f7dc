#include "platform/check.h"

#include <cstdlib>

#include "platform/log.h"

namespace platform::detail {

void AssertFailed(const char* condition, const char* message, const char* file, int line) {
  Log().critical("assertion failed: {} ({} at {}:{})", message, condition, file, line);
  Log().flush();
  std::abort();
}

}  // namespace platform::detail
