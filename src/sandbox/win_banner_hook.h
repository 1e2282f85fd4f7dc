// The win banners' behaviour comes from the campaign, a level above the gameplay scene:
// the scene builds each banner's look (its title, the sandbox and campaign texts, the
// green banner's Next Level button inside its campaign text) and hands the parts to the
// hook the game fills at registration, which puts the banner's component on it. Without a
// hook the banners only show and hide as GameController and the gameplay panel say.
#pragma once

#include <functional>

namespace platform {
class Button;
class Object;
}  // namespace platform

namespace game {

class PanelGameplay;

// One banner as the gameplay scene built it; every pointer is valid for the hook's call only.
struct WinBannerParts {
  platform::Object* banner = nullptr;        // the banner object GameController shows
  bool isGreen = false;                      // the Left side's win
  platform::Object* txtSan = nullptr;        // the text shown in sandbox mode
  platform::Object* txtCam = nullptr;        // the text shown in campaign mode
  platform::Button* nextLevel = nullptr;     // the Next Level button (green banner only)
  PanelGameplay* gamePlay = nullptr;         // the panel that loads the next level
};

using WinBannerHook = std::function<void(const WinBannerParts&)>;

// Set once when the game registers its scenes; an empty hook switches it off.
void SetWinBannerHook(WinBannerHook hook);
// Hands `parts` to the hook, if one is set.
void DressWinBanner(const WinBannerParts& parts);

}  // namespace game
