// SpawnManager: puts the stage into the gameplay scene. At its start it places the chosen
// sandbox map (GameData::MapIndex 0..5 gives map1..map6) at the origin, or in campaign mode
// the current level's template (GameData::LevelCurrent) as a child of its own object. Reset
// and Next Level remove the level instance and build the current level again after a short
// delay; every call schedules its own respawn, none is ever cancelled (a second level copy
// brings a second CampainManager, which removes its own object).
//
// The sandbox map is not tracked: it stays until the scene unloads. A scene-scoped
// singleton, reached as SpawnManager::Instance().
#pragma once

#include <cstdint>
#include <vector>

#include "core/data_map.h"
#include "core/singleton.h"
#include "core/template_ref.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"

namespace game {

class SpawnManager : public Singleton<SpawnManager> {
 public:
  static constexpr float kResetDelay = 0.5f;      // seconds from Reset to the rebuilt level
  static constexpr float kNextLevelDelay = 0.2f;  // seconds from Next Level to the new level

  DataMap dataMap = DataMap::Catalogue();                             // the six sandbox maps
  DataLevel dataLevel = DataLevel::Catalogue();                       // campaign level templates, level 0 first
  std::vector<platform::Ref<platform::Object>> listLevelObjectLevel;  // level instances not yet removed

  // The first stage, once the whole scene has woken.
  void Start() override;

  // `map` at the world origin, unrotated, no parent; not recorded.
  void Spawn_Map(const TemplateRef& map);
  // Level `index` (0-based) at the world origin under this object, recorded; an index
  // outside the list spawns nothing.
  void SpawnEntities(std::int32_t index);
  // The level stored in GameData::LevelCurrent now.
  void SpawnResetLevel();
  // Destroys every recorded level instance (end of frame) and empties the list at once.
  void RemoveToppingObjects();
  // Removes the level and rebuilds the current one 0.5 s later.
  void ResetLevel();
  // Removes the level and builds the (newly stored) current one 0.2 s later.
  void NextLevel();

 private:
  void InitStage();
};

}  // namespace game
