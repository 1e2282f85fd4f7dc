// The gameplay scene for the sandbox tests: the whole game registered, a test floor under
// "map1" until the maps bring their own, a stand-in template (a plain static object) for
// every catalogue item nobody registered yet, the scene loaded in sandbox or campaign
// mode, and taps and clicks put in through the input service the way a player's are.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

#include "core/data_equids.h"
#include "core/game_data.h"
#include "app/game_setup.h"
#include "core/item_tags.h"
#include "core/layers.h"
#include "core/root_manager.h"
#include "platform/input/input.h"
#include "platform/physics/box_collider.h"
#include "platform/render/camera.h"
#include "platform/scene/runtime.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_list.h"
#include "sandbox/game_controller.h"
#include "sandbox/game_manager.h"
#include "sandbox/gameplay_scene.h"
#include "sandbox/limit_destroy.h"
#include "sandbox/panel_gameplay.h"
#include "sandbox/spawn_manager.h"
#include "sandbox/templates.h"
#include "sandbox/touch_lr.h"
#include "support/ground_floor.h"
#include "support/runtime_fixture.h"

namespace sandbox_test {

// Names of the stand-in item templates carry this mark, so a test can tell them apart.
inline constexpr const char* kStandInMark = "StandIn:";

class GameplayTest : public testing_support::RuntimeTest {
 protected:
  GameplayTest() {
    InstallEngine();
    game::RegisterGame(rt());
    RegisterStandIns();
  }

  // Loads the gameplay scene; `campaign` picks the mode on the switchboard first. The
  // player has done the first-play tutorial unless `tutorialDone` says otherwise.
  void LoadGameplay(bool campaign = false, bool tutorialDone = true) {
    game::RootManager* root = game::RootManager::Instance();
    if (!root) root = game::CreateRootManager(rt())->Get<game::RootManager>();
    root->isCampaigns = campaign;
    game::GameData::SetTutorial(tutorialDone ? 1 : 0);
    rt().LoadSceneNow(game::kGameplayScene);
    Step();  // wake and start
    manager = game::GameManager::Instance();
    controller = game::GameController::Instance();
    stage = game::SpawnManager::Instance();
    panel = rt().FindFirst<game::PanelGameplay>();
    for (game::TouchLR* half : rt().FindAll<game::TouchLR>()) (half->isLeft ? leftHalf : rightHalf) = half;
  }

  // Selects one item by its flag, as its button would (without the button's side steps).
  void Select(bool game::SelectionBlock::*flag, std::int32_t price = 0) {
    manager->ClearSelection();
    manager->*flag = true;
    manager->coinCurrent = price;
  }

  platform::Input& input() { return *rt().GetService<platform::Input>(); }
  platform::Vec2 ScreenOf(platform::Vec2 world) {
    const platform::Vec3 screen = platform::Camera::Main(rt())->WorldToScreen({world.x, world.y, 0});
    return {screen.x, screen.y};
  }
  // The centre of an interface element on screen.
  static platform::Vec2 ScreenOf(const platform::Object& element) {
    platform::Vec2 corners[4];
    element.Get<platform::RectTransform>()->ScreenCorners(corners);
    return (corners[0] + corners[2]) * 0.5f;
  }

  // A press at `at` (world units) held `seconds`, released at `releaseAt` (screen pixels;
  // the press point when not given). The press arrives in one frame and the release in the
  // frame that ends `seconds` of game time later.
  void TapScreen(platform::Vec2 press, float seconds, platform::Vec2 release) {
    input().PressMouse(0, press);
    Step();
    int whole = static_cast<int>(std::floor(seconds / kFrame + 1e-3f));
    float rest = seconds - static_cast<float>(whole) * kFrame;
    if (rest < 1e-5f) rest = 0.0f;
    // Every frame but the last one passes with the button held.
    const int frames = whole + (rest > 0.0f ? 1 : 0);
    for (int i = 0; i < frames - 1; ++i) rt().Frame(kFrame);
    input().MoveMouse(release);
    input().ReleaseMouse(0, release);
    rt().Frame(rest > 0.0f ? rest : kFrame);
  }
  void Tap(platform::Vec2 at, float seconds = 0.1f) { TapScreen(ScreenOf(at), seconds, ScreenOf(at)); }
  // A click on an interface button: press and release over it, a frame apart.
  void Click(const platform::Object& button) {
    const platform::Vec2 at = ScreenOf(button);
    input().PressMouse(0, at);
    Step();
    input().ReleaseMouse(0, at);
    Step();
  }
  // A shown interface element by name (hidden ones are not found: the test stops).
  platform::Object& ButtonNamed(const std::string& name) {
    platform::Object* found = rt().FindByName(name);
    if (!found) throw std::runtime_error("no shown element named " + name);
    return *found;
  }

