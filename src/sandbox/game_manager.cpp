#include "sandbox/game_manager.h"

#include "ads/ads_manager.h"
#include "ads/handle_analytics.h"
#include "platform/log.h"
#include "core/audio_manager.h"
#include "core/game_data.h"
#include "core/root_manager.h"
#include "sandbox/game_controller.h"
#include "sandbox/lock_badge.h"
#include "sandbox/panel_gameplay.h"

namespace game {
namespace {

// A selection marker sits slightly inside its button.
constexpr float kMarkerScale = 0.9f;

}  // namespace

void GameManager::PressItem(ItemId item, platform::Object* button) {
  const ItemRow& row = RowOf(item);
  // 1. Interstitial: never for premium rows; for tutorial rows only once the tutorial is done.
  switch (row.kind) {
    case ItemKind::Premium:
      if (StopAtRewardLock(row, button)) return;
      break;
    case ItemKind::Tutorial:
      if (GameData::Tutorial() != 0) RequestInterstitial();
      break;
    case ItemKind::Common:
      RequestInterstitial();
      break;
  }
  // 2. Analytics event, 3. click.
  if (HandleAnalytics* analytics = HandleAnalytics::Instance()) analytics->LogEventWithString(SelectEventName(row.page));
  AudioManager& audio = AudioManager::Instance();
  audio.PlaySoundFX(audio.keyButton);
  // The tutorial rows take their tutorial step in sandbox mode.
  if (row.kind == ItemKind::Tutorial && IsSandboxMode()) {
    const ItemTutorialStep* step = TutorialStepOf(row.id);
    GameController* controller = GameController::Instance();
    if (step && controller) (controller->*step->step)();
  }
  // 4. to 6.
  ToggleAndShow(row, button);
}

bool GameManager::PressItem(std::string_view handler, platform::Object* button) {
  const ItemRow* row = FindItemRow(handler);
  if (!row) return false;
  PressItem(row->id, button);
  return true;
}

void GameManager::ToggleAndShow(const ItemRow& row, platform::Object* button) {
  const bool wasSelected = this->*row.flag;
  ClearSelection();
  RemoveToppingObjects();
  if (!wasSelected) {
    this->*row.flag = true;
    Spawn_Topping(button);
  }
  // A deselecting press still shows the name and keeps the price.
  const std::string& name = dataText.text.*row.text;
  const std::int32_t price = dataText.text.*row.coin;
  if (PanelGameplay* panel = panelGame.Get()) panel->Spawn_Topping(textItem, pos.Get(), name, price);
  coinCurrent = price;
}

bool GameManager::StopAtRewardLock(const ItemRow& row, platform::Object* button) {
  const ItemLock* lock = LockOf(row.id);
  GameController* controller = GameController::Instance();
  if (!lock || !controller || !(controller->*lock->lock)) return false;
  if (platform::Object* reward = controller->panelReward.Get()) {
    reward->SetActive(true);
  } else {
    platform::Log().warn("item {} is locked and the scene has no reward pop-up to unlock it", row.handler);
    if (LockBadge* badge = button ? button->Get<LockBadge>() : nullptr) badge->Flash();
  }
  controller->*lock->press = true;
  return true;
}

void GameManager::RequestInterstitial() {
  if (AdsManager* ads = AdsManager::Instance()) ads->showIntertital();
}

void GameManager::Btn_Battle() {
  // Both sides need at least one live unit; a count below zero never passes.
  GameController* controller = GameController::Instance();
  if (!controller || !controller->HaveObj()) return;
  controller->Ac_Hint6();
  AudioManager& audio = AudioManager::Instance();
  audio.PlaySoundFX(audio.pressBattle);
  ClearSelection();
  RemoveToppingObjects();
  if (platform::Button* button = controller->btn_Battle.Get()) button->Owner().SetActive(false);
  isBattle = true;
  // Every Left subscriber runs before any Right one; each fire calls the subscribers it had
  // when it began.
  m_StartAction_L.Fire();
  m_StartAction_R.Fire();
}

void GameManager::ResetData() {
  ClearSelection();
  RemoveToppingObjects();
}

void GameManager::Spawn_Topping(platform::Object* button) {
  if (!button) return;
  platform::Object* marker = selectOn.Instantiate(button->GetTransform().Position());
  if (!marker) return;
  marker->SetParent(button, true);
  marker->GetTransform().SetLocalScale({kMarkerScale, kMarkerScale, kMarkerScale});
  listLevelObject.emplace_back(marker);
}

void GameManager::RemoveToppingObjects() {
  for (const platform::Ref<platform::Object>& marker : listLevelObject) {
    if (platform::Object* live = marker.Get()) GetRuntime().Destroy(live);
  }
  listLevelObject.clear();
}

platform::Signal* GameManager::FindBroadcastFor(Placement placement, Side side) {
  platform::Signal GameManager::*broadcast = FindBroadcast(placement, side);
  return broadcast ? &(this->*broadcast) : nullptr;
}

}  // namespace game
