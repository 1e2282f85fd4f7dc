// The ad stand-in: the hold while a card is up (no timed call runs, the game clock stands,
// no press reaches the game), the modes and the network, joined loads, a show over another
// ad, and single handlers however often the SDK reports or the splash loads.
#include <gtest/gtest.h>

#include "ads_fixture.h"
#include "core/scene_names.h"
#include "platform/device/device.h"
#include "platform/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace {

using ads_test::AdsTest;
using platform::AdFormat;

// A timed call to watch.
class Alarm : public platform::Component {
 public:
  int rang = 0;
  void Ring() { ++rang; }
};

// Every test on this fixture starts with the managers made, an interstitial ready, and cards that
// stay up until something closes them. The countdown is cut to 1 s, so a wait of 1.5 s or more is
// enough to bring up the close button.
class StandInTest : public AdsTest {
 protected:
  StandInTest() {
    MakeManagers();
    root->isCapInter = true;
    sdk().KeepCardsOpen(true);
    sdk().Behaviour(AdFormat::Interstitial).runSeconds = 1.0f;
    MakeReady(AdFormat::Interstitial);
  }
};

TEST_F(StandInTest, WhileACardIsUpNoTimedCallRunsAndTheGameClockStands) {
  auto* alarm = rt().CreateObject("Alarm")->Add<Alarm>();
  // Due after 0.1 s of game time, well inside the 2 s the card is held below, so a call that
  // ignored the hold would have rung by then.
  alarm->Invoke(&Alarm::Ring, 0.1f);
  ads->showIntertital();
  ASSERT_TRUE(sdk().CardShown());
  const double clock = rt().GetClock().time;
  // Frames go on being counted while the time stands: the runtime keeps running and only game time
  // is held, which lets the card finish its countdown.
  const auto frames = rt().GetClock().frameCount;
  StepSeconds(2.0f);  // past the call's due time and the card's countdown
  EXPECT_EQ(alarm->rang, 0);
  EXPECT_EQ(rt().GetClock().time, clock);
  EXPECT_GT(rt().GetClock().frameCount, frames);
  EXPECT_TRUE(sdk().CloseButtonShown());
  ClickAt(CardCloseCentre());
  EXPECT_FALSE(sdk().CardShown());
  // The call is still waiting when the card goes, so these frames have to cover what is left of
  // its 0.1 s. It then rings once, with no extra rings for the time held.
  Step(8);
  EXPECT_EQ(alarm->rang, 1);
}

TEST_F(StandInTest, AClickOnTheCardReachesNoGameButton) {
  platform::Object* canvas = platform::CreateUiObject(rt(), "Canvas", nullptr);
  canvas->Add<platform::Canvas>();
  platform::Object* element = platform::CreateUiObject(rt(), "BehindTheAd", canvas);
  auto* rect = element->Get<platform::RectTransform>();
  // Anchors from 0 to 1 stretch the button across the canvas, so both the middle of the screen and
  // the card's close button lie over it and a leaked press would be counted at either place.
  rect->anchorMin = {0, 0};
  rect->anchorMax = {1, 1};
  element->Add<platform::Image>()->raycastTarget = true;
  int pressed = 0;
  element->Add<platform::Button>()->onClick.AddListener([&pressed] { ++pressed; });
  Step();
  const platform::Vec2 middle{rt().ScreenWidth() / 2.0f, rt().ScreenHeight() / 2.0f};
  ads->showIntertital();
  ClickAt(middle);
  EXPECT_EQ(pressed, 0);
  EXPECT_EQ(sdk().Count("interstitial clicked"), 0) << "heard only once the card is gone";
  // Outlasts the 1 s countdown, so the next press lands on a close button that is showing.
  StepSeconds(1.5f);
  ClickAt(CardCloseCentre());  // the close, over the button too
  EXPECT_FALSE(sdk().CardShown());
  EXPECT_EQ(pressed, 0);
  // The click held back during the card is reported in these frames. The count of 1 also shows
  // that the closing press is not taken for a click on the ad.
  Step(2);
  EXPECT_EQ(sdk().Count("interstitial clicked"), 1);
  ClickAt(middle);
  EXPECT_EQ(pressed, 1) << "the game takes presses again";
}

TEST_F(StandInTest, AShowWhileAnotherAdIsUpFailsToDisplay) {
  MakeReady(AdFormat::Rewarded);
  ads->showIntertital();
  sdk().ShowRewardedAd(game::AdsManager::Id_VideoReward());
  StepSeconds(1.5f);
  sdk().CloseCard();
  Step(2);
  EXPECT_EQ(sdk().Count("rewarded display failed: ad already showing"), 1);
  EXPECT_EQ(sdk().State(AdFormat::Rewarded), platform::AdUnitState::Ready);
}

