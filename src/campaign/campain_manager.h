// CampainManager: the line-up builder on each campaign level's template root. When the
// template starts it overwrites the stored coin balance with the level's budget and shows
// it; 0.5 s later it places the level's fixed Right line-up at the template's spawn points:
// first the weapons, armor sets and shields (Right roster only), then, unless the Right
// side already counts ten units or more, the fighters and war machines (one Right unit
// each). Every placement gets the spawn effect and the drop sound.
//
// A scene singleton on the level root, so a second copy of a level removes its whole
// template. The twenty level methods keep their names and each walks its own rows of the
// line-up table with one routine.
#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "campaign/lineups.h"
#include "core/campaign_level.h"
#include "core/data_equids.h"
#include "core/singleton.h"
#include "core/template_ref.h"
#include "platform/math.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"

namespace game {

class CampainManager : public Singleton<CampainManager> {
 public:
  static constexpr float kSpawnDelay = 0.5f;     // seconds from the start to the line-up
  static constexpr float kEffectSeconds = 1.0f;  // a spawn effect's life
  static constexpr std::int32_t kUnitGuard = 9;  // more Right units than this: no units placed

  CampaignLevel level = CampaignLevel::level1;       // which line-up this template builds
  DataEquids dataEquids = DataEquids::Catalogue();   // the Right templates of the line-up

 private:
  std::vector<platform::Ref<platform::Object>> pointSpawn;  // spawn points; world positions read
  std::int32_t coin = 0;                                    // the level's budget

 public:
  TemplateRef effect_Spawn;  // shown at every placement

  // The template's editor data: spawn points and budget.
  void SetPointSpawn(std::vector<platform::Ref<platform::Object>> points) { pointSpawn = std::move(points); }
  [[nodiscard]] const std::vector<platform::Ref<platform::Object>>& PointSpawn() const { return pointSpawn; }
  void SetCoin(std::int32_t budget) { coin = budget; }
  [[nodiscard]] std::int32_t Coin() const { return coin; }

  // Schedules the build, stores the budget as the coin balance and shows it.
  void Start() override;

  // Places one object of the line-up at `position`, unparented and unrotated, with the
  // spawn effect; a unit while any spawn-kind flag is set, else a plain Right object.
  void SpawnEntities(const TemplateRef& prefab, const platform::Vec3& position);
  // The spawn effect at `position` (gone 1 s later) and the drop sound.
  void Spawn_Effect(const platform::Vec3& position);

  // The level methods, one per level; each builds its own line-up.
  void Map1_Level_1() { BuildLineup(0); }
  void Map1_Level_2() { BuildLineup(1); }
  void Map1_Level_3() { BuildLineup(2); }
  void Map2_Level_4() { BuildLineup(3); }
  void Map2_Level_5() { BuildLineup(4); }
  void Map2_Level_6() { BuildLineup(5); }
  void Map3_Level_7() { BuildLineup(6); }
  void Map3_Level_8() { BuildLineup(7); }
  void Map3_Level_9() { BuildLineup(8); }
  void Map3_Level_10() { BuildLineup(9); }
  void Map4_Level_11() { BuildLineup(10); }
  void Map4_Level_12() { BuildLineup(11); }
  void Map4_Level_13() { BuildLineup(12); }
  void Map4_Level_14() { BuildLineup(13); }
  void Map4_Level_15() { BuildLineup(14); }
  void Map5_Level_16() { BuildLineup(15); }
  void Map5_Level_17() { BuildLineup(16); }
  void Map5_Level_18() { BuildLineup(17); }
  void Map5_Level_19() { BuildLineup(18); }
  void Map5_Level_20() { BuildLineup(19); }


 private:
  // Clears the spawn-kind flags and runs the level method of `level`; nothing outside the
  // twenty levels. A template being removed in this frame builds nothing.
  void SpawnLevel();
  // The common frame of every level method: items, the unit guard, the level unit flag,
  // the units.
  void BuildLineup(std::int32_t levelIndex);
  // Places the rows of one phase in order; a row whose point or template is missing is
  // skipped with a log line.
  void PlaceRows(std::span<const LineupRow> rows, LineupPhase phase);
};

}  // namespace game
