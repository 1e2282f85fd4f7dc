// "campaign-level-1" .. "campaign-level-20": the gameplay scene in campaign mode at that
// level, as the level list's choice and Play would open it (the chosen level is stored as
// the current level, nothing else), for looking at a level's scenery and line-up
// (--scene campaign-level-10 --frames 120 --screenshot /tmp/level10.png).
#pragma once

#include <string>

namespace platform {
class Runtime;
}

namespace game {

// "campaign-level-<n>" for level n, 1 .. 20.
[[nodiscard]] std::string CampaignLevelSceneName(int levelNumber);

void RegisterCampaignLevelScenes(platform::Runtime& runtime);

}  // namespace game
