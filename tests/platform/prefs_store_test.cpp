// Stored settings: round trips, damaged files, interrupted saves, odd keys.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include "platform/prefs/prefs_store.h"
#include "platform/scene/runtime.h"
#include "support/runtime_fixture.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

class PrefsTest : public testing_support::RuntimeTest {
 protected:
  fs::path Dir() const { return dataDir_.Path(); }
  static void Write(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
};

TEST_F(PrefsTest, ValuesSurviveReopen) {
  {
    PrefsStore store(Dir());
    store.SetInt("coins", 1250);
    store.SetFloat("volume", 0.1f);
    store.SetString("language", "fr");
    store.SetInt("gone", 1);
    store.DeleteKey("gone");
    ASSERT_TRUE(store.Save());
  }
  PrefsStore again(Dir());
  EXPECT_EQ(again.GetInt("coins"), 1250);
  EXPECT_EQ(again.GetFloat("volume"), 0.1f);
  EXPECT_EQ(again.GetString("language"), "fr");
  EXPECT_FALSE(again.HasKey("gone"));
  EXPECT_EQ(again.GetInt("missing", -3), -3);
  // A key read with another type than it holds gives the default.
  EXPECT_EQ(again.GetInt("language", 9), 9);
  EXPECT_FALSE(fs::exists(Dir() / "prefs.json.tmp"));
}

TEST_F(PrefsTest, DamagedFileIsMovedAsideAndDefaultsUsed) {
  for (const char* damaged : {"{\"ints\": {\"coins\": 5", "[1, 2, 3]", "{\"ints\": {\"coins\": \"five\"}}", "\x01\x02"}) {
    Write(Dir() / "prefs.json", damaged);
    PrefsStore store(Dir());
    EXPECT_FALSE(store.HasKey("coins")) << damaged;
    EXPECT_FALSE(fs::exists(Dir() / "prefs.json")) << damaged;
    EXPECT_TRUE(fs::exists(Dir() / "prefs.json.bad")) << damaged;
    store.SetInt("coins", 1);
    EXPECT_TRUE(store.Save());
    fs::remove(Dir() / "prefs.json.bad");
  }
}

// Numbers that do not fit the kind they are stored as count as damaged, as a text under
// "ints" does: the file goes aside whole and every read gives its default.
TEST_F(PrefsTest, NumbersOutsideTheirKindAreDamaged) {
  const char* damaged[] = {
      R"({"ints": {"coins": 1e300}})",       R"({"ints": {"coins": 3000000000}})",
      R"({"ints": {"coins": -2147483649}})", R"({"ints": {"coins": true}})",
      R"({"ints": {"coins": 2.5}})",         R"({"ints": {"coins": null}})",
      R"({"floats": {"volume": 1e300}})",    R"({"floats": {"volume": 1e999}})",
      R"({"floats": {"volume": false}})",    R"({"floats": {"volume": "0.5"}})",
      R"({"ints": 5})",                      R"({"strings": ["a"]})",
  };
  for (const char* text : damaged) {
    Write(Dir() / "prefs.json", text);
    PrefsStore store(Dir());
    EXPECT_FALSE(store.HasKey("coins") || store.HasKey("volume")) << text;
    EXPECT_TRUE(fs::exists(Dir() / "prefs.json.bad")) << text;
    fs::remove(Dir() / "prefs.json.bad");
  }
}

TEST_F(PrefsTest, WholeNumbersWithinRangeRead) {
  Write(Dir() / "prefs.json", R"({"ints": {"low": -2147483648, "high": 2147483647, "written": 40.0, "big": 3e3},
                                  "floats": {"whole": 3, "small": -0.25, "largest": 3.4028234663852886e38}})");
  PrefsStore store(Dir());
  EXPECT_EQ(store.GetInt("low"), std::numeric_limits<int>::min());
  EXPECT_EQ(store.GetInt("high"), std::numeric_limits<int>::max());
  EXPECT_EQ(store.GetInt("written"), 40);
  EXPECT_EQ(store.GetInt("big"), 3000);
  EXPECT_EQ(store.GetFloat("whole"), 3.0f);
  EXPECT_EQ(store.GetFloat("small"), -0.25f);
  EXPECT_EQ(store.GetFloat("largest"), std::numeric_limits<float>::max());
  EXPECT_FALSE(fs::exists(Dir() / "prefs.json.bad"));
}

