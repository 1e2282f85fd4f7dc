// PanelGameplay: the gameplay panel. Here its pop-ups (the item name and the category
// title, one at a time, each destroyed 2 s after it shows or at once when the next one
// shows) and its Reset, Exit and Settings buttons. The pages, the catalogue toggle and the
// rest of the panel come with the panel work.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/template_ref.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"

namespace game {

class PanelGameplay : public platform::Component {
 public:
  // How long a pop-up stays, seconds.
  static constexpr float kPopupSeconds = 2.0f;

  TemplateRef textOption;                                        // the category title label
  platform::Ref<platform::Object> hand;                          // hand pointer, hidden by Reset and Exit
  platform::Ref<platform::Object> panelGreen;                    // Left win panel, hidden by Reset
  platform::Ref<platform::Object> panelRed;                      // Right win panel, hidden by Reset
  platform::Ref<platform::Object> panelSetting;                  // the settings pop-up
  std::vector<platform::Ref<platform::Object>> listLevelObject;  // pop-ups shown and not yet cleared

  // An item's name pop-up at `anchor`'s world position, parented to it; in campaign mode
  // it shows the price (coins) too.
  void Spawn_Topping(const TemplateRef& popup, platform::Object* anchor, std::string_view text, std::int32_t coin);
  // A category title pop-up one unit above `anchor`, parented to it.
  void Spawn_Main(const TemplateRef& popup, platform::Object* anchor, std::string_view text);
  // Destroys every pop-up still listed (gone ones are passed over) and empties the list.
  void RemoveToppingObjects();

  // Reset: interstitial, click sound; hand and win panels hidden; the battle over and the Battle button
  // shown; the Left, then the Right side removed (the battle flag goes first, so the units
  // reporting themselves open no win panel); in campaign mode the level is built again.
  void Btn_Reset();
  // Exit's share of the arena (the settings pop-up's Exit calls it before it leaves): click
  // sound, hand hidden, the battle over, the Battle button shown, both sides removed.
  void Btn_Exit();
  // Settings: click sound, the settings pop-up shown.
  void Btn_Setting();

 private:
  // Steps shared by both pop-ups; returns the new pop-up's label, or nullptr.
  platform::Object* ShowPopup(const TemplateRef& popup, platform::Object* anchor, float raise);
};

}  // namespace game
