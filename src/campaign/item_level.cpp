/*
 * Keeps a level button in step with saved progress: enabling refreshes its lock, and selecting it
 * moves the home marker before the level is stored.
 */
#include "campaign/item_level.h"

#include "core/audio_manager.h"
#include "core/game_data.h"
#include "platform/ui/button.h"
#include "screens/panel_home.h"

namespace game {

void ItemLevel::OnEnable() {
  CheckLock();
  if (Index == 0) SelectItem(&Owner());
}

void ItemLevel::CheckLock() {
  // With a stored unlock of 2, indices 0 to 2 are open and 3 is locked.
  const bool locked = Index > GameData::LevelUnlock();
  if (platform::Object* lock = lockObj.Get()) lock->SetActive(locked);
  if (platform::Button* button = btnPress.Get()) button->SetInteractable(!locked);
}

void ItemLevel::SelectItem(platform::Object* target) {
  AudioManager& audio = AudioManager::Instance();
  audio.PlaySoundFX(audio.keyButton);
  if (PanelHome* home = PanelHome::Instance()) {
    home->RemoveToppingObjects();
    home->Spawn_Select(target);
  }
  GameData::SetLevelCurrent(Index);
}

}  // namespace game