// JSON has no NaN or infinity: such a float is left out of the file, and the other values
// load back rather than the whole file going aside.
TEST_F(PrefsTest, NonFiniteFloatIsNotSavedAndTheRestLoads) {
  {
    PrefsStore store(Dir());
    store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    store.SetFloat("inf", -std::numeric_limits<float>::infinity());
    store.SetFloat("volume", 0.5f);
    store.SetInt("coins", 12);
    ASSERT_TRUE(store.Save());
    ASSERT_TRUE(store.Save());  // logged once
  }
  PrefsStore again(Dir());
  EXPECT_FALSE(fs::exists(Dir() / "prefs.json.bad"));
  EXPECT_FALSE(again.HasKey("nan"));
  EXPECT_FALSE(again.HasKey("inf"));
  EXPECT_EQ(again.GetFloat("volume"), 0.5f);
  EXPECT_EQ(again.GetInt("coins"), 12);
}

TEST_F(PrefsTest, StrayTemporaryFileLeavesOldValuesIntact) {
  {
    PrefsStore store(Dir());
    store.SetInt("level", 4);
    ASSERT_TRUE(store.Save());
  }
  // A save that died half-way through writing its temporary file.
  Write(Dir() / "prefs.json.tmp", "{\"ints\": {\"level\": 9");
  PrefsStore store(Dir());
  EXPECT_EQ(store.GetInt("level"), 4);
  store.SetInt("level", 5);
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(PrefsStore(Dir()).GetInt("level"), 5);
}

TEST_F(PrefsTest, KeysWithOddCharacters) {
  const std::string keys[] = {"", "with space", "quote\"and\\slash", "new\nline", "tab\t", "ünïcödé ✓",
                              "KEY_NOTIFICATION_DAY_CONNECTEDCOM.LIMBCLASH.GAME", "a.b/c:d", "{}[],"};
  {
    PrefsStore store(Dir());
    int i = 0;
    for (const auto& key : keys) store.SetInt(key, i++);
    ASSERT_TRUE(store.Save());
  }
  PrefsStore again(Dir());
  int i = 0;
  for (const auto& key : keys) EXPECT_EQ(again.GetInt(key, -1), i++) << key;
}

TEST_F(PrefsTest, UnwritableFolderKeepsValuesInMemory) {
  // A "folder" that is really a file: no one, not even root, can save there.
  Write(Dir() / "not-a-folder", "x");
  PrefsStore store(Dir() / "not-a-folder");
  store.SetString("name", "kept");
  EXPECT_FALSE(store.Save());
  EXPECT_FALSE(store.Save());  // logged once, fails quietly after
  EXPECT_EQ(store.GetString("name"), "kept");
}

TEST_F(PrefsTest, ReadOnlyFolderKeepsValuesInMemory) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes anywhere";
  const fs::path locked = Dir() / "locked";
  fs::create_directories(locked);
  PrefsStore store(locked);
  ::chmod(locked.c_str(), 0555);
  store.SetString("name", "kept");
  EXPECT_FALSE(store.Save());
  EXPECT_EQ(store.GetString("name"), "kept");
  ::chmod(locked.c_str(), 0755);
}

TEST_F(PrefsTest, GameCodeReachesTheRuntimesStore) {
  EXPECT_EQ(Prefs::GetInt("coins", 7), 7);  // no store: defaults
  rt().AddService<PrefsStore>(Dir());
  Prefs::SetInt("coins", 30);
  EXPECT_TRUE(Prefs::HasKey("coins"));
  EXPECT_TRUE(Prefs::Save());
  EXPECT_EQ(PrefsStore(Dir()).GetInt("coins"), 30);
}

}  // namespace
