// The two loading panels, built hidden under a scene's canvas: the home scene's, whose bar
// (LoadingMana) loads the gameplay scene once Play shows it, and the gameplay scene's, whose
// bar (LoadingHome, with its spinner) loads the home scene once the settings pop-up's Exit
// shows it. Each covers the whole screen and catches the pointer, so nothing behind it can
// be pressed while it fills.
#pragma once

namespace platform {
class Object;
class Runtime;
}  // namespace platform

namespace game {

// Lengths of the bars in progress units: the gameplay bar fills in 1..4 s (about 1.6 s), the
// home bar in 0.75..3 s (about 1.2 s).
inline constexpr float kGameLoadTime = 2.0f;
inline constexpr float kHomeLoadTime = 1.5f;

// Object names, for tests and tools that look for them.
inline constexpr const char* kGameLoadingPanelName = "PanelLoadingGame";
inline constexpr const char* kHomeLoadingPanelName = "PanelLoadHome";

// The home scene's loading panel with LoadingMana. `timeLoad` must be positive (asserted):
// a bar that never fills would hold the player on it for good.
platform::Object* CreateGameLoadingPanel(platform::Runtime& rt, platform::Object* canvas,
                                         float timeLoad = kGameLoadTime);
// The gameplay scene's home-loading panel with LoadingHome. `timeLoad` must be positive.
platform::Object* CreateHomeLoadingPanel(platform::Runtime& rt, platform::Object* canvas,
                                         float timeLoad = kHomeLoadTime);

}  // namespace game
