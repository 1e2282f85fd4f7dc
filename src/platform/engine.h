// The engine services every run needs, added in one place so the executable, the tests
// and the benchmarks start the same engine.
#pragma once

#include "platform/sdk/ads_mode.h"

namespace platform {

class Runtime;
class SdlBackend;

struct EngineOptions {
  bool openSoundDevice = false;  // false for headless runs and tests: silent, same state
  bool offline = false;          // network reachability reads "not reachable"
  AdsMode ads = AdsMode::NoFill; // how the simulated ad network answers (--ads); tests see no ad unless they ask
};

// Adds input, interface, rendering, audio, stored settings (read from runtime.DataDir()),
// device services, the local-notifications stand-in (its list beside the stored settings),
// physics and the ad, analytics and attribution stand-ins to `runtime`, in that order, and
// connects input to the camera for pointer delivery. Call once, after SetDataDir.
void InstallEngineServices(Runtime& runtime, const EngineOptions& options);

// Hands the window's events to the input service. In a window a player closes the ad card.
void ConnectBackend(Runtime& runtime, SdlBackend& backend);

// Frees what the services hold on the window renderer; call before the backend goes.
void ReleaseWindowResources(Runtime& runtime);

}  // namespace platform
