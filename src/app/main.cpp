// limbclash: the executable. Reads the flags, picks a backend, opens the first scene and
// runs the main loop.
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>

#include "core/game_setup.h"
#include "platform/audio/audio_service.h"
#include "platform/backend/headless_backend.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/log.h"
#include "platform/prefs/prefs_store.h"
#include "platform/random.h"
#include "platform/scene/runtime.h"
#include "platform/ui/ui_service.h"

namespace {

// $XDG_DATA_HOME/limbclash, else ~/.local/share/limbclash.
std::string DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/limbclash";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/limbclash";
  return "limbclash-data";
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"limbclash: a 2D ragdoll battle sandbox"};
  bool headless = false;
  bool offline = false;
  long long frames = 0;
  unsigned long long seed = 0;
  std::string dataDir;
  std::string scene = game::kFirstScene;
  app.add_flag("--headless", headless, "Run without a window or sound");
  app.add_option("--frames", frames, "Run this many frames, then exit (0: until closed)")->check(CLI::NonNegativeNumber);
  app.add_option("--seed", seed, "Seed of the game's random generator (0: from the clock)");
  app.add_option("--data-dir", dataDir, "Folder for stored settings (default: $XDG_DATA_HOME/limbclash)");
  app.add_option("--scene", scene, "Scene to open first");
  app.add_flag("--offline", offline, "Report the network as not reachable");
  CLI11_PARSE(app, argc, argv);

  if (seed == 0) seed = static_cast<unsigned long long>(std::time(nullptr));
  platform::Random::Seed(seed);
  platform::Log().info("seed: {}", seed);

  platform::Runtime runtime;
  runtime.SetDataDir(dataDir.empty() ? DefaultDataDir() : dataDir);
  std::error_code ec;
  std::filesystem::create_directories(runtime.DataDir(), ec);
  if (ec) platform::Log().warn("cannot create data folder {}: {}", runtime.DataDir(), ec.message());

  // Engine services; Input first, so it latches before the interface reads it.
  runtime.AddService<platform::Input>(runtime);
  runtime.AddService<platform::UiService>(runtime);
  runtime.AddService<platform::AudioService>(!headless);
  runtime.AddService<platform::PrefsStore>(runtime.DataDir());
  runtime.AddService<platform::DeviceService>(offline);

  game::RegisterGame(runtime);
  if (!runtime.HasScene(scene)) {
    platform::Log().error("unknown scene: {}", scene);
    return 2;
  }

  std::unique_ptr<platform::Backend> backend = std::make_unique<platform::HeadlessBackend>();
  if (!headless) platform::Log().warn("no window backend yet; running headless");
  runtime.LoadSceneNow(scene);
  platform::RunMainLoop(runtime, *backend, frames);
  return 0;
}
