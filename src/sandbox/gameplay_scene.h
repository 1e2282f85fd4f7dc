// The gameplay scene, "gameplay": the arena where the player places fighters for either
// side and watches them fight. It holds the scene's managers (GameManager, GameController,
// SpawnManager, the sound service), the two tap halves split at x = 0, the camera framing
// the arena (a drag on it pans, the wheel zooms, inside bounds: CameraController), and the
// gameplay canvas: the catalogue across the top (category tabs along its top edge, a
// scrolling row of item buttons per page, the Hide/Show toggle), along the bottom Reset,
// Settings, the remove buttons around the side counts and Battle, the coins in campaign
// mode, the win panels, the side-full and not-enough-coins notices, the name pop-up
// anchor, and the reward pop-ups with their no-internet notice (sandbox/reward_popups.h). Item buttons are named by their handler ("Stab_Knife"), tabs "Tab<caption>". The stage (the chosen map, or the campaign level) comes from SpawnManager.
// Behind the world, the background canvas: the map's sky as an interface image, which the
// background chooser (BGManager) makes scroll on the rooftop map and the last five levels.
// The gameplay canvas fits the screen's shape at its start (UIMeage).
//
// Started straight from the command line (--scene gameplay) it first makes the switchboard
// the splash scene would have made, so the mode and the map are read as in a normal play.
#pragma once

#include "core/scene_names.h"
#include "platform/math.h"
#include "screens/arena_view.h"  // the view of the arena: kArenaViewCentre, kArenaViewHalfHeight

namespace platform {
class Runtime;
}

namespace game {

// The category title pop-up: a pill over the opened page's tab with the title in it.
inline constexpr const char* kCategoryTitleTemplate = "CategoryTitle";

void RegisterGameplayScene(platform::Runtime& runtime);

// The scene's builder, for tests and tools that want the scene without a scene load.
void BuildGameplayScene(platform::Runtime& runtime);

}  // namespace game
