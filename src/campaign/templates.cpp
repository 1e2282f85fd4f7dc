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
// last fighter and, with its arm or barrel, inside that edge.
constexpr float kFront = 2.0f;          // x of point 0
constexpr float kFarthest = 20.5f;      // x of the last fighter point without a machine
constexpr float kFarthestBeforeMachine = 15.5f;
constexpr float kMachineX = 19.5f;      // a trebuchet's arm still swings inside the framing
constexpr float kMaxSpacing = 3.0f;
constexpr float kFighterDrop = 0.5f;    // height above the floor: fighters and items drop onto it
constexpr float kMachineDrop = 2.5f;    // a machine's root is its picture's centre, above its wheels

using I = ItemId;

// ---- The reference Left placements, one per level (see LevelTuning::reference).
// clang-format off
constexpr LevelBuy kRef1[] = {{I::Ragdoll_Xam, 4}, {I::Stab_Sword, 4}};
constexpr LevelBuy kRef2[] = {{I::Android_Xam, 5}, {I::Stab_Hammer, 5}};
constexpr LevelBuy kRef3[] = {{I::Android_Xam, 6}, {I::Stab_Hammer, 6}};
constexpr LevelBuy kRef4[] = {{I::Android_Xam, 11}, {I::Stab_ChainSaw, 11}};
constexpr LevelBuy kRef5[] = {{I::Android_Xam, 10}, {I::Rang_Rifle, 10}};
constexpr LevelBuy kRef6[] = {{I::Android_Xam, 7}, {I::Stab_ChainSaw, 7}, {I::Android_Xam, 6}, {I::Rang_Rifle, 6}};
constexpr LevelBuy kRef7[] = {{I::Android_Xam, 14}, {I::Rang_Sniper, 14}};
constexpr LevelBuy kRef8[] = {{I::Android_Xam, 14}, {I::Rang_Rifle, 14}};
constexpr LevelBuy kRef9[] = {{I::Android_Xam, 14}, {I::Rang_Sniper, 14}, {I::Armor_Leather, 14}};
constexpr LevelBuy kRef10[] = {{I::Android_Xam, 14}, {I::Rang_Sniper, 14}, {I::Armor_Leather, 14}};
constexpr LevelBuy kRef11[] = {{I::Android_Xam, 11}, {I::Rang_Sniper, 11}};
constexpr LevelBuy kRef12[] = {{I::Android_Xam, 13}, {I::Rang_Sniper, 13}, {I::MC_Canon, 1}};
constexpr LevelBuy kRef13[] = {{I::Android_Xam, 12}, {I::Rang_Sniper, 12}, {I::MC_Canon, 1}};
constexpr LevelBuy kRef14[] = {{I::Android_Xam, 11}, {I::Rang_Sniper, 11}, {I::MC_Canon, 1}};
constexpr LevelBuy kRef15[] = {{I::Android_Xam, 11}, {I::Rang_Sniper, 11}, {I::MC_Canon, 1}};
constexpr LevelBuy kRef16[] = {{I::Android_Xam, 12}, {I::Rang_Sniper, 12}, {I::MC_Canon, 1}};
constexpr LevelBuy kRef17[] = {{I::Android_Xam, 11}, {I::Rang_Sniper, 11}, {I::MC_Canon, 2}};
constexpr LevelBuy kRef18[] = {{I::Android_Xam, 13}, {I::Rang_Sniper, 13}};
constexpr LevelBuy kRef19[] = {{I::Android_Xam, 11}, {I::Rang_Sniper, 11}, {I::MC_Canon, 1}};
constexpr LevelBuy kRef20[] = {{I::Android_Xam, 14}, {I::Rang_Sniper, 14}};

// number, scenery, spawn points, budget, the line-up's worth, reference placement, its cost
constexpr LevelTuning kLevels[kCampaignLevelCount] = {
    {1, kMeadow, 3, 1200, 730, kRef1, 1120},
    {2, kMeadow, 5, 2500, 2660, kRef2, 2300},
    {3, kMeadow, 6, 2900, 4430, kRef3, 2760},
    {4, kDesert, 9, 6700, 6700, kRef4, 6380},
    {5, kDesert, 10, 7400, 7690, kRef5, 7000},
    {6, kDesert, 12, 8700, 9850, kRef6, 8260},
    {7, kSnow, 12, 13300, 12330, kRef7, 12600},
    {8, kSnow, 12, 10300, 12690, kRef8, 9800},
    {9, kSnow, 13, 17700, 12710, kRef9, 16800},
    {10, kSnow, 15, 17700, 19750, kRef10, 16800},
    {11, kCastle, 9, 10400, 10970, kRef11, 9900},
    {12, kCastle, 12, 14200, 13930, kRef12, 13500},
    {13, kCastle, 10, 13300, 13410, kRef13, 12600},
    {14, kCastle, 11, 12300, 15110, kRef14, 11700},
    {15, kCastle, 9, 12300, 11950, kRef15, 11700},
    {16, kRooftop, 10, 13300, 13410, kRef16, 12600},
    {17, kRooftop, 9, 14200, 15480, kRef17, 13500},
    {18, kRooftop, 10, 12300, 12800, kRef18, 11700},
    {19, kRooftop, 9, 12300, 13210, kRef19, 11700},
    {20, kRooftop, 11, 13300, 14460, kRef20, 12600},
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