TEST_F(StandInTest, ALoadInFlightIsJoinedAndOfflineLoadsFailButAReadyAdStays) {
  Fill(AdFormat::Rewarded);
  // The latency keeps the first load in flight when the second call arrives; the two must then end
  // in a single report.
  sdk().Behaviour(AdFormat::Rewarded).latencySeconds = 0.1f;
  // Loads made before this point are already in the count, so the check is for one more than this,
  // not for a total.
  const int loaded = sdk().Count("rewarded loaded");
  ads->LoadRewardedAd();
  ads->LoadRewardedAd();
  Step(12);
  EXPECT_EQ(sdk().Count("rewarded loaded"), loaded + 1);
  // The network goes only after the rewarded ad has loaded: an ad already held stays available,
  // while a new load fails.
  rt().GetService<platform::DeviceService>()->SetReachability(platform::Reachability::NotReachable);
  EXPECT_TRUE(ads->isAvableVideo());
  Fill(AdFormat::AppOpen);
  sdk().LoadAppOpenAd(game::AOAManager::AppOpenAdUnitId());
  Step(3);
  EXPECT_EQ(sdk().Count("app-open load failed: network error"), 1);
  EXPECT_TRUE(ads->isAvableVideo());
}

TEST_F(AdsTest, TwoManagersStartingOneSdkEachSetUpOnce) {
  // Both managers initialise the SDK and each call is reported, so a manager could hear two
  // reports. One subscriber per event and one app-open load show that its setup did not run twice.
  MakeManagers(true, true);
  EXPECT_EQ(sdk().Count("sdk initialise"), 2);
  EXPECT_EQ(sdk().Count("sdk initialized"), 2) << "the stand-in reports each initialise";
  EXPECT_EQ(sdk().interstitial.loaded.SubscriberCount(), 1u);
  EXPECT_EQ(sdk().rewarded.rewardReceived.SubscriberCount(), 1u);
  EXPECT_EQ(sdk().banner.revenuePaid.SubscriberCount(), 1u);
  EXPECT_EQ(sdk().appOpen.hidden.SubscriberCount(), 1u);
  EXPECT_EQ(sdk().Count("app-open load"), 1);
}

TEST_F(AdsTest, ASecondSplashLeavesSingleManagersAndHandlers) {
  rt().LoadSceneNow(game::kSplashScene);
  Step(3);
  // Unlike LoadSceneNow above, this load is left for the following frames to carry out.
  rt().LoadScene(game::kSplashScene);  // again, as a scene change during play would
  Step(3);
  EXPECT_EQ(rt().FindAll<game::AdsManager>().size(), 1u);
  EXPECT_EQ(rt().FindAll<game::HandleAnalytics>().size(), 1u);
  EXPECT_EQ(rt().FindAll<game::AOAManager>().size(), 1u);
  // The same two calls as a single start makes, one per manager, so the second splash adds none.
  EXPECT_EQ(sdk().Count("sdk initialise"), 2);
  EXPECT_EQ(sdk().interstitial.hidden.SubscriberCount(), 1u);
  EXPECT_EQ(sdk().appOpen.hidden.SubscriberCount(), 1u);
  EXPECT_EQ(analytics().ChecksStarted(), 1);
  ASSERT_NE(game::AdsManager::Instance(), nullptr);
  EXPECT_NE(game::AdsManager::Instance()->_loadingAds.Get(), nullptr) << "the overlays persist with it";
}

TEST_F(AdsTest, TheModesSetHowLoadsAnswerAndOffSwitchesTheGamesAdsOff) {
  // NoFill and Off give the same load answer; what tells them apart is isShowAds, which only Off
  // turns false.
  struct Case {
    platform::AdsMode mode;
    bool isShowAds;
    const char* answer;
  };
  const Case cases[] = {
      {platform::AdsMode::Fill, true, "interstitial loaded"},
      {platform::AdsMode::NoFill, true, "interstitial load failed: no fill"},
      {platform::AdsMode::Off, false, "interstitial load failed: no fill"},
  };
  for (const Case& c : cases) {
    // Declared before the runtime, so it is destroyed after it and the data folder outlasts its
    // user.
    testing_support::TempDir data;
    platform::Runtime other;
    other.SetDataDir(data.Path().string());
    platform::EngineOptions options;
    options.ads = c.mode;
    platform::InstallEngineServices(other, options);
    // The root manager comes after the services because its isShowAds follows the ads mode
    // installed with them.
    const game::RootManager* made = game::CreateRootManager(other)->Get<game::RootManager>();
    EXPECT_EQ(made->isShowAds, c.isShowAds) << platform::AdsModeName(c.mode);
    EXPECT_TRUE(made->isShowAoA);
    auto* sdk = other.GetService<platform::AdsSdk>();
    sdk->LoadInterstitial("0000000000000000");
    // Step drives the fixture's own runtime, so this one is advanced by hand, with 60 frames for
    // the load to answer.
    for (int i = 0; i < 60; ++i) other.Frame(kFrame);
    EXPECT_EQ(sdk->Count(c.answer), 1) << platform::AdsModeName(c.mode);
  }
}

}  // namespace