  // Drags the page under `button` along until the button shows whole inside it.
  void DragIntoView(const platform::Object& button) {
    auto* scroll = button.Parent()->Parent()->Get<platform::ScrollList>();
    ASSERT_NE(scroll, nullptr);
    platform::Vec2 view[4];
    scroll->Owner().Get<platform::RectTransform>()->ScreenCorners(view);
    const float left = std::min(view[0].x, view[2].x), right = std::max(view[0].x, view[2].x);
    const float y = (view[0].y + view[2].y) * 0.5f;
    const float centre = (left + right) * 0.5f;
    for (int drag = 0; drag < 20; ++drag) {
      platform::Vec2 own[4];
      button.Get<platform::RectTransform>()->ScreenCorners(own);
      const float ownLeft = std::min(own[0].x, own[2].x), ownRight = std::max(own[0].x, own[2].x);
      if (ownLeft >= left - 0.5f && ownRight <= right + 0.5f) return;
      // Drag the content by at most a half view at a time, toward the button.
      const float want = centre - (ownLeft + ownRight) * 0.5f;
      const float step = std::clamp(want, -(right - left) * 0.45f, (right - left) * 0.45f);
      const platform::Vec2 from{centre - step * 0.5f, y};
      const platform::Vec2 to{centre + step * 0.5f, y};
      input().PressMouse(0, from);
      Step();
      for (int i = 1; i <= 4; ++i) {
        input().MoveMouse(from + (to - from) * (static_cast<float>(i) / 4.0f));
        Step();
      }
      input().ReleaseMouse(0, to);
      Step();
    }
    FAIL() << "the page never showed " << button.Name();
  }

  // Live roster entries of a side.
  int LiveOnRoster(game::Side side) const {
    int live = 0;
    for (const auto& entry : controller->Roster(side)) live += entry ? 1 : 0;
    return live;
  }

  // A win banner is up: the battle is over.
  [[nodiscard]] bool WinShown() const {
    return controller->panelGreenWin->ActiveSelf() || controller->panelRedWin->ActiveSelf();
  }
  // The battle's outcome by its banner: 1 a green win, 0 a red one, -1 none (yet).
  [[nodiscard]] int BannerResult() const {
    if (controller->panelGreenWin->ActiveSelf()) return 1;
    return controller->panelRedWin->ActiveSelf() ? 0 : -1;
  }

  // Plays one battle a seed (seed n is n x 7919) and marks each by what `play` returns: W a
  // green win, L a red one, - nobody in time.
  static std::string PlaySeeds(int seeds, const std::function<int(std::uint64_t)>& play) {
    std::string marks;
    for (int seed = 1; seed <= seeds; ++seed) {
      SCOPED_TRACE(seed);
      const int result = play(static_cast<std::uint64_t>(seed) * 7919u);
      marks += result == 1 ? 'W' : result == 0 ? 'L' : '-';
    }
    return marks;
  }

  // A wide kill zone below the floor, solid, as the maps carry it.
  platform::Object* MakeKillZone(float top = -6.0f) {
    platform::Object* zone = rt().CreateObject("KillZone");
    zone->SetTag(game::kTagKillZone);
    zone->GetTransform().SetPosition2D({0.0f, top - 5.0f});
    zone->Add<platform::BoxCollider>(platform::Vec2(300.0f, 10.0f));
    zone->Add<game::LimitDestroy>();
    return zone;
  }

  game::GameManager* manager = nullptr;
  game::GameController* controller = nullptr;
  game::SpawnManager* stage = nullptr;
  game::PanelGameplay* panel = nullptr;
  game::TouchLR* leftHalf = nullptr;
  game::TouchLR* rightHalf = nullptr;

 private:
  void RegisterStandIns() {
    if (!rt().HasTemplate("map1")) {
      // The floor's top at y = 0, wide enough for both sides.
      rt().RegisterTemplate("map1", [](platform::Runtime& r, const platform::Spawn&) {
        platform::Object* map = r.CreateObject("TestMap");
        testing_support::MakeGroundFloor(r, 100.0f, map);
        return map;
      });
    }
    for (const auto& field : game::Equids::Fields()) {
      const std::string name(field.name);
      if (rt().HasTemplate(name)) continue;
      rt().RegisterTemplate(name, [name](platform::Runtime& r, const platform::Spawn&) {
        return r.CreateObject(kStandInMark + name);
      });
    }
  }
};

}  // namespace sandbox_test
