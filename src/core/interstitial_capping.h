// IInterstitialCapping: the gameplay scene's interstitial capping timer, as the ad service
// reaches it from below: each closed interstitial restarts it. GameController implements it.
#pragma once

#include "platform/scene/runtime.h"

namespace game {

class IInterstitialCapping {
 public:
  virtual ~IInterstitialCapping() = default;
  // Blocks interstitials for a while after one closed, then preloads the next.
  virtual void CappingInter() = 0;

  // The live capping timer of the current scene, or nullptr outside the gameplay scene.
  [[nodiscard]] static IInterstitialCapping* Find(const platform::Runtime& runtime) {
    return runtime.FindFirst<IInterstitialCapping>();
  }
};

}  // namespace game
