// The win banners: a sandbox showing lasts Time (also one shown again soon after Reset hid
// the one before), the campaign's stays and shows its own text with Next Level, sandbox
// play never offers Next Level, and the first banner of a scene ends the tutorial.
#include <gtest/gtest.h>

#include "campaign/panel_win_all.h"
#include "campaign_play_fixture.h"
#include "sandbox/game_controller.h"

namespace {

using game::PanelWinAll;

class WinBannerTest : public campaign_test::CampaignPlayTest {
 protected:
  PanelWinAll& Of(platform::Object& banner) { return *banner.Get<PanelWinAll>(); }
  bool Shows(platform::Object& banner, const char* part) {
    platform::Object* found = banner.FindChild(part);
    return found && found->ActiveInHierarchy();
  }
  bool NextLevelShown() {
    platform::Object* button = rt().FindByName("BtnNextLevel");
    return button && button->ActiveInHierarchy();
  }
};

TEST_F(WinBannerTest, BothBannersCarryTheirPanelWithTheirTexts) {
  LoadPlay(/*campaign=*/false);
  for (const bool green : {true, false}) {
    platform::Object& banner = green ? GreenBanner() : RedBanner();
    ASSERT_NE(banner.Get<PanelWinAll>(), nullptr);
    EXPECT_EQ(Of(banner).isGreen, green);
    EXPECT_EQ(Of(banner).Time, 3);
    EXPECT_TRUE(Of(banner).txtSan);
    EXPECT_EQ(static_cast<bool>(Of(banner).txtCam), green) << "only the green banner has a campaign text";
    EXPECT_EQ(Of(banner).gamePlay.Get(), panel);
  }
}

// Each sandbox showing lasts 3 s: the first alone, and one shown 1 s after Reset hid the
// first (which would otherwise still hide it at the first showing's 3 s).
TEST_F(WinBannerTest, ASandboxBannerHidesThreeSecondsAfterEachShowing) {
  LoadPlay(/*campaign=*/false);
  for (const bool green : {true, false}) {
    SCOPED_TRACE(green ? "green" : "red");
    platform::Object& banner = green ? GreenBanner() : RedBanner();
    banner.SetActive(true);
    StepSeconds(2.95f);
    EXPECT_TRUE(banner.ActiveSelf());
    StepSeconds(0.1f);
    EXPECT_FALSE(banner.ActiveSelf()) << "hidden at 3 s";

    banner.SetActive(true);
    StepSeconds(1.0f);
    Click(ButtonNamed("BtnReset"));
    EXPECT_FALSE(banner.ActiveSelf()) << "Reset hides it";
    StepSeconds(1.0f);
    banner.SetActive(true);  // the next round's win, 2 s into the first showing's 3
    StepSeconds(2.9f);
    EXPECT_TRUE(banner.ActiveSelf()) << "the earlier showing's hide does not reach this one";
    StepSeconds(0.15f);
    EXPECT_FALSE(banner.ActiveSelf());
  }
}

TEST_F(WinBannerTest, TheGreenBannersTextAndNextLevelFollowTheMode) {
  struct Case {
    bool campaign;
    bool campaignText;  // txtCam shown, txtSan hidden
  };
  for (const Case c : {Case{false, false}, Case{true, true}}) {
    SCOPED_TRACE(c.campaign ? "campaign" : "sandbox");
    LoadPlay(c.campaign);
    GreenBanner().SetActive(true);
    Step();
    EXPECT_EQ(Shows(GreenBanner(), "TxtCampaign"), c.campaignText);
    EXPECT_EQ(Shows(GreenBanner(), "TxtSandbox"), !c.campaignText);
    EXPECT_EQ(NextLevelShown(), c.campaign) << "Next Level only in the campaign";
  }
}

// In the campaign neither banner hides itself; the red one shows its one text.
TEST_F(WinBannerTest, ACampaignBannerStaysUntilThePlayerMovesOn) {
  LoadPlay(/*campaign=*/true);
  for (platform::Object* banner : {&GreenBanner(), &RedBanner()}) {
    banner->SetActive(true);
    StepSeconds(10.0f);
    EXPECT_TRUE(banner->ActiveSelf()) << banner->Name();
    banner->SetActive(false);
  }
  RedBanner().SetActive(true);
  Step();
  EXPECT_TRUE(Shows(RedBanner(), "TxtSandbox"));
  EXPECT_FALSE(NextLevelShown());
}

// A first play's tutorial ends with the first banner shown, whichever side won.
TEST_F(WinBannerTest, TheFirstBannerShownEndsTheTutorial) {
  for (const bool green : {true, false}) {
    SCOPED_TRACE(green ? "green" : "red");
    game::GameData::SetTutorial(0);
    LoadPlay(/*campaign=*/false);
    ASSERT_EQ(game::GameData::Tutorial(), 0);
    (green ? GreenBanner() : RedBanner()).SetActive(true);
    Step();
    EXPECT_EQ(game::GameData::Tutorial(), 1);
    EXPECT_TRUE(controller->btnReset->Interactable());
  }
}

// A banner outside a gameplay scene (no GameController, no switchboard) shows and hides as
// in sandbox play and ends nothing.
class WinBannerAloneTest : public testing_support::RuntimeTest {
 protected:
  WinBannerAloneTest() { InstallEngine(); }
};

TEST_F(WinBannerAloneTest, WithoutAGameControllerTheTutorialIsLeftAsItIs) {
  game::GameData::SetTutorial(0);
  platform::Object* banner = rt().CreateObject("Banner");
  banner->SetActive(false);
  banner->Add<PanelWinAll>();
  banner->SetActive(true);
  StepSeconds(3.1f);
  EXPECT_FALSE(banner->ActiveSelf());
  EXPECT_EQ(game::GameData::Tutorial(), 0);
}

}  // namespace
