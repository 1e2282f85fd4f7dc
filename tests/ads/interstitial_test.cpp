// The interstitial: its three gates, the one retry after a failed load, and what a closed
// interstitial restarts, with and without the gameplay scene's capping timer and facade.
#include <gtest/gtest.h>

#include "ads_fixture.h"

namespace {

using ads_test::AdsTest;
using platform::AdFormat;

TEST_F(AdsTest, TheInterstitialGatesDecideWhatShowsAndWhatLoads) {
  struct Case {
    bool isShowAds, ready, isCapInter;
    bool shown;
    int loads;  // load requests the call makes
  };
  const Case cases[] = {
      {false, false, true, false, 0},  // ads off: nothing at all
      {true, false, true, false, 1},   // none ready: one load each call
      {true, false, false, false, 1},
      {false, true, true, false, 0},   // ads off, one ready: still nothing
      {true, true, false, false, 0},   // capped: not even a load
      {true, true, true, true, 0},
  };
  MakeManagers();
  sdk().Behaviour(AdFormat::Interstitial).runSeconds = 0.0f;  // a shown card closes itself next frame
  for (const Case& c : cases) {
    if (c.ready) {
      MakeReady(AdFormat::Interstitial);
    } else {
      Fill(AdFormat::Interstitial, false);
      StepSeconds(1.2f);  // whatever was in flight has answered
    }
    root->isShowAds = c.isShowAds;
    root->isCapInter = c.isCapInter;
    root->isShowAoA = true;
    const int loads = sdk().Count("interstitial load");
    const int shows = sdk().Count("interstitial shown");
    ads->showIntertital();
    EXPECT_EQ(sdk().Count("interstitial shown") - shows, c.shown ? 1 : 0) << c.isShowAds << c.ready << c.isCapInter;
    EXPECT_EQ(sdk().Count("interstitial load") - loads, c.loads) << c.isShowAds << c.ready << c.isCapInter;
    EXPECT_EQ(root->isShowAoA, !c.shown) << "isShowAoA goes off only for a shown interstitial";
    Step(3);
  }
}

TEST_F(AdsTest, EveryCallWithoutAReadyInterstitialAsksForALoad) {
  MakeManagers();
  root->isCapInter = true;
  const int loads = sdk().Count("interstitial load");
  for (int i = 0; i < 3; ++i) ads->showIntertital();
  EXPECT_EQ(sdk().Count("interstitial load") - loads, 3);
}

TEST_F(AdsTest, TwoFailedLoadsInARowAreRetriedOnceAndASuccessResetsTheCount) {
  MakeManagers();
  // The service's own first load failed (no fill), was retried once, and the retry failed.
  StepSeconds(2.0f);
  EXPECT_EQ(sdk().Count("interstitial load"), 2);
  EXPECT_EQ(ads->countLoadIntertitical, 2);
  MakeReady(AdFormat::Interstitial);
  EXPECT_EQ(ads->countLoadIntertitical, 0);
  // Spend the ad so the next load really goes out.
  root->isCapInter = true;
  sdk().Behaviour(AdFormat::Interstitial).runSeconds = 0.0f;
  ads->showIntertital();
  Step(3);
  Fill(AdFormat::Interstitial, false);
  const int loads = sdk().Count("interstitial load");
  ads->LoadInter();
  Step(6);
  EXPECT_EQ(sdk().Count("interstitial load") - loads, 2) << "the first failure after a success is retried";
  EXPECT_EQ(ads->countLoadIntertitical, 2);
}

TEST_F(AdsTest, AClosedInterstitialRestartsTheCappingTurnsTheAppOpenAdOnAndLogsOnce) {
  MakeManagers();
  auto* capping = rt().CreateObject("Capping")->Add<ads_test::CountingCapping>();
  MakeReady(AdFormat::Interstitial);
  root->isCapInter = true;
  sdk().KeepCardsOpen(true);
  sdk().Behaviour(AdFormat::Interstitial).runSeconds = 0.0f;
  ads->showIntertital();
  EXPECT_FALSE(root->isShowAoA);
  Step(3);
  EXPECT_EQ(capping->calls, 0) << "still showing";
  sdk().CloseCard();
  Step(2);
  EXPECT_EQ(capping->calls, 1);
  EXPECT_TRUE(root->isShowAoA);
  EXPECT_EQ(analytics().CountEvents(game::AdsSettings().interstitialClosedEvent), 1);
}

// A resume-app interstitial closes where no capping timer is, or before the facade exists.
TEST_F(AdsTest, AClosedInterstitialWithoutCappingOrFacadeStillTurnsTheAppOpenAdOn) {
  MakeManagers(/*withAnalytics=*/false);
  MakeReady(AdFormat::Interstitial);
  root->isCapInter = true;
  sdk().Behaviour(AdFormat::Interstitial).runSeconds = 0.0f;
  ads->showIntertital();
  Step(3);
  EXPECT_FALSE(sdk().CardShown());
  EXPECT_TRUE(root->isShowAoA);
  EXPECT_EQ(analytics().CountEvents(game::AdsSettings().interstitialClosedEvent), 0);
}

TEST_F(AdsTest, AFailedDisplayIsNotReloadedAndLeavesTheAppOpenAdOff) {
  MakeManagers();
  MakeReady(AdFormat::Interstitial);
  sdk().Behaviour(AdFormat::Interstitial).displayFails = true;
  root->isCapInter = true;
  const int loads = sdk().Count("interstitial load");
  ads->showIntertital();
  Step(3);
  EXPECT_EQ(sdk().Count("interstitial display failed: display failed"), 1);
  EXPECT_EQ(sdk().Count("interstitial load"), loads);
  EXPECT_FALSE(root->isShowAoA);
}

TEST_F(AdsTest, WithoutASwitchboardAdsCountAsOff) {
  ads = rt().CreateObject("AdsManager")->Add<game::AdsManager>();
  Step(2);
  MakeReady(AdFormat::Interstitial);
  const int shows = sdk().Count("interstitial show");
  ads->showIntertital();
  ads->ShowVideoReward({});
  EXPECT_EQ(sdk().Count("interstitial show"), shows);
  EXPECT_FALSE(sdk().CardShown());
}

}  // namespace
