// Scene runtime overhead: 10,000 objects, each with a repeating timed call and a step
// routine, run through the headless loop. Prints frames per second of the whole loop.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

#include "platform/backend/headless_backend.h"
#include "platform/scene/runtime.h"
#include "bench_support.h"

namespace {

constexpr int kObjects = 10000;
constexpr float kCallPeriod = 0.1f;  // each object's repeating timed call, seconds
constexpr float kRoutineWait = 0.05f;  // each object's routine step, seconds

class Ticker : public platform::Component {
 public:
  void Start() override {
    InvokeRepeating(&Ticker::Tick, kCallPeriod, kCallPeriod);
    StartRoutine(Walk());
  }
  void Update() override { ++updates; }
  void Tick() { ++ticks; }
  platform::Routine Walk() {
    for (;;) {
      ++steps;
      co_await platform::Wait(kRoutineWait);
    }
  }
  long long updates = 0;
  long long ticks = 0;
  long long steps = 0;
};

void BuildScene(platform::Runtime& runtime) {
  runtime.RegisterScene("bench", [](platform::Runtime& r) {
    for (int i = 0; i < kObjects; ++i) r.CreateObject("ticker")->Add<Ticker>();
  });
  runtime.LoadSceneNow("bench");
}

void BM_RuntimeFrame(benchmark::State& state) {
  platform::Runtime runtime;
  BuildScene(runtime);
  for (auto _ : state) runtime.Frame(1.0f / 60.0f);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RuntimeFrame)->Unit(benchmark::kMillisecond);

// The headline figure: frames of the headless main loop per wall second over a few seconds.
double MeasureFramesPerSecond(double wallSeconds) {
  platform::Runtime runtime;
  BuildScene(runtime);
  platform::HeadlessBackend backend;
  platform::RunMainLoop(runtime, backend, 60);  // warm up: everything started
  long long frames = 0;
  const auto begin = std::chrono::steady_clock::now();
  double elapsed = 0.0;
  while (elapsed < wallSeconds) {
    frames += platform::RunMainLoop(runtime, backend, 30);
    elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  }
  const auto* sample = runtime.FindFirst<Ticker>();
  std::printf("objects: %d\nframes: %lld\nticks of the first object: %lld\nroutine steps of the first object: %lld\n",
              kObjects, frames, sample->ticks, sample->steps);
  return static_cast<double>(frames) / elapsed;
}

}  // namespace

int main(int argc, char** argv) {
  bench_support::RunRegisteredBenchmarks(argc, argv);
  const double fps = MeasureFramesPerSecond(3.0);
  std::printf("runtime-frames-per-s: %.0f\n", fps);
  return 0;
}
