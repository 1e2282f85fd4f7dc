#include "sandbox/panel_gameplay.h"

#include "ads/ads_manager.h"
#include "core/audio_manager.h"
#include "core/root_manager.h"
#include "platform/scene/runtime.h"
#include "platform/ui/button.h"
#include "sandbox/game_controller.h"
#include "sandbox/game_manager.h"
#include "sandbox/spawn_manager.h"
#include "sandbox/text_name_obj.h"

namespace game {

platform::Object* PanelGameplay::ShowPopup(const TemplateRef& popup, platform::Object* anchor, float raise) {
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
  label->GetTransform().SetLocalScale({1, 1, 1});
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

void RemoveBothSides() {
  if (GameController* controller = GameController::Instance()) {
    controller->RemoveObject_Left();
    controller->RemoveObject_Right();
  }
}

}  // namespace

void PanelGameplay::Btn_Reset() {
  if (AdsManager* ads = AdsManager::Instance()) ads->showIntertital();
  Click();
  Show(hand, false);
  Show(panelGreen, false);
  Show(panelRed, false);
  EndBattle();
  const RootManager* root = RootManager::Instance();
  const bool campaign = root && root->isCampaigns;
  RemoveBothSides();
  if (campaign) {
    if (SpawnManager* stage = SpawnManager::Instance()) stage->ResetLevel();
  }
}

void PanelGameplay::Btn_Exit() {
  Click();
  Show(hand, false);
  EndBattle();
  RemoveBothSides();
}

void PanelGameplay::Btn_Setting() {
  Click();
  Show(panelSetting, true);
}

}  // namespace game
