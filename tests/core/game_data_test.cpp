// GameData: defaults on a fresh install, each property under its own key (written with a
// distinct value, read back after the store is reopened from disk), flags true only for a
// stored 1, no caching, the music notification and the camera's half size.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/game_data.h"
#include "core/prefs_manager.h"
#include "platform/prefs/prefs_store.h"
#include "platform/render/camera.h"
#include "support/runtime_fixture.h"

namespace {

using game::GameData;
using game::PrefsManager;

// One property: its key, how to write a value and read it back as an int (text as its length).
struct Property {
  const char* name;
  game::StoredKey key;
  std::function<void(int)> write;
  std::function<int()> read;
  int fallback;   // what a fresh install reads
  bool flag;      // only 0 and 1 can be written
};

std::vector<Property> Properties() {
  namespace k = game::player_keys;
  const auto flag = [](const char* name, game::StoredKey key, void (*set)(bool), bool (*get)()) {
    return Property{name, key, [set](int v) { set(v != 0); }, [get] { return get() ? 1 : 0; }, 1, true};
  };
  const auto number = [](const char* name, game::StoredKey key, void (*set)(int), int (*get)()) {
    return Property{name, key, set, get, 0, false};
  };
  return {
      flag("Music", k::Music, GameData::SetMusic, GameData::Music),
      flag("Sound", k::Sound, GameData::SetSound, GameData::Sound),
      number("Tutorial", k::Tutorial, GameData::SetTutorial, GameData::Tutorial),
      number("TextNew", k::TextNew, GameData::SetTextNew, GameData::TextNew),
      number("ResetOnlyValue", k::ResetOnlyValue, GameData::SetResetOnlyValue, GameData::ResetOnlyValue),
      number("MapIndex", k::MapIndex, GameData::SetMapIndex, GameData::MapIndex),
      number("LevelCurrent", k::LevelCurrent, GameData::SetLevelCurrent, GameData::LevelCurrent),
      number("LevelUnlock", k::LevelUnlock, GameData::SetLevelUnlock, GameData::LevelUnlock),
      flag("SpareFlag1", k::SpareFlag1, GameData::SetSpareFlag1, GameData::SpareFlag1),
      number("Coin", k::Coin, GameData::SetCoin, GameData::Coin),
      number("RemoveAds", k::RemoveAds, GameData::SetRemoveAds, GameData::RemoveAds),
      number("SpareNumber1", k::SpareNumber1, GameData::SetSpareNumber1, GameData::SpareNumber1),
      number("SpareNumber2", k::SpareNumber2, GameData::SetSpareNumber2, GameData::SpareNumber2),
      number("SpareNumber3", k::SpareNumber3, GameData::SetSpareNumber3, GameData::SpareNumber3),
      flag("SpareFlag2", k::SpareFlag2, GameData::SetSpareFlag2, GameData::SpareFlag2),
      Property{"SpareText", k::SpareText, [](int v) { GameData::SetSpareText(std::string(static_cast<std::size_t>(v), 'x')); },
               [] { return static_cast<int>(GameData::SpareText().size()); },
               static_cast<int>(std::string(GameData::kSpareTextDefault).size()), false},
      flag("SpareFlag3", k::SpareFlag3, GameData::SetSpareFlag3, GameData::SpareFlag3),
      number("SpareNumber4", k::SpareNumber4, GameData::SetSpareNumber4, GameData::SpareNumber4),
  };
}

class GameDataTest : public testing_support::RuntimeTest {
 protected:
  GameDataTest() { InstallEngine(); }
  void ReopenStore() { rt().AddService<platform::PrefsStore>(dataDir_.Path()); }
};

TEST(GameDataKeys, EveryPropertyHasItsOwnNameAndSuffix) {
  std::set<std::string> names, suffixes, fullKeys;
  for (const game::StoredKey& key : game::player_keys::kAll) {
    EXPECT_TRUE(names.insert(key.name).second) << key.name;
    EXPECT_TRUE(suffixes.insert(key.suffix).second) << key.suffix;
    EXPECT_TRUE(fullKeys.insert(PrefsManager::FullKey(key.name, key.suffix)).second) << key.name;
  }
  EXPECT_EQ(Properties().size(), game::player_keys::kAll.size());
}

TEST_F(GameDataTest, FreshInstallReadsEveryDefault) {
  for (const Property& p : Properties()) EXPECT_EQ(p.read(), p.fallback) << p.name;
  EXPECT_EQ(GameData::SpareText(), GameData::kSpareTextDefault);
}

// Every property written with its own value, the store reopened, each read back: two
// properties sharing a key would read the same value.
TEST_F(GameDataTest, DistinctValuesSurviveAReopenedStore) {
  const auto properties = Properties();
  for (std::size_t i = 0; i < properties.size(); ++i) {
    if (!properties[i].flag) properties[i].write(100 + static_cast<int>(i));
  }
  ReopenStore();
  for (std::size_t i = 0; i < properties.size(); ++i) {
    if (!properties[i].flag) {
      EXPECT_EQ(properties[i].read(), 100 + static_cast<int>(i)) << properties[i].name;
    }
  }
}

// One property at a time moved off its default: only that one reads differently, also after
// a reopen (this covers the flags, which hold only two values).
TEST_F(GameDataTest, WritingOnePropertyChangesNoOther) {
  const auto properties = Properties();
  for (std::size_t i = 0; i < properties.size(); ++i) {
    platform::Prefs::Current()->DeleteAll();
    const int written = properties[i].flag ? 0 : 7;
    properties[i].write(written);
    ReopenStore();
    for (std::size_t j = 0; j < properties.size(); ++j) {
      EXPECT_EQ(properties[j].read(), j == i ? written : properties[j].fallback)
          << "after writing " << properties[i].name << ", " << properties[j].name;
    }
  }
}

TEST_F(GameDataTest, FlagReadsTrueOnlyForAStoredOne) {
  struct Case {
    int stored;
    bool reads;
  };
  const auto& key = game::player_keys::Sound;
  for (const Case c : {Case{1, true}, Case{0, false}, Case{2, false}, Case{-1, false}}) {
    PrefsManager::SetInt(key.name, c.stored, key.suffix);
    EXPECT_EQ(GameData::Sound(), c.reads) << "stored " << c.stored;
  }
  GameData::SetSound(true);
  EXPECT_EQ(PrefsManager::GetInt(key.name, -1, key.suffix), 1);
  GameData::SetSound(false);
  EXPECT_EQ(PrefsManager::GetInt(key.name, -1, key.suffix), 0);
}

TEST_F(GameDataTest, ReadsAreNeverCached) {
  GameData::SetCoin(10);
  EXPECT_EQ(GameData::Coin(), 10);
  PrefsManager::SetInt(game::player_keys::Coin.name, 25, game::player_keys::Coin.suffix);  // behind its back
  EXPECT_EQ(GameData::Coin(), 25);
  GameData::SetCoin(30);
  GameData::SetCoin(40);
  ReopenStore();
  EXPECT_EQ(GameData::Coin(), 40);
}

TEST_F(GameDataTest, MusicWriteNotifiesAfterTheStoreWrite) {
  GameData::OnMusicChanged.Clear();
  GameData::SetMusic(false);  // no listener: only stores
  EXPECT_FALSE(GameData::Music());

  std::vector<bool> seen;
  GameData::OnMusicChanged.Add([&seen] { seen.push_back(GameData::Music()); });
  GameData::SetMusic(true);
  GameData::SetSound(false);  // no other write notifies
  GameData::OnMusicChanged.Clear();
  EXPECT_EQ(seen, std::vector<bool>{true});
}

TEST_F(GameDataTest, ScreenSizeIsHalfTheMainCamerasView) {
  EXPECT_EQ(GameData::GetScreenSize(), platform::Vec2(0, 0));  // no camera yet
  rt().SetScreenSize(1920, 1080);
  platform::Object* cameraObject = rt().CreateObject("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->GetTransform().SetLocalPosition({3, -2, -10});
  cameraObject->Add<platform::Camera>()->orthographicSize = 5.0f;
  const platform::Vec2 half = GameData::GetScreenSize();
  EXPECT_NEAR(half.x, 5.0f * 1920.0f / 1080.0f, 1e-3f);
  EXPECT_NEAR(half.y, 5.0f, 1e-4f);
}

}  // namespace
