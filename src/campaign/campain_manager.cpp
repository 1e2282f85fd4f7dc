#include "campaign/campain_manager.h"

#include <array>

#include "core/audio_manager.h"
#include "core/game_data.h"
#include "platform/log.h"
#include "platform/scene/runtime.h"
#include "sandbox/game_controller.h"
#include "sandbox/game_manager.h"
#include "sandbox/item_table.h"

namespace game {
namespace {

// The level methods by level value.
using LevelMethod = void (CampainManager::*)();
constexpr std::array<LevelMethod, kCampaignLevelCount> kLevelMethods = {
    &CampainManager::Map1_Level_1,  &CampainManager::Map1_Level_2,  &CampainManager::Map1_Level_3,
    &CampainManager::Map2_Level_4,  &CampainManager::Map2_Level_5,  &CampainManager::Map2_Level_6,
    &CampainManager::Map3_Level_7,  &CampainManager::Map3_Level_8,  &CampainManager::Map3_Level_9,
    &CampainManager::Map3_Level_10, &CampainManager::Map4_Level_11, &CampainManager::Map4_Level_12,
    &CampainManager::Map4_Level_13, &CampainManager::Map4_Level_14, &CampainManager::Map4_Level_15,
    &CampainManager::Map5_Level_16, &CampainManager::Map5_Level_17, &CampainManager::Map5_Level_18,
    &CampainManager::Map5_Level_19, &CampainManager::Map5_Level_20,
};

// The spawn-kind flags: the level unit flag and the selection flag of every unit item
// (fighters, war machines, mounts and creatures).
void ClearSpawnKindFlags(GameManager& game) {
  game.isRagdoll_Level = false;
  for (const ItemRow& row : ItemRows()) {
    if (IsUnit(row.placement)) game.*row.flag = false;
  }
}

bool AnySpawnKindFlag(const GameManager& game) {
  if (game.isRagdoll_Level) return true;
  for (const ItemRow& row : ItemRows()) {
    if (IsUnit(row.placement) && game.*row.flag) return true;
  }
  return false;
}

}  // namespace

void CampainManager::Start() {
  Invoke(&CampainManager::SpawnLevel, kSpawnDelay);
  GameData::SetCoin(coin);
  if (GameController* controller = GameController::Instance()) controller->UpdateCoin();
}

void CampainManager::SpawnLevel() {
  // A level removed in this frame (Reset, Next Level) builds nothing: its line-up would land
  // on the Right roster that was just cleared, and the next copy builds its own.
  if (Owner().IsDestroyRequested()) return;
  if (GameManager* game = GameManager::Instance()) ClearSpawnKindFlags(*game);
  const auto index = static_cast<std::int32_t>(level);
  if (index < 0 || index >= kCampaignLevelCount) return;
  (this->*kLevelMethods[static_cast<std::size_t>(index)])();
}

void CampainManager::BuildLineup(std::int32_t levelIndex) {
  GameController* controller = GameController::Instance();
  if (!controller) {
    // Nothing would own or count the line-up.
    platform::Log().warn("campaign level {}: no game controller in the scene; no line-up placed", levelIndex + 1);
    return;
  }
  // The items always join as plain objects, also when a level method runs a second time
  // after its units set the level unit flag.
  if (GameManager* game = GameManager::Instance()) ClearSpawnKindFlags(*game);
  const auto rows = LineupOf(levelIndex);
  PlaceRows(rows, LineupPhase::Items);
  if (controller->value_Right > kUnitGuard) {
    if (platform::Object* panel = controller->panelLimitHumanRed.Get()) panel->SetActive(true);
    return;
  }
  if (GameManager* game = GameManager::Instance()) game->isRagdoll_Level = true;
  PlaceRows(rows, LineupPhase::Units);
}

void CampainManager::PlaceRows(std::span<const LineupRow> rows, LineupPhase phase) {
  for (const LineupRow& row : rows) {
    if (row.phase != phase) continue;
    const auto point = static_cast<std::size_t>(row.point);
    platform::Object* spawn = point < pointSpawn.size() ? pointSpawn[point].Get() : nullptr;
    if (!spawn) {
      platform::Log().warn("campaign level {}: no spawn point {} for {}; skipped", static_cast<int>(level) + 1,
                           row.point, row.fieldName);
      continue;
    }
    // An unregistered template places nothing; the reference logs its name once.
    const TemplateRef& prefab = dataEquids.data.*row.field;
    if (!prefab) continue;
    SpawnEntities(prefab, spawn->GetTransform().Position());
  }
}

void CampainManager::SpawnEntities(const TemplateRef& prefab, const platform::Vec3& position) {
  platform::Object* placed = prefab.Instantiate(position);
  if (!placed) return;
  Spawn_Effect(position);
  GameController* controller = GameController::Instance();
  if (!controller) return;
  const GameManager* game = GameManager::Instance();
  if (game && AnySpawnKindFlag(*game)) {
    controller->Addpeople_Right(placed, 1);
  } else {
    controller->AddObject_Right(placed, 1);
  }
}

void CampainManager::Spawn_Effect(const platform::Vec3& position) {
  if (platform::Object* effect = effect_Spawn.InstantiateOwnRotation(position)) {
    GetRuntime().Destroy(effect, kEffectSeconds);
  }
  AudioManager& audio = AudioManager::Instance();
  audio.PlaySoundFX(audio.dropCharacterItem);
}

}  // namespace game
