/*
 * Turns presses on the gameplay panel into changes of the scene. The category handlers go through
 * StartCategory and OpenPage, which swaps the visible page and pops its title up through
 * Spawn_Main. Both kinds of pop-up share one list, emptied before a new label is made. Reset, Exit
 * and Next Level run the same helpers, which end the battle before the sides are removed. Managers
 * are looked up at each use, and a missing one skips its step, except for the audio manager, which
 * is taken by reference.
 */
#include "sandbox/panel_gameplay.h"

#include "ads/ads_manager.h"
#include "core/audio_manager.h"
#include "core/game_data.h"
#include "core/root_manager.h"
#include "platform/scene/runtime.h"
#include "platform/ui/button.h"
#include "sandbox/game_controller.h"
#include "sandbox/game_manager.h"
#include "sandbox/spawn_manager.h"
#include "sandbox/text_name_obj.h"
#include "screens/bg_manager.h"

namespace game {

platform::Object* PanelGameplay::ShowPopup(const TemplateRef& popup, platform::Object* anchor, float raise) {
  // Runs before the anchor is checked, so a call with an empty anchor still clears the pop-up that
  // was showing.
  RemoveToppingObjects();
  if (!anchor) return nullptr;
  platform::Object* label = popup.Instantiate(anchor->GetTransform().Position() + platform::Vec3(0, raise, 0));
  if (!label) return nullptr;
  label->SetParent(anchor, true);
  return label;
}

void PanelGameplay::Spawn_Topping(const TemplateRef& popup, platform::Object* anchor, std::string_view text,
                                  std::int32_t coin) {
  platform::Object* label = ShowPopup(popup, anchor, 0.0f);
  if (!label) return;
  if (TextNameObj* name = label->GetInChildren<TextNameObj>(true)) name->Content(text, coin);
  // Set after parenting, so the label ends at local scale 1 under its anchor whatever the
  // parenting left there.
  label->GetTransform().SetLocalScale({1, 1, 1});
  // Listed so that the next pop-up can remove this one early. The timed destroy does not take the
  // entry out, so the list may hold links to labels already gone until RemoveToppingObjects clears
  // it.
  listLevelObject.emplace_back(label);
  GetRuntime().Destroy(label, kPopupSeconds);
}

void PanelGameplay::Spawn_Main(const TemplateRef& popup, platform::Object* anchor, std::string_view text) {
  platform::Object* label = ShowPopup(popup, anchor, 1.0f);
  if (!label) return;
  if (TextNameObj* name = label->GetInChildren<TextNameObj>(true)) name->ContentMain(text);
  label->GetTransform().SetLocalScale({1, 1, 1});
  listLevelObject.emplace_back(label);
  GetRuntime().Destroy(label, kPopupSeconds);
}

void PanelGameplay::RemoveToppingObjects() {
  for (const platform::Ref<platform::Object>& popup : listLevelObject) {
    if (platform::Object* live = popup.Get()) GetRuntime().Destroy(live);
  }
  listLevelObject.clear();
}

namespace {

// An empty link is passed over, which lets callers hand in scene links unchecked.
void Show(const platform::Ref<platform::Object>& object, bool shown) {
  if (platform::Object* live = object.Get()) live->SetActive(shown);
}

void Click() {
  AudioManager& audio = AudioManager::Instance();
  audio.PlaySoundFX(audio.keyButton);
}

// The battle is over and placement starts again with the Battle button shown.
void EndBattle() {
  if (GameManager* game = GameManager::Instance()) game->isBattle = false;
  if (GameController* controller = GameController::Instance()) {
    if (platform::Button* battle = controller->btn_Battle.Get()) battle->Owner().SetActive(true);
  }
}

bool IsCampaign() {
  // Without a RootManager the panel behaves as in sandbox mode: tutorial steps run and
  // InitCampaign leaves the locks alone.
  const RootManager* root = RootManager::Instance();
  return root && root->isCampaigns;
}

void Interstitial() {
  if (AdsManager* ads = AdsManager::Instance()) ads->showIntertital();
}

void RemoveBothSides() {
  if (GameController* controller = GameController::Instance()) {
    controller->RemoveObject_Left();
    controller->RemoveObject_Right();
  }
}

}  // namespace

void PanelGameplay::OnEnable() {
  HideAllPages();
  // Both lists must reach the people page, or every page stays hidden. The page is shown directly
  // and not through OpenPage, so no title pops up when the panel is enabled.
  if (content.size() > kPagePeople && select.size() > kPagePeople) {
    Show(select[kPagePeople], true);
    Show(content[kPagePeople], true);
  }
  Show(btnOffItem, false);
  Show(btnOnItem, true);
  if (IsCampaign()) {
    Show(btnXoaR, false);
    Show(objCoin, true);
    Show(handCoin, true);
  }
  InitCampaign();
}

void PanelGameplay::HideAllPages() {
  for (const platform::Ref<platform::Object>& marker : select) Show(marker, false);
  for (const platform::Ref<platform::Object>& page : content) Show(page, false);
}

void PanelGameplay::OpenPage(std::size_t page, const std::string& title) {
  HideAllPages();
  // Marker and page share one index, so it must lie inside both lists. Past either end, everything
  // stays hidden and no title appears.
  if (page >= select.size() || page >= content.size()) return;
  Show(select[page], true);
  Show(content[page], true);
  Spawn_Main(textOption, select[page].Get(), title);
}

namespace {

// The first steps of every category button: the click, and no item selected any more.
void StartCategory() {
  Click();
  if (GameManager* game = GameManager::Instance()) game->ResetData();
}

// A tutorial step that the melee and ranged pages take, in sandbox mode only.
void TutorialStep(void (GameController::*step)()) {
  if (IsCampaign()) return;
  if (GameController* controller = GameController::Instance()) (controller->*step)();
}

}  // namespace

void PanelGameplay::Item_People() {
  StartCategory();
  OpenPage(kPagePeople, dataText.text.character);
}

void PanelGameplay::Item_Stabbing() {
  StartCategory();
  TutorialStep(&GameController::Ac_Hint4a);
  OpenPage(kPageStabbing, dataText.text.stabbing);
}

void PanelGameplay::Item_Ranger() {
  StartCategory();
  TutorialStep(&GameController::Ac_Hint5a);
  OpenPage(kPageRanged, dataText.text.ranged);
}

void PanelGameplay::Item_Colther() {
  StartCategory();
  OpenPage(kPageEquipment, dataText.text.equipment);
}

void PanelGameplay::Item_Bom() {
  StartCategory();
  OpenPage(kPageMachines, dataText.text.machine);
}

void PanelGameplay::Item_Bom2() {
  StartCategory();
  OpenPage(kPagePets, dataText.text.machine);
}

void PanelGameplay::Item_Pet() {
  StartCategory();
  OpenPage(kPagePets, dataText.text.pet);
}

void PanelGameplay::OpenCatalogue() {
  Show(btnOffItem, false);
  Show(btnOnItem, true);
  Show(panelItem, true);
}

void PanelGameplay::BtnOnItem() {
  Click();
  Show(btnOffItem, true);
  Show(btnOnItem, false);
  // Only the container is hidden. The pages and markers are not touched, so opening the catalogue
  // again shows the page that was open before.
  Show(panelItem, false);
}

void PanelGameplay::BtnOffItem() {
  Click();
  OpenCatalogue();
}

void PanelGameplay::Battle() {
  Show(btnOffItem, true);
  Show(btnOnItem, false);
}

void PanelGameplay::Btn_RemoveObject_L() {
  Interstitial();
  Click();
  if (GameController* controller = GameController::Instance()) controller->RemoveObject_Left();
}

void PanelGameplay::Btn_RemoveObject_R() {
  Interstitial();
  Click();
  if (GameController* controller = GameController::Instance()) controller->RemoveObject_Right();
}

void PanelGameplay::Btn_Reset() {
  Interstitial();
  Click();
  OpenCatalogue();
  Show(hand, false);
  Show(panelGreen, false);
  Show(panelRed, false);
  EndBattle();
  const bool campaign = IsCampaign();
  RemoveBothSides();
  if (campaign) {
    // Comes after both sides are removed, so the removal cannot take away what the rebuilt level
    // places.
    if (SpawnManager* stage = SpawnManager::Instance()) stage->ResetLevel();
  }
}

void PanelGameplay::Btn_Exit() {
  Click();
  OpenCatalogue();
  Show(hand, false);
  EndBattle();
  RemoveBothSides();
}

void PanelGameplay::NextLevel() {
  Show(hand, false);
  Show(panelGreen, false);
  Show(panelRed, false);
  EndBattle();
  RemoveBothSides();
  if (SpawnManager* stage = SpawnManager::Instance()) stage->NextLevel();
  if (BGManager* background = BGManager::Instance()) background->NextLevel();
  // The locks are set only here and in OnEnable, so without this call a category opened by the new
  // level would stay locked until the panel is enabled again.
  InitCampaign();
}

void PanelGameplay::Btn_Setting() {
  Click();
  Show(panelSetting, true);
}

void PanelGameplay::Coin_Reward() {
  Show(handCoin, false);
  Show(panelCoinReward, true);
  // Restarts the wait: presses at 0 s and 5 s bring the hand back at 13 s, not at 8 s.
  CancelInvoke();
  Invoke(&PanelGameplay::ShowHandCoin, kHandCoinDelay);
}

void PanelGameplay::ShowHandCoin() { Show(handCoin, true); }

void PanelGameplay::InitCampaign() {
  if (!IsCampaign()) return;
  const int level = GameData::LevelUnlock();
  // How many of the five buttons are usable, in the order they open up.
  int usable = 0;
  // Each later test overwrites the earlier result, so the thresholds must stay in rising order:
  // level 10 passes 3, 6 and 9 and ends at 3.
  if (level <= 2) usable = 0;
  if (level >= 3) usable = 1;
  if (level >= 6) usable = 2;
  if (level >= 9) usable = 3;
  if (level >= 14) usable = 5;
  // Holds references to the panel's own links, which is enough because the array lives only for
  // this call.
  struct Lock {
    platform::Ref<platform::Button>& button;
    platform::Ref<platform::Object>& marker;
  };
  // Order of opening: btnRag, btnEquid, btnBom, then btnMan and btnPet together.
  const Lock locks[] = {{btnRag, lockRag}, {btnEquid, lockEquid}, {btnBom, lockBom}, {btnMan, lockMan}, {btnPet, lockPet}};
  // The bound must match the number of entries in `locks`.
  for (int i = 0; i < 5; ++i) {
    // With 3 usable, indexes 0 to 2 open and btnMan and btnPet keep their markers.
    const bool open = i < usable;
    if (platform::Button* button = locks[i].button.Get()) button->SetInteractable(open);
    Show(locks[i].marker, !open);
  }
}

}  // namespace game
