// RootManager: absent until the splash scene wakes it, kept across loads with its switches,
// the version text with every cut removed, the stored new-version flag, the reset of
// progress and the plain stored write.
#include <gtest/gtest.h>

#include "core/game_data.h"
#include "app/game_setup.h"
#include "core/prefs_manager.h"
#include "core/root_manager.h"
#include "platform/device/device.h"
#include "platform/prefs/prefs_store.h"
#include "support/runtime_fixture.h"

namespace {

using game::GameData;
using game::RootManager;

// The fixture registers the game's scenes, because the tests load the real first scene, and a
// "gameplay" scene of one plain object that brings no RootManager of its own.
class RootManagerTest : public testing_support::RuntimeTest {
 protected:
  RootManagerTest() {
    InstallEngine();
    game::RegisterGame(rt());
    rt().RegisterScene("gameplay", [](platform::Runtime& r) { r.CreateObject("Arena"); });
  }
  void ReopenStore() { rt().AddService<platform::PrefsStore>(dataDir_.Path()); }
};

// A gameplay scene started without the splash scene finds no switchboard.
TEST_F(RootManagerTest, ReadsAbsentWithoutTheSplashScene) {
  rt().LoadSceneNow("gameplay");
  Step();
  EXPECT_EQ(RootManager::Instance(), nullptr);
}

TEST_F(RootManagerTest, SplashWakesItOnceAndLaterCopiesRemoveThemselves) {
  rt().LoadSceneNow(game::kFirstScene);
  Step();
  RootManager* root = RootManager::Instance();
  // ASSERT rather than EXPECT, since the lines below dereference root.
  ASSERT_NE(root, nullptr);
  EXPECT_TRUE(root->Owner().IsPersistent());
  EXPECT_TRUE(root->isShowAds);  // as the splash scene configures it
  // Changed on the live instance, so the checks after the loads can show that its state was kept.
  root->isCampaigns = true;
  root->isCapInter = true;

  // The first scene is loaded twice more, and each time it builds another RootManager that has to
  // give way to the first.
  for (const char* scene : {"gameplay", game::kFirstScene, "gameplay", game::kFirstScene}) {
    rt().LoadScene(scene);
    // Two steps leave room for the requested load and for the removal of the new copy.
    Step(2);
    EXPECT_EQ(RootManager::Instance(), root) << "after loading " << scene;
  }
  EXPECT_EQ(rt().FindAll<RootManager>().size(), 1u);
  EXPECT_TRUE(root->isCampaigns);
  EXPECT_TRUE(root->isCapInter);
}

TEST(RootManagerVersion, RemoveAllCutsEveryOccurrence) {
  struct Case {
    const char* text;
    const char* cut;
    const char* result;
  };
  // An empty cut must return the text unchanged: an empty text matches at every position and
  // removing it never shortens anything. "aaaa" without "aa" becomes empty, so the search goes on
  // after the first removal.
  const Case cases[] = {
      {"0.1.0", ".", "010"},      {"1.2-beta-beta", "-beta", "1.2"}, {"aaaa", "aa", ""},
      {"1.0", "", "1.0"},         {"1.0", "x", "1.0"},               {"", ".", ""},
      {"..1..", ".", "1"},        {"abcabc", "abc", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(RootManager::RemoveAll(c.text, c.cut), c.result) << c.text << " - " << c.cut;
}

TEST_F(RootManagerTest, StartStoresTheCutVersionAndTheStoredNewVersionFlag) {
  struct Case {
    bool storeFlag;
    const char* cut;
    std::string version;
    bool newVersion;
  };
  const std::string appVersion = platform::Device::AppVersion();
  // The row order matters: the flag stays in the store once written, so the row that expects it
  // absent must come first.
  const Case cases[] = {
      {false, ".", RootManager::RemoveAll(appVersion, "."), false},
      {true, "", appVersion, true},
  };
  for (const Case& c : cases) {
    if (c.storeFlag) game::PrefsManager::SetBool(game::PrefsManager::KEY_NEWVERSION, true, RootManager::kSuffix);
    auto* root = rt().CreateObject("Root")->Add<RootManager>();
    // Set between Add and Step, because the version text is worked out during the step and has to
    // see this cut.
    root->versionCut = c.cut;
    Step();
    EXPECT_EQ(root->version, c.version);
    EXPECT_EQ(root->InNewVersion, c.newVersion);
    // The instance must be gone before the next row, or the next RootManager would find it
    // registered and remove itself.
    rt().Destroy(&root->Owner());
    Step();
  }
}

TEST_F(RootManagerTest, ResetDataClearsProgressAndLeavesSettingsAlone) {
  // Every number starts non-zero, so a 0 afterwards can only come from the reset.
  GameData::SetCoin(900);
  GameData::SetRemoveAds(1);
  GameData::SetTutorial(1);
  GameData::SetLevelCurrent(7);
  GameData::SetLevelUnlock(9);
  GameData::SetResetOnlyValue(5);
  // Sound is on in a fresh install, so off is the telling value: a reset that restored defaults
  // would turn it back to 1.
  GameData::SetSound(false);
  GameData::SetMusic(false);
  GameData::SetTextNew(1);
  GameData::SetMapIndex(4);
  GameData::SetSpareNumber2(8);

  auto* root = rt().CreateObject("Root")->Add<RootManager>();
  root->ResetData();
  ReopenStore();  // each write was saved

  struct Case {
    const char* name;
    int value;
    int expected;
  };
  // The table reads the values as it is built, so it has to stand after ReopenStore() to see what
  // reached the disk.
  const Case cases[] = {
      {"Coin", GameData::Coin(), 0},
      {"RemoveAds", GameData::RemoveAds(), 0},
      {"Tutorial", GameData::Tutorial(), 0},
      {"LevelCurrent", GameData::LevelCurrent(), 0},
      {"LevelUnlock", GameData::LevelUnlock(), 0},
      {"ResetOnlyValue", GameData::ResetOnlyValue(), 0},
      {"Sound", GameData::Sound() ? 1 : 0, 0},
      {"Music", GameData::Music() ? 1 : 0, 0},
      {"TextNew", GameData::TextNew(), 1},
      {"MapIndex", GameData::MapIndex(), 4},
      {"SpareNumber2", GameData::SpareNumber2(), 8},
  };
  for (const Case& c : cases) EXPECT_EQ(c.value, c.expected) << c.name;
}

TEST_F(RootManagerTest, SetDataIsReadBackWithTheSwitchboardsSuffixAfterARestart) {
  auto* root = rt().CreateObject("Root")->Add<RootManager>();
  // SetData takes no suffix and adds its own, so readers must pass RootManager::kSuffix to find
  // the value.
  root->SetData("coin", 77);
  ReopenStore();
  EXPECT_EQ(game::PrefsManager::GetInt("coin", 0, RootManager::kSuffix), 77);
  EXPECT_EQ(game::PrefsManager::GetInt("coin", 0), 0);  // not the short form
}

}  // namespace
