/*
 * Forwards each call to the Clock of whichever Runtime is current at that moment, and keeps no
 * state of its own.
 */
#include "platform/time.h"

#include "platform/scene/runtime.h"

namespace platform {

float Time::DeltaTime() { return Runtime::Current().GetClock().deltaTime; }
float Time::FixedDeltaTime() { return Runtime::Current().GetClock().fixedDeltaTime; }
float Time::UnscaledDeltaTime() { return Runtime::Current().GetClock().unscaledDeltaTime; }
double Time::Now() { return Runtime::Current().GetClock().time; }
double Time::UnscaledNow() { return Runtime::Current().GetClock().unscaledTime; }
float Time::TimeScale() { return Runtime::Current().GetClock().timeScale; }
// A negative scale is stored as 0: -0.5 becomes 0, while 0.5 is kept.
void Time::SetTimeScale(float scale) { Runtime::Current().GetClock().timeScale = scale < 0.0f ? 0.0f : scale; }
std::int64_t Time::FrameCount() { return Runtime::Current().GetClock().frameCount; }

}  // namespace platform
