// PanelGameplay: the gameplay panel. It switches the catalogue's pages (one category button
// per page, one selection marker per category), opens and closes the catalogue, shows the
// short-lived pop-ups (the item name and the category title, one at a time, each destroyed
// 2 s after it shows or at once when the next one shows), and carries the Battle, Reset,
// Exit, Next Level, remove and coin-reward steps and the campaign's category locks by
// unlocked level.
//
// Page indices: 0 people, 1 melee weapons, 2 ranged weapons, 3 equipment, 4 machines and
// bombs, 5 pets. Every link is set by the scene; a step whose link is empty, or whose page
// lies past `select` or `content`, does nothing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/data_text.h"
#include "core/template_ref.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"
#include "platform/ui/button.h"

namespace game {

class PanelGameplay : public platform::Component {
 public:
  // How long a pop-up stays, seconds.
  static constexpr float kPopupSeconds = 2.0f;
  // How long the coin-reward hand stays away after the last press of its button, seconds.
  static constexpr float kHandCoinDelay = 8.0f;

  // Page indices of the category handlers.
  static constexpr std::size_t kPagePeople = 0;
  static constexpr std::size_t kPageStabbing = 1;
  static constexpr std::size_t kPageRanged = 2;
  static constexpr std::size_t kPageEquipment = 3;
  static constexpr std::size_t kPageMachines = 4;
  static constexpr std::size_t kPagePets = 5;
  static constexpr std::size_t kPageCount = 6;

  platform::Ref<platform::Object> panelItem;     // the whole catalogue (all pages)
  platform::Ref<platform::Object> btnOnItem;     // shown while the catalogue is open; closes it
  platform::Ref<platform::Object> btnOffItem;    // shown while the catalogue is closed; opens it
  platform::Ref<platform::Object> hand;          // hand pointer, hidden by Reset, Exit and Next Level
  platform::Ref<platform::Object> panelSetting;  // the settings pop-up
  platform::Ref<platform::Object> panelRed;      // Right win panel, hidden by Reset and Next Level
  platform::Ref<platform::Object> panelGreen;    // Left win panel, hidden by Reset and Next Level
  platform::Ref<platform::Object> btnXoaR;       // removes the Right side; hidden in campaign mode
  platform::Ref<platform::Object> objCoin;       // the coin display; shown in campaign mode
  // Lock markers of the five category buttons campaign mode locks, each paired with the button
  // of the same suffix.
  platform::Ref<platform::Object> lockRag, lockEquid, lockMan, lockPet, lockBom;
  platform::Ref<platform::Button> btnRag, btnEquid, btnMan, btnPet, btnBom;
  platform::Ref<platform::Object> panelCoinReward;  // the coin reward pop-up
  platform::Ref<platform::Object> handCoin;         // hand pointer at the coin reward button
  std::vector<platform::Ref<platform::Object>> select;   // category selection markers, by page index
  std::vector<platform::Ref<platform::Object>> content;  // catalogue pages, by page index
  TemplateRef textOption;                                // the category title pop-up
  DataText dataText;                                     // the category titles
  std::vector<platform::Ref<platform::Object>> listLevelObject;  // pop-ups shown and not yet cleared

  // The enable step: the people page open, the catalogue toggle in its open look; in campaign
  // mode the Right remove button hidden and the coin display and its hand shown; the locks set.
  void OnEnable() override;

  // An item's name pop-up at `anchor`'s world position, parented to it; in campaign mode
  // it shows the price (coins) too.
  void Spawn_Topping(const TemplateRef& popup, platform::Object* anchor, std::string_view text, std::int32_t coin);
  // A category title pop-up one unit above `anchor`, parented to it.
  void Spawn_Main(const TemplateRef& popup, platform::Object* anchor, std::string_view text);
  // Destroys every pop-up still listed (gone ones are passed over) and empties the list.
  void RemoveToppingObjects();

  // ---- Category buttons: click, selection cleared, (tutorial step), the page and its marker
  // shown, the title popped up over the marker.
  void Item_People();    // page 0, "character"
  void Item_Stabbing();  // page 1, "stabbing"; the tutorial's melee step in sandbox mode
  void Item_Ranger();    // page 2, "ranged"; the tutorial's ranged step in sandbox mode
  void Item_Colther();   // page 3, "equipment"
  void Item_Bom();       // page 4, "machine"
  void Item_Bom2();      // page 5 under the "machine" title
  void Item_Pet();       // page 5, "pet"
  // Hides every category marker and every page.
  void HideAllPages();

  // ---- The catalogue toggle
  // Closes the catalogue (click sound).
  void BtnOnItem();
  // Opens the catalogue (click sound).
  void BtnOffItem();
  // The Battle button's share: the toggle shows its closed look; the catalogue is not touched.
  void Battle();

  // Settings: click sound, the settings pop-up shown.
  void Btn_Setting();
  // Remove buttons: interstitial, click sound, that side removed.
  void Btn_RemoveObject_L();
  void Btn_RemoveObject_R();
  // Reset: interstitial, click sound, the catalogue open; hand and win panels hidden; the
  // battle over and the Battle button shown; the Left, then the Right side removed (the battle
  // flag goes first, so the units reporting themselves open no win panel); in campaign mode
  // the level is built again.
  void Btn_Reset();
  // Exit's share of the arena (the settings pop-up's Exit calls it before it leaves): click
  // sound, the catalogue open, hand hidden, the battle over, the Battle button shown, both
  // sides removed. No interstitial; the win panels stay as they are.
  void Btn_Exit();
  // The win panel's Next Level (after it raised the stored levels): hand and win panels
  // hidden, the battle over, both sides removed, the new level built, the background and the
  // category locks following it. No sound, no interstitial.
  void NextLevel();

  // The coin reward button: its hand hidden, the reward pop-up shown, every pending timed call
  // of this panel cancelled, the hand shown again 8 s later.
  void Coin_Reward();
  // Shows the coin-reward hand.
  void ShowHandCoin();

  // The campaign's category locks by GameData::LevelUnlock (0 = first level): up to 2 all
  // five locked; from 3 melee (btnRag) usable, from 6 also btnEquid, from 9 also btnBom, from
  // 14 all five. A marker shows exactly when its button is unusable. Sandbox mode: nothing.
  void InitCampaign();

 private:
  // Steps shared by both pop-ups; returns the new pop-up's label, or nullptr.
  platform::Object* ShowPopup(const TemplateRef& popup, platform::Object* anchor, float raise);
  // Opens page `page` and pops `title` up over its marker.
  void OpenPage(std::size_t page, const std::string& title);
  // Shows the open catalogue and its toggle's open look.
  void OpenCatalogue();
};

}  // namespace game
