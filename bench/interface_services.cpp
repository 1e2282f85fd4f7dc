// Costs of the interface and device-side services the game pays every frame or at start-up:
// a pointer raycast over a page of buttons, making every sound at start-up, and one save
// of the stored settings.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/audio/audio_synth.h"
#include "platform/input/input.h"
#include "platform/prefs/prefs_store.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_service.h"
#include "bench_support.h"

using namespace platform;

namespace {

// The number is repeated by hand in the printed name raycast_120_buttons_us, so change both
// together.
constexpr int kButtons = 120;  // a long catalogue page: an image, a button and a label each

// A ready-made page for the raycasts. The runtime owns the service that `ui` points to, so the
// pointer is good only as long as the Page lives.
struct Page {
  Runtime runtime;
  UiService* ui = nullptr;
  Page() {
    runtime.SetScreenSize(1920, 1080);
    runtime.AddService<Input>(runtime);
    ui = &runtime.AddService<UiService>(runtime);
    Object* root = CreateUiObject(runtime, "Canvas", nullptr);
    root->Add<Canvas>();
    for (int i = 0; i < kButtons; ++i) {
      Object* b = CreateUiObject(runtime, "Item", root);
      auto* rect = b->Get<RectTransform>();
      rect->anchorMin = rect->anchorMax = {0, 0};
      // Twelve columns, 150 apart, and ten rows, 100 apart: item 0 sits at (80, 60), item 13 at
      // (230, 160) and item 119 at (1730, 960). With a size of 140 by 90, neighbours keep a gap of
      // 10.
      rect->anchoredPosition = {static_cast<float>(80 + (i % 12) * 150), static_cast<float>(60 + (i / 12) * 100)};
      rect->sizeDelta = {140, 90};
      b->Add<Image>();
      b->Add<Button>();
      b->Add<Text>()->SetText("item");
    }
    runtime.Frame(1.0f / 60.0f);
  }
};

void BM_RaycastPage(benchmark::State& state) {
  Page page;
  float x = 0;
  for (auto _ : state) {
    // Sweeps the pointer across the page in steps of 37, so the rays meet different columns: 37,
    // 74 and on to 1924, then back to 0.
    x = x > 1900 ? 0 : x + 37;
    benchmark::DoNotOptimize(page.ui->Raycast({x, 500}));
  }
}
BENCHMARK(BM_RaycastPage);

void BM_SynthesizeClips(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(SynthesizeGameClips());
}
BENCHMARK(BM_SynthesizeClips)->Unit(benchmark::kMillisecond);


}  // namespace

int main(int argc, char** argv) {
  // Goes first so that the headline figures measured below end up last in the output.
  bench_support::RunRegisteredBenchmarks(argc, argv);

  Page page;
  // Unlike the sweep above, this asks about one fixed point 2000 times and averages.
  const double raycast = bench_support::MicrosecondsPer(2000, [&] { benchmark::DoNotOptimize(page.ui->Raycast({960, 500})); });
  // The helper returns microseconds; the division by 1000 turns them into milliseconds, here and
  // for the save.
  const double synth = bench_support::MicrosecondsPer(5, [] { benchmark::DoNotOptimize(SynthesizeGameClips()); }) / 1000.0;
  const auto dir = std::filesystem::temp_directory_path() / "limbclash-bench-prefs";
  std::filesystem::create_directories(dir);
  PrefsStore store(dir);
  // Filled before the timing starts, so only Save itself is measured.
  for (int i = 0; i < 100; ++i) store.SetInt("key" + std::to_string(i), i);
  const double save = bench_support::MicrosecondsPer(20, [&] { store.Save(); }) / 1000.0;
  std::filesystem::remove_all(dir);

  std::printf("raycast_120_buttons_us: %.2f\n", raycast);
  std::printf("synthesize_all_clips_ms: %.2f\n", synth);
  std::printf("prefs_save_100_keys_ms: %.3f\n", save);
  return 0;
}
