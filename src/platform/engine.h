// The engine services every run needs, added in one place so the executable, the tests
// and the benchmarks start the same engine.
#pragma once

namespace platform {

class Runtime;
class SdlBackend;

struct EngineOptions {
  bool openSoundDevice = false;  // false for headless runs and tests: silent, same state
  bool offline = false;          // network reachability reads "not reachable"
};

// Adds input, interface, rendering, audio, stored settings (read from runtime.DataDir()),
// device services, the local-notifications stand-in (its list beside the stored settings)
// and physics to `runtime`, in that order, and connects input to the
// camera for pointer delivery. Call once, after SetDataDir.
void InstallEngineServices(Runtime& runtime, const EngineOptions& options);

// Hands the window's events to the input service.
void ConnectBackend(Runtime& runtime, SdlBackend& backend);

// Frees what the services hold on the window renderer; call before the backend goes.
void ReleaseWindowResources(Runtime& runtime);

}  // namespace platform
