/*
 * Answers from the current runtime's DeviceService when there is one and from fixed desktop
 * defaults or the system clock otherwise, so these calls also work before a runtime exists.
 */
#include "platform/device/device.h"

#include "platform/log.h"
#include "platform/scene/runtime.h"

namespace platform {

DeviceService* Device::Current() {
  return Runtime::HasCurrent() ? Runtime::Current().GetService<DeviceService>() : nullptr;
}

Reachability Device::GetReachability() {
  const DeviceService* d = Current();
  return d ? d->GetReachability() : Reachability::ViaLocalAreaNetwork;
}

std::string Device::AppVersion() { return LIMBCLASH_VERSION; }
std::string Device::AppIdentifier() {
  const DeviceService* d = Current();
  return d ? d->AppIdentifier() : "com.limbclash.game";
}
std::string Device::PlatformName() { return "desktop"; }

DateTime Device::Now() {
  const DeviceService* d = Current();
  return d ? d->Now() : DateTime::SystemNow();
}

// The log line is written even without a service; only the count needs one.
void Device::Vibrate(long milliseconds) {
  Log().info("vibrate: {} ms", milliseconds);
  if (DeviceService* d = Current()) d->NoteVibration(milliseconds);
}

}  // namespace platform
