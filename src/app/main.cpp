// limbclash: the executable. Reads the flags, picks a backend, opens the first scene and
// runs the main loop.
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>

#include "app/game_setup.h"
#include "platform/asset_dir.h"
#include "platform/backend/headless_backend.h"
#include "platform/backend/sdl_backend.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/render/render_test_scene.h"
#include "platform/scene/runtime.h"
#include "platform/ui/rect_log.h"

namespace {

// $XDG_DATA_HOME/limbclash, else ~/.local/share/limbclash.
std::string DefaultDataDir() {
  // A variable that is set but empty counts as unset; otherwise an empty XDG_DATA_HOME would give
  // "/limbclash", a folder at the file system's root.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/limbclash";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/limbclash";
  // With neither variable the folder is relative, so its place depends on the working directory.
  return "limbclash-data";
}

}  // namespace

// Exit codes: 0 after a normal run, 2 for missing assets, an unknown scene or a malformed size, 3
// when the window cannot be created; a parse error returns CLI11's own code.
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
  std::string size = "1280x720";
  bool fullscreen = false;
  std::string screenshot;
  app.add_option("--size", size, "Window size in pixels, WxH");
  app.add_flag("--fullscreen", fullscreen, "Fill the whole screen");
  app.add_option("--screenshot", screenshot, "Write frame N (--frames N, else the first) to this PNG, then exit");
  app.add_flag("--offline", offline, "Report the network as not reachable");
  std::string assets;
  app.add_option("--assets", assets, "Folder of the game's sprites/ and data/ (default: the installed or source folder)");
  std::string ads = "fill";
  app.add_option("--ads", ads, "How the simulated ad network answers: fill, no-fill or off")
      ->check(CLI::IsMember({"fill", "no-fill", "off"}));
  bool logRects = false;
  app.add_flag("--log-rects", logRects, "Log the window rectangle of every shown button as it changes (for window tests)");
  // The macro returns from main on a parse error and also for --help, so nothing below runs in
  // those cases.
  CLI11_PARSE(app, argc, argv);

  // Before anything loads: without its pictures and catalogues the game is not worth starting.
  const platform::AssetDirSearch found = platform::FindAssetDir(assets, platform::ExecutableDir(argv[0]));
  if (found.dir.empty()) {
    platform::Log().error("{}", found.failure);
    return 2;
  }
  platform::SetAssetDir(found.dir);

  // The clock counts whole seconds, so two starts within the same second get the same seed. The
  // log line below gives the value to pass to --seed to start the generator the same way again.
  if (seed == 0) seed = static_cast<unsigned long long>(std::time(nullptr));
  platform::Random::Seed(seed);
  platform::Log().info("seed: {}", seed);
  platform::Log().info("assets: {}", found.dir.string());

  // Declared before the backend, so on every return path it is destroyed after it; the window
  // backend is created with a reference to this runtime.
  platform::Runtime runtime;
  runtime.SetDataDir(dataDir.empty() ? DefaultDataDir() : dataDir);
  std::error_code ec;
  // The error_code overload reports a failure instead of throwing, and the run goes on without the
  // folder after a warning.
  std::filesystem::create_directories(runtime.DataDir(), ec);
  if (ec) platform::Log().warn("cannot create data folder {}: {}", runtime.DataDir(), ec.message());

  platform::EngineOptions engine;
  engine.openSoundDevice = !headless;
  engine.offline = offline;
  // The parser already limits the word to the three listed; Fill covers one that ParseAdsMode does
  // not take.
  if (!platform::ParseAdsMode(ads, engine.ads)) engine.ads = platform::AdsMode::Fill;
  platform::InstallEngineServices(runtime, engine);
  platform::RegisterRenderTestScene(runtime);
  game::RegisterGame(runtime);
  // Asked only after both registration calls, so --scene can name the render test scene as well as
  // the game's own.
  if (!runtime.HasScene(scene)) {
    platform::Log().error("unknown scene: {}", scene);
    return 2;
  }

  std::unique_ptr<platform::Backend> backend;
  if (headless) {
    if (!screenshot.empty()) platform::Log().warn("headless runs draw nothing; no screenshot");
    backend = std::make_unique<platform::HeadlessBackend>();
  } else {
    // The size is parsed only on this branch, so a malformed --size does not stop a headless run.
    const auto windowSize = platform::SdlBackend::ParseSize(size);
    if (!windowSize) {
      platform::Log().error("--size wants WxH, e.g. 1280x720, not {}", size);
      return 2;
    }
    platform::SdlBackend::Options options;
    options.width = windowSize->first;
    options.height = windowSize->second;
    options.fullscreen = fullscreen;
    options.screenshotPath = screenshot;
    // With --frames 120 the picture is of frame 120, two seconds in at the fixed step set below;
    // the default of 0 becomes frame 1.
    options.screenshotFrame = frames > 0 ? frames : 1;
    if (!screenshot.empty()) options.fixedFrameSeconds = 1.0f / 60.0f;  // the same frame every run
    auto window = platform::SdlBackend::Create(runtime, options);
    if (!window) return 3;
    platform::ConnectBackend(runtime, *window);
    if (logRects) runtime.AddService<platform::RectLog>(runtime);
    // Ownership moves to the base pointer and window is empty from here on, so the calls that use
    // *window must stand above.
    backend = std::move(window);
  }
  // Loaded only now, when services, registrations and the window connection are all in place.
  runtime.LoadSceneNow(scene);
  platform::RunMainLoop(runtime, *backend, frames);
  // Window resources are released while the backend still exists; the backend goes next, and the
  // runtime last, when main returns.
  platform::ReleaseWindowResources(runtime);
  backend.reset();
  return 0;
}
