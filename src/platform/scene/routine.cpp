/*
 * Steps a coroutine frame once per call and turns an escaped exception into a critical log line
 * followed by termination.
 */
#include "platform/scene/routine.h"

#include <exception>

#include "platform/log.h"

namespace platform {

Routine Routine::promise_type::get_return_object() { return Routine(Handle::from_promise(*this)); }

void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Log().critical("routine threw: {}", e.what());
  } catch (...) {
    Log().critical("routine threw an unknown exception");
  }
  std::terminate();
}

RoutineRequest Routine::Frame::Step() {
  if (Done()) return {RoutineRequest::Kind::Done, 0.0f};
  // Set around the resume so that StartRoutine and RunRoutines never resume a frame already
  // running.
  running = true;
  handle.resume();
  running = false;
  if (handle.done()) return {RoutineRequest::Kind::Done, 0.0f};
  return handle.promise().request;
}

}  // namespace platform
