// The ad tests: the engine with its ad, analytics and attribution stand-ins (no fill unless a
// test asks), the whole game registered, and the persistent ad managers made as the splash
// scene makes them. A small caller component stands for a reward pop-up, and a small
// capping timer for the gameplay scene's.
#pragma once

#include <vector>

#include "ads/ads_config.h"
#include "ads/ads_manager.h"
#include "ads/aoa_manager.h"
#include "ads/handle_analytics.h"
#include "app/game_setup.h"
#include "core/interstitial_capping.h"
#include "core/root_manager.h"
#include "platform/input/input.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"
#include "platform/sdk/ads_sdk.h"
#include "platform/sdk/analytics_sdk.h"
#include "platform/sdk/attribution_sdk.h"
#include "platform/ui/rect_transform.h"
#include "screens/ad_overlays.h"
#include "support/runtime_fixture.h"

namespace ads_test {

using platform::AdFormat;

// Stands for a reward pop-up: keeps every result it hears.
class RewardCaller : public platform::Component {
 public:
  std::vector<bool> results;
  void OnResult(bool rewarded) { results.push_back(rewarded); }
};

// Stands for the gameplay scene's capping timer.
class CountingCapping : public platform::Component, public game::IInterstitialCapping {
 public:
  int calls = 0;
  void CappingInter() override { ++calls; }
};

class AdsTest : public testing_support::RuntimeTest {
 protected:
  AdsTest() {
    InstallEngine();
    game::RegisterGame(rt());
  }

  platform::AdsSdk& sdk() { return *rt().GetService<platform::AdsSdk>(); }
  platform::AnalyticsSdk& analytics() { return *rt().GetService<platform::AnalyticsSdk>(); }
  platform::AttributionSdk& attribution() { return *rt().GetService<platform::AttributionSdk>(); }
  platform::Input& input() { return *rt().GetService<platform::Input>(); }

  // The switchboard, the ad service with its overlays and (unless told otherwise) the
  // analytics facade and the app-open manager, started, with the SDK's first report heard.
  void MakeManagers(bool withAnalytics = true, bool withAppOpen = false) {
    root = game::CreateRootManager(rt())->Get<game::RootManager>();
    ads = rt().CreateObject("AdsManager")->Add<game::AdsManager>();
    ads->SdkKey = game::AdsSettings().sdkKey;
    game::BuildAdOverlays(rt(), *ads);
    if (withAnalytics) facade = rt().CreateObject("HandleAnalytics")->Add<game::HandleAnalytics>();
    if (withAppOpen) appOpen = rt().CreateObject("AOAManager")->Add<game::AOAManager>();
    Step(2);  // starts; the SDK reports it initialised
  }

  // The unit fills from now on, answering a load one frame later.
  void Fill(AdFormat format, bool fill = true) {
    platform::AdUnitBehaviour& how = sdk().Behaviour(format);
    how.fill = fill;
    how.latencySeconds = 0.0f;
  }
  // Fills the unit and loads it until it is ready.
  void MakeReady(AdFormat format) {
    Fill(format);
    switch (format) {
      case AdFormat::Interstitial: ads->LoadInter(); break;
      case AdFormat::Rewarded: ads->LoadRewardedAd(); break;
      case AdFormat::AppOpen: sdk().LoadAppOpenAd(game::AOAManager::AppOpenAdUnitId()); break;
      case AdFormat::Banner: break;
    }
    ASSERT_TRUE(StepUntil([&] { return sdk().State(format) == platform::AdUnitState::Ready; }, 60));
    Step();  // its loaded event is heard
  }

  // A press and release at a screen point, a frame apart.
  void ClickAt(platform::Vec2 at) {
    input().PressMouse(0, at);
    Step();
    input().ReleaseMouse(0, at);
    Step();
  }
  static platform::Vec2 CentreOf(const platform::Object& element) {
    platform::Vec2 corners[4];
    element.Get<platform::RectTransform>()->ScreenCorners(corners);
    return (corners[0] + corners[2]) * 0.5f;
  }
  platform::Vec2 CardCloseCentre() {
    const platform::ScreenBox box = sdk().CloseButtonRect();
    return box.min + box.size * 0.5f;
  }
  [[nodiscard]] bool LoadingOverlayShown() const { return ads->_loadingAds && ads->_loadingAds->ActiveSelf(); }

  game::RootManager* root = nullptr;
  game::AdsManager* ads = nullptr;
  game::HandleAnalytics* facade = nullptr;
  game::AOAManager* appOpen = nullptr;
};

}  // namespace ads_test
