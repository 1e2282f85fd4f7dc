/*
 * Places the first stage by mode and rebuilds campaign levels. SpawnEntities records each level it
 * makes, and reset and next level both destroy the recorded ones, then schedule SpawnResetLevel.
 */
#include "sandbox/spawn_manager.h"

#include "core/game_data.h"
#include "core/root_manager.h"
#include "platform/scene/runtime.h"

namespace game {

void SpawnManager::Start() { InitStage(); }

void SpawnManager::InitStage() {
  // Without the switchboard (the splash never ran) the mode is unknown: no stage.
  const RootManager* root = RootManager::Instance();
  if (!root) return;
  if (root->isCampaigns) {
    SpawnEntities(GameData::LevelCurrent());
    return;
  }
  // An index without a map yields null, and no stage is placed.
  if (const TemplateRef* map = dataMap.data.ForIndex(GameData::MapIndex())) Spawn_Map(*map);
}

void SpawnManager::Spawn_Map(const TemplateRef& map) { map.Instantiate({0, 0, 0}); }

void SpawnManager::SpawnEntities(std::int32_t index) {
  if (index < 0 || static_cast<std::size_t>(index) >= dataLevel.entitys.size()) return;
  platform::Object* level = dataLevel.entitys[static_cast<std::size_t>(index)].Instantiate({0, 0, 0});
  if (!level) return;
  level->SetParent(&Owner(), true);
  listLevelObjectLevel.emplace_back(level);
}

void SpawnManager::SpawnResetLevel() { SpawnEntities(GameData::LevelCurrent()); }

void SpawnManager::RemoveToppingObjects() {
  for (const platform::Ref<platform::Object>& level : listLevelObjectLevel) {
    // An instance already gone reads as null and is skipped.
    if (platform::Object* live = level.Get()) GetRuntime().Destroy(live);
  }
  // Emptied before the delayed respawn adds its level, so the list then holds only new instances.
  listLevelObjectLevel.clear();
}

void SpawnManager::ResetLevel() {
  RemoveToppingObjects();
  Invoke(&SpawnManager::SpawnResetLevel, kResetDelay);
}

void SpawnManager::NextLevel() {
  RemoveToppingObjects();
  // The level number is read when the delay ends, not at this call.
  Invoke(&SpawnManager::SpawnResetLevel, kNextLevelDelay);
}

}  // namespace game
