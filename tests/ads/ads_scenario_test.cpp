// The interstitial as a player meets it, headless with ads filling and the tutorial done:
// the first item press shows one and the scene stands still behind it until its close; a
// fighter each side, Battle, a win panel; Reset 30 s and 40 s after the close shows nothing
// (the first finds none ready and asks for one, the second finds it ready but capped), and
// Reset 80 s after the close shows it.
#include <gtest/gtest.h>

#include "ads/ads_manager.h"
#include "ads/handle_analytics.h"
#include "core/root_manager.h"
#include "platform/sdk/ads_sdk.h"
#include "sandbox/gameplay_fixture.h"

namespace {

using platform::AdFormat;

constexpr int kBattleFrameCap = 120 * 60;  // two simulated minutes

class AdsScenarioTest : public sandbox_test::GameplayTest {
 protected:
  platform::AdsSdk& sdk() { return *rt().GetService<platform::AdsSdk>(); }
  double Now() const { return runtime_->GetClock().time; }
  // Steps until `seconds` of game time after `from`.
  void StepTo(double from, double seconds) {
    while (Now() < from + seconds - 1e-6) Step();
  }
  int Shown() { return sdk().Count("interstitial shown"); }
};

TEST_F(AdsScenarioTest, AnInterstitialHoldsTheArenaThenTheCappingSpacesTheNext) {
  game::CreateRootManager(rt());
  rt().CreateObject("AdsManager")->Add<game::AdsManager>();
  rt().CreateObject("HandleAnalytics")->Add<game::HandleAnalytics>();
  sdk().Behaviour(AdFormat::Interstitial).fill = true;
  sdk().KeepCardsOpen(true);
  LoadGameplay();
  StepSeconds(1.0f);  // the service's first interstitial is ready
  ASSERT_EQ(sdk().State(AdFormat::Interstitial), platform::AdUnitState::Ready);

  Click(ButtonNamed("TabFighters"));
  Click(ButtonNamed("Ragdoll_Xam"));
  ASSERT_TRUE(sdk().CardShown());
  EXPECT_EQ(Shown(), 1);
  const double shownAt = Now();
  StepSeconds(6.0f);  // past the countdown: the close is there, the arena has not moved
  EXPECT_EQ(Now(), shownAt);
  ASSERT_TRUE(sdk().CloseButtonShown());
  const platform::ScreenBox close = sdk().CloseButtonRect();
  input().PressMouse(0, close.min + close.size * 0.5f);
  Step();
  input().ReleaseMouse(0, close.min + close.size * 0.5f);
  ASSERT_FALSE(sdk().CardShown());
  const double closedAt = Now();
  Step();
  EXPECT_TRUE(manager->isRagdoll_Xam) << "the press behind the ad still selected the fighter";
  EXPECT_FALSE(game::RootManager::Instance()->isCapInter) << "capped from the close";

  Tap({-4.0f, 3.0f});
  Tap({4.0f, 3.0f});
  ASSERT_EQ(controller->value_Left, 1);
  ASSERT_EQ(controller->value_Right, 1);
  StepSeconds(1.0f);
  Click(ButtonNamed("BtnBattle"));
  ASSERT_TRUE(manager->isBattle);
  const bool won = StepUntil(
      [this] { return WinShown(); },
      kBattleFrameCap);
  ASSERT_TRUE(won);
  ASSERT_LT(Now(), closedAt + 30.0) << "the battle outlasted the first Reset's time";

  const struct {
    double after;  // seconds after the close
    int shown;     // interstitials shown by this Reset
    int loads;     // loads it asked for
  } resets[] = {{30.0, 0, 1}, {40.0, 0, 0}, {80.0, 1, 0}};
  for (const auto& reset : resets) {
    StepTo(closedAt, reset.after);
    const int shown = Shown();
    const int loads = sdk().Count("interstitial load");
    Click(ButtonNamed("BtnReset"));
    EXPECT_EQ(Shown() - shown, reset.shown) << reset.after << " s after the close";
    EXPECT_EQ(sdk().Count("interstitial load") - loads, reset.loads) << reset.after << " s after the close";
  }
  EXPECT_TRUE(sdk().CardShown());
}

}  // namespace
