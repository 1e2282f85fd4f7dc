#include "campaign/templates.h"

#include <algorithm>
#include <string>
#include <vector>

#include "campaign/campain_manager.h"
#include "campaign/lineups.h"
#include "core/campaign_level.h"
#include "core/data_map.h"
#include "core/map_looks.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"
#include "sandbox/maps.h"
#include "sandbox/templates.h"

namespace game {
namespace {

// The sandbox maps whose scenery the five map groups show.
constexpr int kMeadow = 0;   // levels 1-3
constexpr int kDesert = 1;   // levels 4-6
constexpr int kSnow = 2;     // levels 7-10
constexpr int kRooftop = 3;  // levels 16-20, the night the scrolling sky belongs to
constexpr int kCastle = 5;   // levels 11-15

// Spawn points (world units). The fighters' points spread evenly from the front one out, at
// most kMaxSpacing apart, all inside the start framing's right edge on a 16:9 screen
// (x 23.1); a machine's point stands behind them, its chassis (up to 5 wide) clear of the
// last fighter and inside that edge.
constexpr float kFront = 3.0f;          // x of point 0
constexpr float kFarthest = 21.0f;      // x of the last fighter point without a machine
constexpr float kFarthestBeforeMachine = 16.5f;
constexpr float kMachineX = 20.5f;
constexpr float kMaxSpacing = 3.0f;
constexpr float kFighterDrop = 0.5f;    // height above the floor: fighters and items drop onto it
constexpr float kMachineDrop = 2.5f;    // a machine's root is its picture's centre, above its wheels

using I = ItemId;

// ---- The reference Left placements, one per level (see LevelTuning::reference).
// clang-format off
constexpr LevelBuy kRef1[] = {{I::Bone_Xam, 5}};
constexpr LevelBuy kRef2[] = {{I::Bone_Xam, 8}};
constexpr LevelBuy kRef3[] = {{I::Bone_Xam, 10}};
constexpr LevelBuy kRef4[] = {{I::Bone_Xam, 10}, {I::Stab_Sword, 10}};
constexpr LevelBuy kRef5[] = {{I::Bone_Xam, 11}, {I::Stab_Sword, 11}};
constexpr LevelBuy kRef6[] = {{I::Bone_Xam, 13}, {I::Stab_Axe, 13}};
constexpr LevelBuy kRef7[] = {{I::Bone_Xam, 13}, {I::Stab_Axe, 13}, {I::Armor_Iron, 13}};
constexpr LevelBuy kRef8[] = {{I::Bone_Xam, 14}, {I::Stab_Axe, 14}, {I::Armor_Iron, 14}};
constexpr LevelBuy kRef9[] = {{I::Bone_Xam, 14}, {I::Stab_Axe, 14}, {I::Armor_Iron, 14}};
constexpr LevelBuy kRef10[] = {{I::Bone_Xam, 15}, {I::Stab_Axe, 15}, {I::Armor_Iron, 15}};
constexpr LevelBuy kRef11[] = {{I::Bone_Xam, 12}, {I::Stab_Axe, 12}, {I::Armor_Iron, 12}};
constexpr LevelBuy kRef12[] = {{I::Bone_Xam, 14}, {I::Stab_Axe, 14}, {I::Armor_Iron, 14}};
constexpr LevelBuy kRef13[] = {{I::Bone_Xam, 13}, {I::Stab_Axe, 13}, {I::Armor_Iron, 13}};
constexpr LevelBuy kRef14[] = {{I::Bone_Xam, 14}, {I::Stab_Axe, 14}, {I::Armor_Iron, 14}};
constexpr LevelBuy kRef15[] = {{I::Bone_Xam, 12}, {I::Stab_Axe, 12}, {I::Armor_Iron, 12}};
constexpr LevelBuy kRef16[] = {{I::Bone_Xam, 13}, {I::Stab_Axe, 13}, {I::Armor_Iron, 13}};
constexpr LevelBuy kRef17[] = {{I::Bone_Xam, 12}, {I::Stab_Axe, 12}, {I::Armor_Iron, 12}};
constexpr LevelBuy kRef18[] = {{I::Bone_Xam, 13}, {I::Stab_Axe, 13}, {I::Armor_Iron, 13}};
constexpr LevelBuy kRef19[] = {{I::Bone_Xam, 12}, {I::Stab_Axe, 12}, {I::Armor_Iron, 12}};
constexpr LevelBuy kRef20[] = {{I::Bone_Xam, 14}, {I::Stab_Axe, 14}, {I::Armor_Iron, 14}};

// number, scenery, spawn points, budget, the line-up's worth, reference placement, its cost
constexpr LevelTuning kLevels[kCampaignLevelCount] = {
    {1, kMeadow, 3, 1250, 730, kRef1, 1250},
    {2, kMeadow, 5, 2000, 2660, kRef2, 2000},
    {3, kMeadow, 6, 2500, 4430, kRef3, 2500},
    {4, kDesert, 9, 4300, 6700, kRef4, 4300},
    {5, kDesert, 10, 4750, 7690, kRef5, 4730},
    {6, kDesert, 12, 5850, 9850, kRef6, 5850},
    {7, kSnow, 12, 11700, 12330, kRef7, 11700},
    {8, kSnow, 12, 12600, 12690, kRef8, 12600},
    {9, kSnow, 13, 12600, 12710, kRef9, 12600},
    {10, kSnow, 15, 13500, 19750, kRef10, 13500},
    {11, kCastle, 9, 10800, 10970, kRef11, 10800},
    {12, kCastle, 12, 12600, 13930, kRef12, 12600},
    {13, kCastle, 10, 11700, 13410, kRef13, 11700},
    {14, kCastle, 11, 12600, 15110, kRef14, 12600},
    {15, kCastle, 9, 10800, 11950, kRef15, 10800},
    {16, kRooftop, 10, 11700, 13410, kRef16, 11700},
    {17, kRooftop, 9, 10800, 15480, kRef17, 10800},
    {18, kRooftop, 10, 11700, 12800, kRef18, 11700},
    {19, kRooftop, 9, 10800, 13210, kRef19, 10800},
    {20, kRooftop, 11, 12600, 14460, kRef20, 12600},
};
// clang-format on

bool IsMachineField(TemplateRef Equids::*field) {
  return field == &Equids::hwacha_R || field == &Equids::trebuchet_R || field == &Equids::mcBallisa_R ||
         field == &Equids::panzer_R;
}

// True when every placement at `point` of the level is a war machine (a machine stands alone).
bool HoldsOnlyAMachine(int levelIndex, int point) {
  bool any = false;
  for (const LineupRow& row : LineupOf(levelIndex)) {
    if (row.point != point) continue;
    if (!IsMachineField(row.field)) return false;
    any = true;
  }
  return any;
}

platform::Object* BuildLevel(platform::Runtime& rt, int levelIndex) {
  const LevelTuning& tuning = kLevels[static_cast<std::size_t>(levelIndex)];
  platform::Object* root = rt.CreateObject(LevelTemplateName(levelIndex));
  BuildMap(rt, MapTunings()[static_cast<std::size_t>(tuning.mapIndex)], *root);

  auto* builder = root->Add<CampainManager>();
  builder->level = static_cast<CampaignLevel>(levelIndex);
  builder->effect_Spawn = TemplateRef(kSpawnEffectTemplate);
  builder->SetCoin(tuning.coin);
  std::vector<platform::Ref<platform::Object>> points;
  for (int i = 0; i < tuning.points; ++i) {
    platform::Object* point = rt.CreateObject("PointSpawn" + std::to_string(i), root);
    point->GetTransform().SetLocalPosition(LevelSpawnPoint(levelIndex, i));
    points.emplace_back(point);
  }
  builder->SetPointSpawn(std::move(points));
  return root;
}

}  // namespace

std::span<const LevelTuning> LevelTunings() { return kLevels; }

platform::Vec3 LevelSpawnPoint(int levelIndex, int point) {
  if (levelIndex < 0 || levelIndex >= kCampaignLevelCount) return {kFront, kFighterDrop, 0.0f};
  const int count = kLevels[static_cast<std::size_t>(levelIndex)].points;
  const bool machineLast = HoldsOnlyAMachine(levelIndex, count - 1);
  if (machineLast && point == count - 1) return {kMachineX, kMachineDrop, 0.0f};
  const int fighterPoints = machineLast ? count - 1 : count;
  const float farthest = machineLast ? kFarthestBeforeMachine : kFarthest;
  const float spacing =
      fighterPoints > 1 ? std::min(kMaxSpacing, (farthest - kFront) / static_cast<float>(fighterPoints - 1)) : 0.0f;
  return {kFront + spacing * static_cast<float>(point), kFighterDrop, 0.0f};
}

void RegisterLevelTemplates(platform::Runtime& runtime) {
  for (int i = 0; i < kCampaignLevelCount; ++i) {
    runtime.RegisterTemplate(LevelTemplateName(i), [i](platform::Runtime& rt, const platform::Spawn&) {
      return BuildLevel(rt, i);
    });
  }
}

}  // namespace game
