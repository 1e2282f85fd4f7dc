// The splash with ads filling: the app-open ad the manager asked for at start-up is ready at
// 4 s and shows over the home scene, which waits behind it until the card is closed.
#include <gtest/gtest.h>

#include "ads_fixture.h"
#include "core/game_data.h"
#include "core/scene_names.h"
#include "screens/panel_home.h"

namespace {

using ads_test::AdsTest;
using platform::AdFormat;

TEST_F(AdsTest, TheSplashShowsTheAppOpenCardAndHomeComesThroughOnItsClose) {
  sdk().Behaviour(AdFormat::AppOpen).fill = true;
  sdk().KeepCardsOpen(true);
  rt().LoadSceneNow(game::kSplashScene);
  const double start = rt().GetClock().time;
  while (rt().SceneName() == game::kSplashScene && rt().GetClock().time - start < 5.0) Step();
  ASSERT_EQ(rt().SceneName(), game::kHomeScene);
  ASSERT_TRUE(sdk().CardShown());
  EXPECT_EQ(sdk().CardFormat(), AdFormat::AppOpen);
  Step(10);
  game::PanelHome* home = game::PanelHome::Instance();
  ASSERT_NE(home, nullptr);
  EXPECT_FALSE(home->HasStarted()) << "the home screen waits behind the ad";
  StepSeconds(5.0f);
  ClickAt(CardCloseCentre());
  EXPECT_FALSE(sdk().CardShown());
  Step(2);
  EXPECT_TRUE(home->HasStarted());
  EXPECT_EQ(sdk().Count("app-open load"), 2) << "the close asked for the next one";
}

TEST_F(AdsTest, WithAdsRemovedTheSplashShowsNoCard) {
  sdk().Behaviour(AdFormat::AppOpen).fill = true;
  game::GameData::SetRemoveAds(1);
  rt().LoadSceneNow(game::kSplashScene);
  StepSeconds(4.5f);
  EXPECT_EQ(rt().SceneName(), game::kHomeScene);
  EXPECT_FALSE(sdk().CardShown());
}

}  // namespace
