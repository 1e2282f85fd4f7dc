// Costs of the app core's per-call paths: a player value read (composes its key, reads the
// store; never cached), a player value write (saves the store at once), and one pooled
// sound effect request on a busy pool (the scan the game pays for every click).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "core/audio_manager.h"
#include "core/game_data.h"
#include "platform/engine.h"
#include "platform/scene/runtime.h"
#include "bench_support.h"

namespace {

// A runtime with the engine services and its own data folder, for the life of the program.
struct Engine {
  Engine() {
    dir = std::filesystem::temp_directory_path() / "limbclash-bench-player-data";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    runtime.SetDataDir(dir.string());
    platform::InstallEngineServices(runtime, platform::EngineOptions{});
    game::CreateAudioManager(runtime);
    for (int i = 0; i < 20; ++i) game::GameData::SetSpareNumber1(i);  // a store with values in it
  }
  ~Engine() { std::filesystem::remove_all(dir); }
  std::filesystem::path dir;
  platform::Runtime runtime;
};

Engine& TheEngine() {
  static Engine engine;
  return engine;
}

void BM_ReadCoin(benchmark::State& state) {
  TheEngine();
  for (auto _ : state) benchmark::DoNotOptimize(game::GameData::Coin());
}
BENCHMARK(BM_ReadCoin);

void BM_WriteCoin(benchmark::State& state) {
  TheEngine();
  int coins = 0;
  for (auto _ : state) game::GameData::SetCoin(++coins);
}
BENCHMARK(BM_WriteCoin)->Unit(benchmark::kMicrosecond);

void BM_PlaySoundFxOnBusyPool(benchmark::State& state) {
  TheEngine();
  auto& audio = game::AudioManager::Instance();
  for (const auto& source : audio.listFxSound) source->PlayOneShot(audio.pressBattle);
  for (auto _ : state) audio.PlaySoundFX(audio.keyButton);
}
BENCHMARK(BM_PlaySoundFxOnBusyPool);


}  // namespace

int main(int argc, char** argv) {
  bench_support::RunRegisteredBenchmarks(argc, argv);

  TheEngine();
  const double read = bench_support::MicrosecondsPer(20000, [] { benchmark::DoNotOptimize(game::GameData::LevelCurrent()); });
  int coins = 0;
  const double write = bench_support::MicrosecondsPer(50, [&] { game::GameData::SetCoin(++coins); });
  std::printf("player_value_read_us: %.3f\n", read);
  std::printf("player_value_write_us: %.1f\n", write);
  return 0;
}
