// The reward pop-ups in the gameplay scene: the persistent managers the splash scene makes
// (the switchboard, the ad service with its overlays, the analytics facade unless a test
// leaves it out), rewarded videos that fill and run one frame, then the gameplay scene, and
// the presses a player makes: a premium item's button on its page, the pop-ups' buttons.
#pragma once

#include <string>

#include "ads/ads_config.h"
#include "ads/ads_manager.h"
#include "ads/handle_analytics.h"
#include "ads/panel_reward.h"
#include "ads/panel_reward_coin.h"
#include "ads/reward_texts.h"
#include "core/root_manager.h"
#include "platform/device/device.h"
#include "platform/scene/object.h"
#include "platform/sdk/ads_sdk.h"
#include "platform/sdk/analytics_sdk.h"
#include "platform/ui/scroll_list.h"
#include "sandbox/gameplay_fixture.h"
#include "sandbox/reward_preview.h"
#include "screens/ad_overlays.h"

namespace ads_test {

using platform::AdFormat;

// A premium item: its button, the tab of its page, its lock flag and its padlock.
struct Premium {
  const char* button;
  const char* tab;
  bool game::GameController::*lock;
  platform::Ref<platform::Object> game::PanelReward::*marker;
};
inline constexpr Premium kLightBlue{"Stab_LightBlue", "TabMelee", &game::GameController::isReward_LightBlue,
                                    &game::PanelReward::lockLigh_Blue};
inline constexpr Premium kLightRed{"Stab_LightRed", "TabMelee", &game::GameController::isReward_LightRed,
                                   &game::PanelReward::lockLigh_Red};
inline constexpr Premium kTesla{"Rang_Tesla", "TabRanged", &game::GameController::isRewardTesla,
                                &game::PanelReward::lockTesla};
inline constexpr Premium kStar{"Armor_Star", "TabEquipment", &game::GameController::isRewardStar,
                               &game::PanelReward::lockStar};
inline constexpr Premium kPremiums[] = {kLightBlue, kLightRed, kTesla, kStar};

class RewardPopupTest : public sandbox_test::GameplayTest {
 protected:
  platform::AdsSdk& sdk() { return *rt().GetService<platform::AdsSdk>(); }
  platform::AnalyticsSdk& analytics() { return *rt().GetService<platform::AnalyticsSdk>(); }

  // The managers, rewarded videos filling at once (unless `fill` is false: no video ever
  // comes, and each wait runs out after 5 s of fixed steps), then the gameplay scene.
  void Start(bool campaign = false, bool withFacade = true, bool fill = true) {
    root = game::CreateRootManager(rt())->Get<game::RootManager>();
    ads = rt().CreateObject("AdsManager")->Add<game::AdsManager>();
    ads->SdkKey = game::AdsSettings().sdkKey;
    game::BuildAdOverlays(rt(), *ads);
    if (withFacade) rt().CreateObject("HandleAnalytics")->Add<game::HandleAnalytics>();
    platform::AdUnitBehaviour& rewarded = sdk().Behaviour(AdFormat::Rewarded);
    rewarded.fill = fill;
    rewarded.latencySeconds = 0.0f;
    rewarded.runSeconds = 0.0f;  // a shown video runs one frame
    Step(2);
    LoadGameplay(campaign);
    StepSeconds(0.5f);  // the first rewarded video is ready
    FindPopups();
  }
  void FindPopups() {
    reward = rt().FindFirst<game::PanelReward>();
    if (!reward && controller && controller->panelReward) reward = controller->panelReward->Get<game::PanelReward>();
    coins = panel && panel->panelCoinReward ? panel->panelCoinReward->Get<game::PanelRewardCoin>() : nullptr;
  }

  void SetOnline(bool online) {
    rt().GetService<platform::DeviceService>()->SetReachability(
        online ? platform::Reachability::ViaLocalAreaNetwork : platform::Reachability::NotReachable);
  }
  // The premium item's button on its open page, scrolled into view, pressed.
  void PressItem(const Premium& item) {
    Click(ButtonNamed(item.tab));
    platform::Object& button = ButtonNamed(item.button);
    auto* scroll = button.Parent()->Parent()->Get<platform::ScrollList>();
    if (scroll) scroll->Reveal(*button.Get<platform::RectTransform>());
    Step();
    Click(button);
  }
  // A button of the shown pop-up.
  void PressPopup(const char* name) { Click(ButtonNamed(name)); }
  // Watch, then the frames a ready video needs to play and pay.
  void WatchAndWait(int frames = 6) {
    PressPopup("BtnWatch");
    Step(frames);
  }

  [[nodiscard]] bool Shown(const platform::Ref<platform::Object>& object) const {
    return object && object->ActiveInHierarchy();
  }
  // A padlock counts as shown while its own object is on (its page may be closed).
  [[nodiscard]] bool MarkerOn(const Premium& item) const {
    const platform::Object* marker = (reward->*item.marker).Get();
    return marker && marker->ActiveSelf();
  }
  [[nodiscard]] bool UnlockShown() const { return reward && reward->Owner().ActiveSelf(); }
  [[nodiscard]] bool CoinShown() const { return coins && coins->Owner().ActiveSelf(); }
  [[nodiscard]] bool NoticeShown() const { return reward && Shown(reward->panelNotInternet); }
  [[nodiscard]] int UnlockEvents() { return analytics().CountEvents(game::AdsSettings().itemUnlockedEvent); }
  [[nodiscard]] int CoinEvents() { return analytics().CountEvents(game::AdsSettings().coinVideoEvent); }
  [[nodiscard]] int VideosShown() { return sdk().Count("rewarded show"); }

  game::RootManager* root = nullptr;
  game::AdsManager* ads = nullptr;
  game::PanelReward* reward = nullptr;
  game::PanelRewardCoin* coins = nullptr;
};

}  // namespace ads_test
