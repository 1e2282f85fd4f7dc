// Device: what the game asks of the machine it runs on: network reachability, the app's
// version and identifier, the platform's name, the local clock, and the vibrator.
//
// DeviceService holds the answers for one runtime (tests set them); game code calls the
// static Device functions, which read the current runtime's service and fall back to the
// desktop defaults without one.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "platform/device/date_time.h"
#include "platform/scene/service.h"

namespace platform {

enum class Reachability {
  NotReachable,           // no network
  ViaCarrierDataNetwork,  // mobile data
  ViaLocalAreaNetwork,    // Wi-Fi or cable (the desktop when online)
};

class DeviceService : public Service {
 public:
  // offline: the --offline flag; the desktop then answers NotReachable.
  explicit DeviceService(bool offline = false)
      : reachability_(offline ? Reachability::NotReachable : Reachability::ViaLocalAreaNetwork) {}

  [[nodiscard]] Reachability GetReachability() const { return reachability_; }
  void SetReachability(Reachability reachability) { reachability_ = reachability; }

  // The local clock: the machine's, or the moment a test fixed.
  [[nodiscard]] DateTime Now() const { return fixedNow_ ? *fixedNow_ : DateTime::SystemNow(); }
  void SetNow(const DateTime& now) { fixedNow_ = now; }
  void UseSystemClock() { fixedNow_.reset(); }

  // The application identifier the device reports (tests set another to see a fresh store).
  [[nodiscard]] const std::string& AppIdentifier() const { return appIdentifier_; }
  void SetAppIdentifier(std::string identifier) { appIdentifier_ = std::move(identifier); }

  // How many times Vibrate was called, and the last duration (tests read them).
  [[nodiscard]] int VibrationCount() const { return vibrations_; }
  [[nodiscard]] long LastVibrationMs() const { return lastVibrationMs_; }
  void NoteVibration(long milliseconds) {
    ++vibrations_;
    lastVibrationMs_ = milliseconds;
  }

 private:
  Reachability reachability_;
  std::optional<DateTime> fixedNow_;
  std::string appIdentifier_ = "com.limbclash.game";
  int vibrations_ = 0;
  long lastVibrationMs_ = 0;
};

class Device {
 public:
  [[nodiscard]] static Reachability GetReachability();
  // "0.1.0": the build's version.
  [[nodiscard]] static std::string AppVersion();
  // "com.limbclash.game" (or what the runtime's DeviceService was told).
  [[nodiscard]] static std::string AppIdentifier();
  // "desktop".
  [[nodiscard]] static std::string PlatformName();
  [[nodiscard]] static DateTime Now();
  // The vibrator stand-in: logs "vibrate: 6 ms". milliseconds: usually 6.
  static void Vibrate(long milliseconds);
  [[nodiscard]] static DeviceService* Current();
};

}  // namespace platform
