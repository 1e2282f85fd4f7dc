// A small gameplay scene for the sandbox tests: GameManager and GameController on one
// object, the gameplay panel with its pop-up anchor, the win panels, the hand, the reward
// pop-up, the Battle button and the count labels; the marker and name pop-up templates; a
// text catalogue where every item has its own price. Units report themselves gone the way
// fighters do, from their destroy step.
#pragma once

#include <cstdint>
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "sandbox/game_controller.h"
#include "sandbox/game_manager.h"
#include "sandbox/panel_gameplay.h"
#include "sandbox/text_name_obj.h"
#include "support/runtime_fixture.h"

namespace sandbox_test {

// A placed unit: counts itself on its side and reports itself gone when destroyed.
class TestUnit : public platform::Component {
 public:
  game::Side side = game::Side::Left;
  int reports = 0;
  void OnDestroy() override {
    ++reports;
    if (auto* controller = game::GameController::Instance()) controller->RemoveUnit(side, &Owner(), 1);
  }
};

class SandboxTest : public testing_support::RuntimeTest {
 protected:
  static constexpr const char* kMarker = "SelectMarker";
  static constexpr const char* kPopup = "NamePopup";

  SandboxTest() {
    rt().RegisterTemplate(kMarker, [](platform::Runtime& r, const platform::Spawn&) { return r.CreateObject(kMarker); });
    rt().RegisterTemplate(kPopup, [](platform::Runtime& r, const platform::Spawn&) {
      platform::Object* popup = r.CreateObject(kPopup);
      auto* label = popup->Add<platform::Text>();
      popup->Add<::game::TextNameObj>()->txtName = label;
      return popup;
    });

    platform::Object* managers = rt().CreateObject("Managers");
    manager = managers->Add<::game::GameManager>();
    controller = managers->Add<::game::GameController>();
    panel = rt().CreateObject("PanelGameplay")->Add<::game::PanelGameplay>();
    anchor = rt().CreateObject("PopupAnchor", &panel->Owner());
    anchor->GetTransform().SetPosition({3, 4, 0});

    manager->panelGame = panel;
    manager->pos = anchor;
    manager->selectOn = ::game::TemplateRef(kMarker);
    manager->textItem = ::game::TemplateRef(kPopup);
    // Every item gets its own name and price: the word and 100 plus its place in the record.
    std::int32_t price = 100;
    for (const auto& item : ::game::TextManager::Items()) {
      manager->dataText.text.*item.text = std::string(item.name);
      manager->dataText.text.*item.coin = price++;
    }

    controller->panelGreenWin = Hidden("PanelGreenWin");
    controller->panelRedWin = Hidden("PanelRedWin");
    controller->hand = Hidden("Hand");
    controller->panelReward = Hidden("PanelReward");
    controller->btn_Battle = rt().CreateObject("BtnBattle")->Add<platform::Button>();
    controller->txtNumberObj_Left = rt().CreateObject("CountLeft")->Add<platform::Text>();
    controller->txtNumberObj_Right = rt().CreateObject("CountRight")->Add<platform::Text>();
    Step();  // wake and start
  }

  platform::Object* Hidden(const char* name) {
    platform::Object* object = rt().CreateObject(name);
    object->SetActive(false);
    return object;
  }
  platform::Object* Button(const std::string& name) { return rt().CreateObject(name); }

  // A unit placed for `side` the way the tap placement registers it.
  TestUnit* PlaceUnit(::game::Side side) {
    platform::Object* body = rt().CreateObject(side == ::game::Side::Left ? "UnitL" : "UnitR");
    auto* unit = body->Add<TestUnit>();
    unit->side = side;
    controller->AddUnit(side, body, 1);
    return unit;
  }
  void PlaceUnits(int left, int right) {
    for (int i = 0; i < left; ++i) PlaceUnit(::game::Side::Left);
    for (int i = 0; i < right; ++i) PlaceUnit(::game::Side::Right);
  }

  // How many flags of the selection block are set.
  int SetFlags() const {
    int set = 0;
    for (const auto& flag : ::game::SelectionBlock::Flags()) set += (manager->*flag.member) ? 1 : 0;
    return set;
  }
  // Selection markers that still exist.
  int LiveMarkers() const {
    int live = 0;
    for (const auto& marker : manager->listLevelObject) live += marker ? 1 : 0;
    return live;
  }
  // Name pop-ups that still exist.
  int LivePopups() const {
    int live = 0;
    for (const auto& popup : panel->listLevelObject) live += popup ? 1 : 0;
    return live;
  }
  std::int32_t PriceOf(::game::ItemId id) const { return manager->dataText.text.*::game::RowOf(id).coin; }

  ::game::GameManager* manager = nullptr;
  ::game::GameController* controller = nullptr;
  ::game::PanelGameplay* panel = nullptr;
  platform::Object* anchor = nullptr;
};

}  // namespace sandbox_test
