// Frame rendering: 500 sprites (about 30 fighters' parts and items), turned and mirrored,
// drawn with the SDL software renderer into an offscreen 1280x720 surface on one core.
// Headline: render-ms-per-frame (goal: under 8).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>

#include "platform/render/camera.h"
#include "platform/render/draw_context.h"
#include "platform/render/gpu_textures.h"
#include "platform/render/render_service.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/runtime.h"
#include "bench_support.h"

namespace {

constexpr int kSprites = 500;
constexpr int kWidth = 1280;
constexpr int kHeight = 720;

double g_msPerFrame[2] = {0.0, 0.0};  // upright, turned

// state.range(0): 1 turns every sprite to its own angle each frame (fighters mid-fight),
// 0 keeps them upright (SDL's software renderer then copies rectangles, much faster).
void BM_Render500Sprites(benchmark::State& state) {
  const bool turned = state.range(0) != 0;
  platform::Runtime runtime;
  runtime.SetScreenSize(kWidth, kHeight);
  platform::RenderService& render = platform::RenderService::Of(runtime);
  platform::Object* cam = runtime.CreateObject("Camera");
  cam->GetTransform().SetPosition({0, 0, -10});
  cam->Add<platform::Camera>()->orthographicSize = 5.0f;
  auto card = render.LoadSprite("sprites/test_card.xpm");
  std::vector<platform::Object*> parts;
  for (int i = 0; i < kSprites; ++i) {
    platform::Object* part = runtime.CreateObject("Part");
    part->GetTransform().SetPosition({-8.0f + static_cast<float>(i % 25) * 0.66f, -4.0f + static_cast<float>(i / 25) * 0.4f, 0});
    part->GetTransform().SetLocalScale({i % 3 == 0 ? -3.0f : 3.0f, 3.0f, 1});  // ~0.5 units, ~35 px
    auto* renderer = part->Add<platform::SpriteRenderer>(card);
    renderer->sortingOrder = i % 7;
    parts.push_back(part);
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  auto textures = std::make_unique<platform::GpuTextures>(sdl);
  platform::DrawContext context{sdl, kWidth, kHeight, textures.get()};

  int frame = 0;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    for (std::size_t i = 0; i < parts.size(); ++i) {
      parts[i]->GetTransform().SetLocalEuler({0, 0, !turned ? 0.0f : static_cast<float>((frame * 3 + static_cast<int>(i) * 17) % 360)});
    }
    render.Draw(context);
    SDL_RenderPresent(sdl);
    ++frame;
  }
  const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const double ms = frame > 0 ? seconds * 1000.0 / frame : 0.0;
  g_msPerFrame[turned ? 1 : 0] = ms;
  state.counters["ms_per_frame"] = ms;

  textures.reset();
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(surface);
}
BENCHMARK(BM_Render500Sprites)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
  bench_support::RunRegisteredBenchmarks(argc, argv);
  std::printf("render-upright-ms-per-frame: %.3f\n", g_msPerFrame[0]);
  std::printf("render-ms-per-frame: %.3f\n", g_msPerFrame[1]);
  return 0;
}
