// The home screen: the state a fresh load shows (also after a campaign game), the tab and
// map sequences, Play, and the campaign level marker placed and removed.
#include <gtest/gtest.h>

#include <string>

#include "core/audio_manager.h"
#include "core/game_data.h"
#include "core/root_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "screens/loading_mana.h"
#include "screens/loading_panels.h"
#include "screens/panel_home.h"
#include "screens/screen_scenes.h"
#include "screens_fixture.h"

namespace {

using game::GameData;
using game::PanelHome;
using game::RootManager;

class PanelHomeTest : public screens_test::ScreensTest {
 protected:
  PanelHomeTest() {
    root = game::CreateRootManager(rt())->Get<RootManager>();
    Tick();
  }
  // Loads the home scene and runs its first frame (the screen starts).
  void OpenHome() {
    rt().LoadSceneNow(game::kHomeScene);
    Tick();
    home = PanelHome::Instance();
    ASSERT_NE(home, nullptr);
  }
  // Effect-pool sources playing now: the clicks of this frame (they outlast one frame).
  int ClicksPlaying() {
    int playing = 0;
    for (const auto& source : game::AudioManager::Instance().listFxSound) playing += source && source->IsPlaying();
    return playing;
  }
  // Lets every click end.
  void Quiet() { Tick(64); }
  // The shown highlights' indexes, as a string ("3").
  std::string ShownHighlights() const {
    std::string shown;
    for (std::size_t i = 0; i < home->select.size(); ++i) {
      if (home->select[i]->ActiveSelf()) shown += std::to_string(i);
    }
    return shown;
  }
  [[nodiscard]] bool SandboxState() const {
    return home->sandbox->ActiveSelf() && !home->campains->ActiveSelf() && !root->isCampaigns &&
           home->btnSandBox->Owner().Get<platform::Image>()->color == home->coSelect &&
           home->btnCampaign->Owner().Get<platform::Image>()->color == home->coOld;
  }
  [[nodiscard]] bool CampaignState() const {
    return !home->sandbox->ActiveSelf() && home->campains->ActiveSelf() && root->isCampaigns &&
           home->btnSandBox->Owner().Get<platform::Image>()->color == home->coOld &&
           home->btnCampaign->Owner().Get<platform::Image>()->color == home->coSelect;
  }
  void Press(const std::string& button) { Shown(button).Get<platform::Button>()->Click(); }

