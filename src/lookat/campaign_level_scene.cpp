/*
 * Registers one gameplay scene per campaign level. When such a scene is built, it reuses or
 * creates the RootManager, then sets campaign mode and the level before the gameplay scene goes
 * up.
 */
#include "lookat/campaign_level_scene.h"

#include "core/campaign_level.h"
#include "core/game_data.h"
#include "core/root_manager.h"
#include "platform/scene/runtime.h"
#include "sandbox/gameplay_scene.h"

namespace game {

std::string CampaignLevelSceneName(int levelNumber) { return "campaign-level-" + std::to_string(levelNumber); }

void RegisterCampaignLevelScenes(platform::Runtime& runtime) {
  for (int number = 1; number <= kCampaignLevelCount; ++number) {
    runtime.RegisterScene(CampaignLevelSceneName(number), [number](platform::Runtime& rt) {
      RootManager* root = RootManager::Instance();
      if (!root) root = CreateRootManager(rt)->Get<RootManager>();
      root->isCampaigns = true;
      // The stored level counts from 0: campaign-level-10 stores 9.
      GameData::SetLevelCurrent(number - 1);
      BuildGameplayScene(rt);
    });
  }
}

}  // namespace game
