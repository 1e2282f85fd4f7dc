// The app-open ad: its four gates on a return to the foreground, a pause that does nothing,
// and the next ad asked for as soon as one closes.
#include <gtest/gtest.h>

#include "ads_fixture.h"
#include "core/game_data.h"

namespace {

using ads_test::AdsTest;
using platform::AdFormat;

TEST_F(AdsTest, TheAppOpenGatesDecideBetweenShowingAndAsking) {
  struct Case {
    int removeAds;
    bool isShowAds, ready, isShowAoA;
    bool shown, asked;
  };
  const Case cases[] = {
      {0, true, false, true, false, true},   // none ready: one asked for
      {0, true, false, false, false, true},  // ...even while held back
      {1, true, false, true, false, false},  // ads removed: nothing, not even a request
      {1, true, true, true, false, false},
      {0, false, true, true, false, false},  // ads off: nothing
      {0, true, true, false, false, false},  // held back by another full-screen ad
      {0, true, true, true, true, false},
  };
  MakeManagers(/*withAnalytics=*/true, /*withAppOpen=*/true);
  sdk().Behaviour(AdFormat::AppOpen).runSeconds = 0.0f;
  for (const Case& c : cases) {
    if (c.ready) {
      MakeReady(AdFormat::AppOpen);
    } else {
      Fill(AdFormat::AppOpen, false);
      StepSeconds(1.2f);
    }
    game::GameData::SetRemoveAds(c.removeAds);
    root->isShowAds = c.isShowAds;
    root->isShowAoA = c.isShowAoA;
    const int loads = sdk().Count("app-open load");
    const int shows = sdk().Count("app-open shown");
    rt().BroadcastAppPause(false);  // back in the foreground
    EXPECT_EQ(sdk().Count("app-open shown") - shows, c.shown ? 1 : 0) << c.removeAds << c.isShowAds << c.ready;
    EXPECT_EQ(sdk().Count("app-open load") - loads, c.asked ? 1 : 0) << c.removeAds << c.isShowAds << c.ready;
    Step(3);
  }
}

TEST_F(AdsTest, APauseNeitherShowsNorAsks) {
  MakeManagers(true, true);
  MakeReady(AdFormat::AppOpen);
  const std::size_t journal = sdk().Journal().size();
  rt().BroadcastAppPause(true);
  EXPECT_EQ(sdk().Journal().size(), journal);
}

TEST_F(AdsTest, AClosedAppOpenAdAsksForTheNextAtOnce) {
  MakeManagers(true, true);
  sdk().Behaviour(AdFormat::AppOpen).runSeconds = 0.0f;
  MakeReady(AdFormat::AppOpen);
  appOpen->ShowAdIfReady();
  ASSERT_TRUE(sdk().CardShown());
  const int loads = sdk().Count("app-open load");
  Step(3);
  EXPECT_FALSE(sdk().CardShown());
  EXPECT_EQ(sdk().Count("app-open load"), loads + 1);
}

}  // namespace
