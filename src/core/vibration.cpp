/*
 * Turns each vibration request into one logged service call, then into a device pulse where a
 * duration is known; the handle strings feed only that log.
 */
#include "core/vibration.h"

#include "platform/device/device.h"
#include "platform/log.h"

namespace game {

Vibration::Bridge& Vibration::Setup() {
  // Filled on first use and kept for the life of the app.
  static Bridge bridge = [] {
    Bridge b;
    // Each handle extends the one before it, so these three lines must keep their order.
    b.playerClass = platform::Device::PlatformName() + ".player";
    b.currentActivity = b.playerClass + ".currentActivity";
    b.vibrator = b.currentActivity + ".getSystemService(vibrator)";
    return b;
  }();
  return bridge;
}

void Vibration::Call(const std::string& method, const std::string& arguments) {
  platform::Log().debug("{}.{}({})", Setup().vibrator, method, arguments);
}

void Vibration::Vibrate(long milliseconds) {
  if (!IsPlatformSupported()) return;
  Call("vibrate", std::to_string(milliseconds));
  platform::Device::Vibrate(milliseconds);
}

void Vibration::Vibrate() {
  if (!IsPlatformSupported()) return;
  Call("vibrate", "");
}

void Vibration::Vibrate(const std::vector<long>& pattern, int repeat) {
  if (!IsPlatformSupported()) return;
  std::string arguments = "[";
  long onTotal = 0;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (i > 0) arguments += ", ";
    arguments += std::to_string(pattern[i]);
    // A pattern of {0, 6, 100, 6} adds entries 1 and 3, giving 12 ms.
    if (i % 2 == 1 && pattern[i] > 0) onTotal += pattern[i];  // odd entries are on times
  }
  arguments += "], " + std::to_string(repeat);
  Call("vibrate", arguments);
  // An empty or all-off pattern is logged but sends no pulse, and repeat reaches only the log.
  if (onTotal > 0) platform::Device::Vibrate(onTotal);
}

void Vibration::CallVibratorService() {
  if (!IsPlatformSupported()) return;
  Call("cancel", "");
}

bool Vibration::IsVibrationSupported() {
  Setup();
  return true;
}

}  // namespace game
