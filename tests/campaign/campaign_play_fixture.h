// The whole gameplay scene in campaign or sandbox mode for the level progression and win
// banner tests: the game registered, and twenty light level templates in the stage
// loader's list. Each is a root with the real builder and line-up of its level, whose
// Right templates are two plain stand-ins (a unit that reports itself gone, and an item),
// so a line-up stands in a frame and Next Level and Reset clear it cheaply.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "campaign/campain_manager.h"
#include "campaign/lineups.h"
#include "campaign_fixture.h"  // RightUnit
#include "core/campaign_level.h"
#include "core/game_data.h"
#include "core/root_manager.h"
#include "sandbox/gameplay_fixture.h"

namespace campaign_test {

class CampaignPlayTest : public sandbox_test::GameplayTest {
 protected:
  static constexpr const char* kUnit = "PlayUnit";
  static constexpr const char* kItem = "PlayItem";

  CampaignPlayTest() {
    game::GameData::SetTutorial(1);
    rt().RegisterTemplate(kUnit, [](platform::Runtime& r, const platform::Spawn&) {
      platform::Object* unit = r.CreateObject(kUnit);
      unit->Add<RightUnit>();
      return unit;
    });
    rt().RegisterTemplate(kItem, [](platform::Runtime& r, const platform::Spawn&) { return r.CreateObject(kItem); });
    for (int i = 0; i < game::kCampaignLevelCount; ++i) {
      rt().RegisterTemplate(LevelName(i), [i](platform::Runtime& r, const platform::Spawn&) { return MakeLevel(r, i); });
      levels.emplace_back(LevelName(i));
    }
  }

  static std::string LevelName(int i) { return "PlayLevel" + std::to_string(i); }
  static std::int32_t Budget(int i) { return 1000 + 100 * i; }
  // The units of level `i`'s line-up.
  static int UnitsOf(int i) {
    int units = 0;
    for (const game::LineupRow& row : game::LineupOf(i)) units += row.phase == game::LineupPhase::Units ? 1 : 0;
    return units;
  }

  // Loads the gameplay scene in the mode given, the stage loader holding `levels`, and
  // runs its first frame.
  void LoadPlay(bool campaign) {
    game::RootManager* root = game::RootManager::Instance();
    if (!root) root = game::CreateRootManager(rt())->Get<game::RootManager>();
    root->isCampaigns = campaign;
    rt().LoadSceneNow(game::kGameplayScene);
    game::SpawnManager::Instance()->dataLevel.entitys = levels;
    Step();
    manager = game::GameManager::Instance();
    controller = game::GameController::Instance();
    stage = game::SpawnManager::Instance();
    panel = rt().FindFirst<game::PanelGameplay>();
  }

  // The level the stage holds now (its builder's level value), or -1.
  int StandingLevel() {
    int found = -1;
    for (game::CampainManager* builder : rt().FindAll<game::CampainManager>()) {
      if (!builder->Owner().IsDestroyRequested()) found = static_cast<int>(builder->level);
    }
    return found;
  }
  // Live Right units on the roster.
  int RightUnits() const {
    int n = 0;
    for (const auto& entry : controller->listObject_Right) {
      if (platform::Object* o = entry.Get(); o && !o->IsDestroyRequested() && o->Get<RightUnit>()) ++n;
    }
    return n;
  }

  platform::Object& GreenBanner() { return *controller->panelGreenWin.Get(); }
  platform::Object& RedBanner() { return *controller->panelRedWin.Get(); }

  std::vector<game::TemplateRef> levels;

 private:
  static platform::Object* MakeLevel(platform::Runtime& r, int i) {
    platform::Object* root = r.CreateObject("PlayLevelRoot" + std::to_string(i));
    auto* builder = root->Add<game::CampainManager>();
    builder->level = static_cast<game::CampaignLevel>(i);
    builder->SetCoin(Budget(i));
    builder->effect_Spawn = game::TemplateRef(game::kSpawnEffectTemplate);
    for (const game::LineupRow& row : game::LineupOf(i)) {
      builder->dataEquids.data.*row.field = game::TemplateRef(row.phase == game::LineupPhase::Units ? kUnit : kItem);
    }
    std::vector<platform::Ref<platform::Object>> points;
    for (int p = 0; p < 15; ++p) {
      platform::Object* point = r.CreateObject("Point" + std::to_string(p), root);
      point->GetTransform().SetPosition({4.0f + 2.0f * static_cast<float>(p), 1.0f, 0.0f});
      points.emplace_back(point);
    }
    builder->SetPointSpawn(std::move(points));
    return root;
  }
};

}  // namespace campaign_test
