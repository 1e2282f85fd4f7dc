// LIMBCLASH_ASSERT: a check of a programming fault, a wrong call that no player input or
// data file can cause (Runtime::Current() with no runtime, an empty Ref dereferenced).
//
// In a debug build a failed check writes one line to standard error, "assertion failed: MESSAGE
// (CONDITION at FILE:LINE)", and stops the program, so the fault shows where it is made. In
// a release build the check compiles to nothing and the code carries on as it always has:
// where it has a soft fallback, that one.
#pragma once

namespace platform::detail {

// Logs the failed check and aborts.
[[noreturn]] void AssertFailed(const char* condition, const char* message, const char* file, int line);

}  // namespace platform::detail

#ifdef NDEBUG
#define LIMBCLASH_ASSERT(condition, message) static_cast<void>(sizeof(static_cast<bool>(condition)))
#else
#define LIMBCLASH_ASSERT(condition, message) \
  (static_cast<bool>(condition) ? static_cast<void>(0)  \
                                : ::platform::detail::AssertFailed(#condition, message, __FILE__, __LINE__))
#endif
