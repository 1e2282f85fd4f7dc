// Vibration: the vibrator service, reached through the platform's bridge to the device.
// The game vibrates only through AudioManager::Vib (6 ms). On the desktop the device is the
// platform's stand-in (platform::Device::Vibrate logs "vibrate: N ms" and counts it).
//
// Each call names the service method and passes its arguments, as the bridge wants; the
// bridge logs the call, and a call that carries a duration reaches the device vibrator.
#pragma once

#include <string>
#include <vector>

namespace game {

class Vibration {
 public:
  Vibration() = delete;

  // One pulse of `milliseconds` (usually 6) through the service's "vibrate".
  static void Vibrate(long milliseconds);
  // The service's zero-argument "vibrate" (the device's own default buzz; logged only on
  // the desktop stand-in).
  static void Vibrate();
  // The service's pattern "vibrate": `pattern` alternates off and on times in ms, starting
  // with off; `repeat` is the index to loop from, -1 for once. The stand-in plays the on
  // times of one pass as a single pulse of their total.
  static void Vibrate(const std::vector<long>& pattern, int repeat);
  // The service's "cancel": stops any vibration (logged only on the stand-in).
  static void CallVibratorService();
  // Sets up the bridge when it has not been, then answers true.
  [[nodiscard]] static bool IsVibrationSupported();

 private:
  // The bridge's handles, filled once on first use.
  struct Bridge {
    std::string playerClass;      // the engine's player class
    std::string currentActivity;  // the running activity
    std::string vibrator;         // the vibrator service object
  };
  static Bridge& Setup();
  static bool IsPlatformSupported() { return true; }
  // Sends `method` with its arguments (as text, for the log) to the vibrator service.
  static void Call(const std::string& method, const std::string& arguments);
};

}  // namespace game
