// Costs of the sandbox play's bookkeeping: one item button press (the whole procedure with
// marker and name pop-up, then the frame that clears the old ones), and a battle start that
// fires 200 start subscribers per side.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

#include "platform/scene/object.h"
#include "platform/scene/runtime.h"
#include "sandbox/game_controller.h"
#include "sandbox/game_manager.h"
#include "sandbox/panel_gameplay.h"
#include "bench_support.h"

using namespace platform;

namespace {

constexpr int kSubscribersPerSide = 200;  // a crowded battle: fighters, weapons, machines

// The runtime is the first member, so it outlives the raw pointers below, which refer to objects
// created in it.
struct Scene {
  Runtime runtime;
  game::GameManager* manager = nullptr;
  game::GameController* controller = nullptr;
  Object* button = nullptr;
  Scene() {
    // Template names must match the TemplateRef names assigned below. Both build bare objects, so
    // a press pays for spawning them but not for any sprite or text.
    runtime.RegisterTemplate("Marker", [](Runtime& r, const Spawn&) { return r.CreateObject("Marker"); });
    runtime.RegisterTemplate("Popup", [](Runtime& r, const Spawn&) { return r.CreateObject("Popup"); });
    Object* managers = runtime.CreateObject("Managers");
    manager = managers->Add<game::GameManager>();
    controller = managers->Add<game::GameController>();
    manager->panelGame = runtime.CreateObject("Panel")->Add<game::PanelGameplay>();
    manager->pos = runtime.CreateObject("Anchor");
    manager->selectOn = game::TemplateRef("Marker");
    manager->textItem = game::TemplateRef("Popup");
    button = runtime.CreateObject("Button");
    // Run one frame before any timing, to keep the scene's first frame out of the press figure.
    runtime.Frame(1.0f / 60.0f);
  }
};


}  // namespace

int main(int argc, char** argv) {
  bench_support::RunRegisteredBenchmarks(argc, argv);

  Scene scene;
  int row = 0;
  const auto rows = game::ItemRows();
  // Presses walk through the item rows and wrap at the end, so the figure averages over different
  // items. The modulo needs at least one row.
  const double press = bench_support::MicrosecondsPer(2000, [&] {
    scene.manager->PressItem(rows[static_cast<std::size_t>(row++) % rows.size()].id, scene.button);
    scene.runtime.Frame(1.0f / 60.0f);
  });

  int heard = 0;
  const double battle = bench_support::MicrosecondsPer(200, [&] {
    // Each pass puts back the state a battle start depends on: one unit a side, no battle button
    // and, at the end, isBattle false.
    scene.controller->value_Left = scene.controller->value_Right = 1;
    scene.controller->btn_Battle = nullptr;
    // Adding and clearing the 400 subscribers is inside the timed work. Without the Clear calls,
    // subscribers left from earlier passes could fire again and inflate later ones.
    for (int i = 0; i < kSubscribersPerSide; ++i) {
      scene.manager->m_StartAction_L.Add([&] { ++heard; });
      scene.manager->m_StartAction_R.Add([&] { ++heard; });
    }
    scene.manager->Btn_Battle();
    scene.manager->m_StartAction_L.Clear();
    scene.manager->m_StartAction_R.Clear();
    scene.manager->isBattle = false;
  });
  benchmark::DoNotOptimize(heard);

  std::printf("item_press_with_frame_us: %.2f\n", press);
  // The 400 in this label is plain text, twice kSubscribersPerSide, and has to be edited along
  // with it.
  std::printf("battle_start_400_subscribers_us: %.2f\n", battle);
  return 0;
}
