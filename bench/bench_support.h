// Small helpers shared by the benchmark programs: run the registered Google benchmarks,
// and time a few calls directly for the headline figures printed last.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

namespace bench_support {

// Runs every registered Google benchmark with the program's flags.
inline void RunRegisteredBenchmarks(int& argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}

// Average microseconds of one call of `f` over `runs` calls.
template <class F>
double MicrosecondsPer(int runs, F&& f) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < runs; ++i) f();
  const auto end = std::chrono::steady_clock::now();
  return std::chrono::duration<double, std::micro>(end - start).count() / runs;
}

// Wall time of a run of frames and of its slowest frame, for the realtime figures.
class FrameClock {
 public:
  // Runs one frame (`f`) and notes its wall time.
  template <class F>
  void Time(F&& f) {
    const auto start = std::chrono::steady_clock::now();
    f();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    total_ += seconds;
    if (seconds > worst_) worst_ = seconds;
  }
  [[nodiscard]] double TotalSeconds() const { return total_; }       // wall seconds of every timed frame
  [[nodiscard]] double WorstFrameSeconds() const { return worst_; }  // the slowest one, wall seconds

 private:
  double total_ = 0;
  double worst_ = 0;
};

}  // namespace bench_support
