// The campaign's level list on the home screen: twenty numbered level buttons in two rows
// of ten, each with its lock overlay and its ItemLevel (Index 0 to 19), built as the
// template the home screen puts into its campaign panel's frame. The tiles take the colour
// of their level's map group.
#pragma once

namespace platform {
class Runtime;
}

namespace game {

// Registers the level list's template (kLevelListTemplate) and hands the gameplay scene's
// win banners their PanelWinAll.
void RegisterCampaignInterface(platform::Runtime& runtime);

}  // namespace game
