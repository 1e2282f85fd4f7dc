#include "platform/check.h"

#include <cstdio>
#include <cstdlib>

#include "platform/log.h"

namespace platform::detail {

void AssertFailed(const char* condition, const char* message, const char* file, int line) {
  // Standard error, not the log's standard output: the line must survive the abort and
  // reach whoever watches the crash (a terminal, a test's death check).
  Log().flush();
  std::fprintf(stderr, "[critical] assertion failed: %s (%s at %s:%d)\n", message, condition, file, line);
  std::fflush(stderr);
  std::abort();
}

}  // namespace platform::detail
