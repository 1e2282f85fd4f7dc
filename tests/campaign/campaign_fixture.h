// A small campaign scene for the builder tests: GameManager and GameController on one
// object with the Right limit panel, every Right template a line-up names registered as a
// bare object (fighters and machines count themselves gone from their destroy step), the
// spawn effect, and a level template root carrying its CampainManager and spawn points
// standing apart on the Right.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "campaign/campain_manager.h"
#include "campaign/lineups.h"
#include "core/campaign_level.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"
#include "sandbox/game_controller.h"
#include "sandbox/game_manager.h"
#include "support/runtime_fixture.h"

namespace campaign_test {

// A placed Right unit: reports itself gone the way fighters and machines do.
class RightUnit : public platform::Component {
 public:
  void OnDestroy() override {
    if (auto* controller = game::GameController::Instance()) controller->minus_Right(&Owner(), 1);
  }
};

class CampaignTest : public testing_support::RuntimeTest {
 protected:
  static constexpr const char* kEffect = "TestSpawnEffect";
  static constexpr const char* kLevel = "TestLevel";

  CampaignTest() {
    InstallEngine();
    std::set<std::string> names;
    for (int level = 0; level < game::kCampaignLevelCount; ++level) {
      for (const game::LineupRow& row : game::LineupOf(level)) names.insert(std::string(row.fieldName));
    }
    for (const std::string& name : names) {
      const bool unit = IsUnitTemplate(name);
      rt().RegisterTemplate(name, [name, unit](platform::Runtime& r, const platform::Spawn&) {
        platform::Object* placed = r.CreateObject(name);
        if (unit) placed->Add<RightUnit>();
        return placed;
      });
    }
    rt().RegisterTemplate(kEffect, [](platform::Runtime& r, const platform::Spawn&) { return r.CreateObject(kEffect); });

    platform::Object* managers = rt().CreateObject("Managers");
    manager = managers->Add<game::GameManager>();
    controller = managers->Add<game::GameController>();
    limitRed = rt().CreateObject("PanelLimitHumanRed");
    limitRed->SetActive(false);
    controller->panelLimitHumanRed = limitRed;
    Step();
  }

  static bool IsUnitTemplate(const std::string& name) {
    for (const char* unit : {"Ragdoll_Do_R", "Bambo_Do_R", "Bone_Do_R", "Android_Do_R", "hwacha_R", "trebuchet_R",
                             "mcBallisa_R", "panzer_R"}) {
      if (name == unit) return true;
    }
    return false;
  }

  // A level template root with its builder for `levelValue` (a CampaignLevel value, possibly
  // out of range) and `points` spawn points 2 apart from x = 4, on the floor.
  game::CampainManager* MakeLevel(std::int32_t levelValue, std::int32_t points, std::int32_t budget = 500) {
    platform::Object* root = rt().CreateObject(kLevel);
    auto* builder = root->Add<game::CampainManager>();
    builder->level = static_cast<game::CampaignLevel>(levelValue);
    builder->effect_Spawn = game::TemplateRef(kEffect);
    builder->SetCoin(budget);
    std::vector<platform::Ref<platform::Object>> spawnPoints;
    for (std::int32_t i = 0; i < points; ++i) {
      platform::Object* point = rt().CreateObject("Point" + std::to_string(i), root);
      point->GetTransform().SetPosition({4.0f + 2.0f * static_cast<float>(i), 1.0f, 0.0f});
      spawnPoints.emplace_back(point);
    }
    builder->SetPointSpawn(std::move(spawnPoints));
    return builder;
  }

  // Registers "StageLevel0", "StageLevel1", ...: level templates for the stage loader, each
  // a root with its builder (level value i, budget 300 + 100 i) and 15 spawn points.
  void RegisterStageLevels(int count) {
    for (int i = 0; i < count; ++i) {
      rt().RegisterTemplate("StageLevel" + std::to_string(i), [this, i](platform::Runtime&, const platform::Spawn&) {
        return &MakeLevel(i, 15, StageBudget(i))->Owner();
      });
    }
  }
  static std::int32_t StageBudget(int i) { return 300 + 100 * i; }

  // Units and items on the Right roster now (live entries only).
  int RightUnits() const { return CountRoster(true); }
  int RightItems() const { return CountRoster(false); }
  int CountRoster(bool units) const {
    int n = 0;
    for (const auto& entry : controller->listObject_Right) {
      if (platform::Object* o = entry.Get(); o && !o->IsDestroyRequested()) {
        n += (o->Get<RightUnit>() != nullptr) == units ? 1 : 0;
      }
    }
    return n;
  }
  // Objects of that name in the scene, those due to go later included.
  int Named(const std::string& name) {
    int found = 0;
    for (const auto& o : rt().Objects()) found += o->Name() == name ? 1 : 0;
    return found;
  }
  // Puts `n` stand-in units on the Right side before a build.
  void PlaceRightUnits(int n) {
    for (int i = 0; i < n; ++i) {
      platform::Object* unit = rt().CreateObject("Earlier");
      unit->Add<RightUnit>();
      controller->Addpeople_Right(unit, 1);
    }
  }

  game::GameManager* manager = nullptr;
  game::GameController* controller = nullptr;
  platform::Object* limitRed = nullptr;
};

}  // namespace campaign_test
