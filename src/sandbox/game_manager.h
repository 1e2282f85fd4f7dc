// GameManager: the item picker and battle starter of the gameplay scene. It keeps which
// catalogue item is selected (the SelectionBlock it derives from), the price of the item
// pressed last, whether the battle runs, and the sixteen side broadcasts: the battle start
// per side and, per side, seven find broadcasts by which fighters learn that an item of a
// kind was placed for them. A scene-scoped singleton, reached as GameManager::Instance().
//
// Every item button runs one procedure driven by its row of the item table: interstitial,
// analytics event, click sound, toggle of the row's flag with the selection marker on the
// button, the name pop-up, and coinCurrent set to the row's price. Tutorial and premium
// rows deviate as the table says. The buttons bind by handler name (`Stab_Knife`), each a
// one-line call into that procedure.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/data_text.h"
#include "core/singleton.h"
#include "core/template_ref.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"
#include "platform/scene/signal.h"
#include "sandbox/item_table.h"
#include "sandbox/selection_block.h"

namespace game {

class PanelGameplay;

class GameManager : public Singleton<GameManager>, public SelectionBlock {
 public:
  // ---- Side broadcasts (argument-less; fired over a snapshot of their subscribers)
  platform::Signal m_StartAction_L, m_StartAction_R;  // battle start, fired by Btn_Battle
  platform::Signal m_FindStab_L, m_FindStab_R;        // a melee weapon was placed
  platform::Signal m_FindGun_L, m_FindGun_R;          // a ranged weapon or throwable was placed
  platform::Signal m_FindPet_L, m_FindPet_R;          // a mount was placed
  platform::Signal m_FindArmor_L, m_FindArmor_R;      // an armor set was placed
  platform::Signal m_FindShile_L, m_FindShile_R;      // a shield was placed
  platform::Signal m_FindXmen_L, m_FindXmen_R;        // a special head was placed
  platform::Signal m_FindBomb_L, m_FindBomb_R;        // a bomb was placed

  // Campaign placement flag; outside the selection block, so clearing the block keeps it.
  bool isRagdoll_Level = false;
  // (the 95 selection flags come from SelectionBlock)

  std::vector<platform::Ref<platform::Object>> listLevelObject;  // selection markers now shown
  std::int32_t coinCurrent = 0;                                  // price of the item pressed last, coins
  TemplateRef selectOn;                                          // the selection marker
  bool isBattle = false;                                         // the battle runs
  platform::Ref<platform::Object> pos;                           // anchor and parent of the name pop-up
  TemplateRef textItem;                                          // the name pop-up (carries TextNameObj)
  DataText dataText;                                             // names and prices of the items
  platform::Ref<PanelGameplay> panelGame;                        // the panel that shows the name pop-up

  // ---- Item buttons: one handler per row of the item table, named after it.
#define LIMBCLASH_ITEM_HANDLER(handler, ...) \
  void handler(platform::Object* button) { PressItem(ItemId::handler, button); }
  LIMBCLASH_ITEM_TABLE(LIMBCLASH_ITEM_HANDLER)
#undef LIMBCLASH_ITEM_HANDLER

  // The item procedure of one row, `button` being the pressed button's own object.
  void PressItem(ItemId item, platform::Object* button);
  // The same by handler name ("Stab_Knife"); false (logged) for an unknown name.
  bool PressItem(std::string_view handler, platform::Object* button);

  // The Battle button: nothing until both sides count at least one unit; then the tutorial
  // step, the battle sound, the selection cleared, the Battle button hidden, isBattle set,
  // and the Left start broadcast fired, then the Right one.
  void Btn_Battle();
  // A category page opens: nothing selected and no marker (coinCurrent stays).
  void ResetData();
  // Puts a selection marker on `button` (a child at local scale 0.9).
  void Spawn_Topping(platform::Object* button);
  // Destroys every selection marker.
  void RemoveToppingObjects();

  // The start broadcast of a side, and its find broadcast for a placement group (nullptr
  // for groups that fire none).
  [[nodiscard]] platform::Signal& StartBroadcast(Side side) { return side == Side::Left ? m_StartAction_L : m_StartAction_R; }
  [[nodiscard]] platform::Signal* FindBroadcastFor(Placement placement, Side side);

 private:
  // Steps 4 to 6 of the procedure: toggle with marker, name pop-up, price.
  void ToggleAndShow(const ItemRow& row, platform::Object* button);
  // A locked premium row opens the reward pop-up; true when the press stops there. With no
  // pop-up in the scene the press is logged and the button's padlock flashes.
  bool StopAtRewardLock(const ItemRow& row, platform::Object* button);
  void RequestInterstitial();
};

}  // namespace game
