// The ad service's two overlays, built by the splash scene on a canvas under the AdsManager
// object (so they persist with it), sorted above every scene's canvas, both hidden:
//  - "LoadingAds": the rewarded-video wait: a dimmed screen, a panel with a turning
//    spinner (RotationLoad), "Loading video..." and the close button "BtnXAds";
//  - "LoadAdResumeApp": the resume-app ad's short wait: the same panel without a button.
#pragma once

namespace platform {
class Runtime;
}

namespace game {

class AdsManager;

// The canvas draws above every scene's canvas (they keep the default order 0).
inline constexpr int kAdOverlaySortOrder = 500;

// Builds both overlays under `ads`'s object and sets its `_loadingAds`, `btn_X_ads` and
// `loadAd_ResumeApp`.
void BuildAdOverlays(platform::Runtime& rt, AdsManager& ads);

}  // namespace game