  RootManager* root = nullptr;
  PanelHome* home = nullptr;
};

// Whatever was chosen before the load (campaign mode and map 4, or nothing), a fresh home
// screen is the Sandbox state on map 0, with no click.
TEST_F(PanelHomeTest, AFreshLoadStartsInSandboxOnTheFirstMap) {
  struct Case {
    const char* before;
    bool campaign;
    int map;
  };
  for (const Case c : {Case{"a fresh install", false, 0}, Case{"a campaign game", true, 4}}) {
    root->isCampaigns = c.campaign;
    GameData::SetMapIndex(c.map);
    OpenHome();
    EXPECT_TRUE(SandboxState()) << c.before;
    EXPECT_EQ(ShownHighlights(), "0") << c.before;
    EXPECT_EQ(GameData::MapIndex(), 0) << c.before;
    EXPECT_EQ(home->select.size(), 6u);
    EXPECT_TRUE(home->listLevelObject.empty());
    EXPECT_FALSE(home->panelLoadingGame->ActiveSelf());
    EXPECT_EQ(ClicksPlaying(), 0) << c.before;
  }
}

// Map 3, Campaign, Sandbox: map 3 is still the one chosen, and each press clicked (Campaign
// twice: its tab, then the level list choosing its first level).
TEST_F(PanelHomeTest, TheMapChoiceOutlivesAVisitToTheCampaignTab) {
  OpenHome();
  struct Step {
    const char* button;
    bool campaign;
    int clicks;
  };
  for (const Step step : {Step{"BtnMap3", false, 1}, Step{"BtnCampaign", true, 2}, Step{"BtnSandbox", false, 1}}) {
    Press(step.button);
    EXPECT_EQ(ClicksPlaying(), step.clicks) << step.button;
    EXPECT_EQ(step.campaign ? CampaignState() : SandboxState(), true) << step.button;
    EXPECT_EQ(ShownHighlights(), "3") << step.button;
    EXPECT_EQ(GameData::MapIndex(), 3) << step.button;
    Quiet();
  }
}

// A map index without a highlight changes nothing and plays nothing.
TEST_F(PanelHomeTest, AMapIndexOutsideTheHighlightsIsPassedOver) {
  OpenHome();
  home->SelectMap(2);
  Quiet();
  for (const int index : {-1, 6, 99}) {
    home->SelectMap(index);
    EXPECT_EQ(ShownHighlights(), "2") << index;
    EXPECT_EQ(GameData::MapIndex(), 2) << index;
    EXPECT_EQ(ClicksPlaying(), 0) << index;
  }
}

// Play right after the start: the home panel hides, the loading panel shows, and the arena
// will be the sandbox on map 0.
TEST_F(PanelHomeTest, PlayAfterTheStartLeadsToSandboxOnTheFirstMap) {
  OpenHome();
  Press("BtnPlay");
  EXPECT_EQ(ClicksPlaying(), 1);
  EXPECT_FALSE(home->Owner().ActiveSelf());
  platform::Object* loading = home->panelLoadingGame.Get();
  ASSERT_NE(loading, nullptr);
  EXPECT_TRUE(loading->ActiveInHierarchy()) << "the loading panel lies outside the home panel";
  EXPECT_NE(loading->Get<game::LoadingMana>(), nullptr);
  EXPECT_FALSE(root->isCampaigns);
  EXPECT_EQ(GameData::MapIndex(), 0);
}

// Two markers without a removal both stay, under their buttons at the buttons' scale; one
// removal then takes both, and the list is empty.
TEST_F(PanelHomeTest, MarkersStayUntilOneRemovalTakesThemAll) {
  OpenHome();
  platform::Object* list = Named("LevelList");
  ASSERT_NE(list, nullptr);
  platform::Object* first = platform::CreateUiObject(rt(), "Level1", list);
  platform::Object* second = platform::CreateUiObject(rt(), "Level2", list);
  second->GetTransform().SetLocalScale({0.5f, 0.5f, 1.0f});
  home->Spawn_Select(first);
  home->Spawn_Select(second);
  ASSERT_EQ(home->listLevelObject.size(), 2u);
  platform::Object* markerOne = home->listLevelObject[0].Get();
  platform::Object* markerTwo = home->listLevelObject[1].Get();
  ASSERT_NE(markerOne, nullptr);
  ASSERT_NE(markerTwo, nullptr);
  EXPECT_EQ(markerOne->Parent(), first);
  EXPECT_EQ(markerTwo->Parent(), second);
  EXPECT_EQ(markerTwo->GetTransform().LocalScale(), (platform::Vec3{1.0f, 1.0f, 1.0f}));
  Tick();
  ASSERT_TRUE(home->listLevelObject[0] && home->listLevelObject[1]) << "both markers live";

  home->RemoveToppingObjects();
  EXPECT_TRUE(home->listLevelObject.empty());
  Tick();
  EXPECT_EQ(Named(game::kLevelMarkerTemplate), nullptr) << "both markers removed";
  EXPECT_EQ(ClicksPlaying(), 0) << "markers make no sound";
}

// A removal with no marker, or with one already gone, leaves an empty list.
TEST_F(PanelHomeTest, RemovalOnAnEmptyOrStaleListDoesNothingElse) {
  OpenHome();
  home->RemoveToppingObjects();
  EXPECT_TRUE(home->listLevelObject.empty());
  platform::Object* button = platform::CreateUiObject(rt(), "Level1", Named("LevelList"));
  home->Spawn_Select(button);
  rt().Destroy(home->listLevelObject[0].Get());
  Tick();
  home->RemoveToppingObjects();
  EXPECT_TRUE(home->listLevelObject.empty());
  EXPECT_NE(Named("Level1"), nullptr) << "the level button stays";
}

}  // namespace
