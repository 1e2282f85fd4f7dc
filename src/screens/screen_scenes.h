// The two screen scenes that lead into play:
//  - "splash", the scene the app opens with: the persistent managers (RootManager,
//    AdsManager, AOAManager, HandleAnalytics) and the splash picture with the title and a
//    spinner; its PanelLoadingMain loads the home scene 4 s after it starts.
//  - "home": the home panel (PanelHome: the Sandbox and Campaign tabs, the six map buttons
//    "BtnMap0".."BtnMap5" each with its highlight, the campaign level-list frame, "BtnPlay")
//    and, outside it, the loading panel whose bar loads the gameplay scene.
#pragma once

#include "core/scene_names.h"

namespace platform {
class Runtime;
}

namespace game {

// Registers the splash and home scenes and the level marker template.
void RegisterScreens(platform::Runtime& runtime);

// The builders, for tests and tools that want a scene without a scene load.
void BuildSplashScene(platform::Runtime& runtime);
void BuildHomeScene(platform::Runtime& runtime);

// The marker the home screen puts over the chosen campaign level's button; it takes the
// button's size, reaching kLevelMarkerReach canvas units past each edge.
inline constexpr const char* kLevelMarkerTemplate = "SelectLevel";
inline constexpr float kLevelMarkerReach = 16.0f;

// The campaign's level buttons, built by the campaign (registered with the game) into the
// campaign panel's "LevelList" frame, which they fill. Without it the frame stands empty.
inline constexpr const char* kLevelListTemplate = "LevelButtons";

}  // namespace game
