// The banner (made at SDK start, never shown) and the resume-app ad: an interstitial behind a
// short overlay, whose overlay comes down when the interstitial closes or fails to display.
#include <gtest/gtest.h>

#include "ads_fixture.h"
#include "core/game_data.h"
#include "platform/device/device.h"

namespace {

using ads_test::AdsTest;
using platform::AdFormat;

TEST_F(AdsTest, TheBannerIsMadeAtStartAndOnlyEverHidden) {
  MakeManagers();
  EXPECT_EQ(sdk().Count("banner create at the bottom"), 1);
  EXPECT_EQ(sdk().Count("banner background set"), 1);
  struct Case {
    bool isShowAds;
    int removeAds;
    bool online;
    int hideBanner, showBanner;  // hides asked for by HideBanner, by showBanner
  };
  const Case cases[] = {
      {false, 0, false, 0, 0},  // ads off: neither does anything
      {true, 0, true, 1, 0},    // online: showBanner leaves it
      {true, 1, false, 1, 0},   // ads removed
      {true, 0, false, 1, 1},   // offline with ads on: hidden
  };
  for (const Case& c : cases) {
    root->isShowAds = c.isShowAds;
    game::GameData::SetRemoveAds(c.removeAds);
    rt().GetService<platform::DeviceService>()->SetReachability(
        c.online ? platform::Reachability::ViaLocalAreaNetwork : platform::Reachability::NotReachable);
    int hides = sdk().Count("banner hide");
    ads->HideBanner();
    EXPECT_EQ(sdk().Count("banner hide") - hides, c.hideBanner);
    hides = sdk().Count("banner hide");
    ads->showBanner();
    EXPECT_EQ(sdk().Count("banner hide") - hides, c.showBanner);
  }
}

class ResumeAppTest : public AdsTest {
 protected:
  ResumeAppTest() {
    MakeManagers();
    sdk().KeepCardsOpen(true);
    sdk().Behaviour(AdFormat::Interstitial).runSeconds = 0.0f;
    MakeReady(AdFormat::Interstitial);
  }
  [[nodiscard]] bool OverlayShown() const { return ads->loadAd_ResumeApp && ads->loadAd_ResumeApp->ActiveSelf(); }
};

TEST_F(ResumeAppTest, TheOverlayShowsForHalfASecondThenTheInterstitialAndGoesWhenItCloses) {
  ads->showIntertitialFocus();
  EXPECT_TRUE(OverlayShown());
  StepSeconds(0.25f);
  ads->showIntertitialFocus();  // again within the wait: the first wait stops
  StepSeconds(0.4f);
  EXPECT_FALSE(sdk().CardShown());
  StepSeconds(0.2f);
  ASSERT_TRUE(sdk().CardShown());
  EXPECT_EQ(sdk().Count("interstitial show"), 1);
  EXPECT_TRUE(OverlayShown()) << "up behind the ad";
  sdk().CloseCard();
  Step(2);
  EXPECT_FALSE(OverlayShown()) << "taken down with the interstitial's close";
  EXPECT_TRUE(root->isShowAoA);
}

TEST_F(ResumeAppTest, AFailedDisplayTakesTheOverlayDownToo) {
  sdk().Behaviour(AdFormat::Interstitial).displayFails = true;
  ads->showIntertitialFocus();
  StepSeconds(0.6f);
  Step(2);
  EXPECT_EQ(sdk().Count("interstitial display failed: display failed"), 1);
  EXPECT_FALSE(OverlayShown());
}

TEST_F(ResumeAppTest, OfflineOrWithNoneReadyNothingShows) {
  rt().GetService<platform::DeviceService>()->SetReachability(platform::Reachability::NotReachable);
  const int loads = sdk().Count("interstitial load");
  ads->showIntertitialFocus();
  EXPECT_FALSE(OverlayShown());
  EXPECT_EQ(sdk().Count("interstitial load"), loads);
  rt().GetService<platform::DeviceService>()->SetReachability(platform::Reachability::ViaLocalAreaNetwork);
  root->isCapInter = true;
  ads->showIntertital();  // spends the ready one
  Step(3);
  ads->showIntertitialFocus();
  EXPECT_FALSE(OverlayShown());
  EXPECT_EQ(sdk().Count("interstitial load"), loads + 1) << "none ready: one asked for";
}

}  // namespace
