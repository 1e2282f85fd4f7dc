// Fighters: 30 standing fighters of all eight templates on a floor, headless, 10 simulated
// seconds at 60 frames a second (set-up, balancing, clips, physics); and one wound paint of a
// Ragdoll torso plus its texture upload to an SDL software renderer. Headlines, last:
// fighters-realtime-x (simulated seconds per wall second) and wound-paint-us (per hit).
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "app/game_setup.h"
#include "core/layers.h"
#include "fighter/blance.h"
#include "fighter/character_controller.h"
#include "fighter/templates.h"
#include "platform/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/random.h"
#include "platform/render/gpu_textures.h"
#include "platform/scene/runtime.h"
#include "bench_game.h"

namespace {

constexpr int kFighters = 30;
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kSimulatedSeconds = 10.0f;
constexpr int kRuns = 3;            // best of, the machine is shared
// Timed paint-and-upload rounds in one run; the total is divided by this number, so a single slow
// round weighs little.
constexpr int kPaints = 2000;

// The four kinds, each as a left and a right template. The modulo in StandingRealtimeFactor has to
// match this length of eight.
const char* const kTemplates[] = {"Ragdoll_Xanh_L", "Ragdoll_Do_R", "Android_Xanh_L", "Android_Do_R",
                                  "Bambo_Xanh_L",   "Bambo_Do_R",   "Bone_Xanh_L",    "Bone_Do_R"};

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

std::unique_ptr<platform::Runtime> MakeRuntime(const std::filesystem::path& dataDir) {
  return bench_support::MakeGameOnAFloor(dataDir);
}

// Builds a fresh runtime on each call, so no fighter carries over from an earlier run. Ten
// simulated seconds played in half a wall second give a factor of 20.
double StandingRealtimeFactor(const std::filesystem::path& dataDir) {
  auto runtime = MakeRuntime(dataDir);
  for (int i = 0; i < kFighters; ++i) {
    // One row, 6 units apart, from x = -90 to x = 84, well inside the floor's -200 to 200. With 30
    // fighters the first six templates stand four times and the last two three times.
    runtime->Instantiate(kTemplates[i % 8], {-90.0f + 6.0f * static_cast<float>(i), 0.02f, 0});
  }
  // Started after the spawning, so Instantiate is left out while the work of the very first frame
  // counts.
  const auto start = std::chrono::steady_clock::now();
  const int frames = static_cast<int>(kSimulatedSeconds / kFrame);
  for (int f = 0; f < frames; ++f) runtime->Frame(kFrame);
  return kSimulatedSeconds / Seconds(start);
}

double WoundPaintMicros(const std::filesystem::path& dataDir) {
  auto runtime = MakeRuntime(dataDir);
  platform::Object* root = runtime->Instantiate("Ragdoll_Xanh_L", {0, 0.02f, 0});
  runtime->Frame(kFrame);
  game::Blance& torso = *root->Get<game::CharacterController>()->body[2]->Get<game::Blance>();
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  auto textures = std::make_unique<platform::GpuTextures>(sdl);
  // A first upload before the clock starts, so its one-time cost stays out of the average.
  textures->Get(*torso.texture);
  const auto start = std::chrono::steady_clock::now();
  for (int n = 0; n < kPaints; ++n) {
    // Set again in every round, so each paint starts from the same health whatever the previous
    // one did to it.
    torso.healthy = 1000.0f;  // inside the middle torso's wounded band (618, 1235]
    torso.Body2_Ragdoll(0);
    textures->Get(*torso.texture);
  }
  const double micros = Seconds(start) * 1e6 / kPaints;
  // The order matters: the textures go while their renderer still exists, then the renderer, and
  // last the surface it draws into.
  textures.reset();
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(surface);
  return micros;
}

}  // namespace

int main() {
  platform::Random::Seed(1);
  const bench_support::BenchDataDir folder("limbclash-bench-fighters");
  const std::filesystem::path& dataDir = folder.Path();
  // Starting values that any real run beats. The two figures are kept apart, so the best of each
  // may come from different runs.
  double realtime = 0.0;
  double paint = 1e30;
  for (int run = 0; run < kRuns; ++run) {
    realtime = std::max(realtime, StandingRealtimeFactor(dataDir));
    paint = std::min(paint, WoundPaintMicros(dataDir));
  }
  std::printf("fighters: %d\n", kFighters);
  std::printf("simulated-seconds: %.1f\n", kSimulatedSeconds);
  std::printf("fighters-realtime-x: %.1f\n", realtime);
  std::printf("wound-paint-us: %.2f\n", paint);
  return 0;
}
