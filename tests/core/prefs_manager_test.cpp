// PrefsManager: full keys of both forms never meet, typed reads and writes, saves at once,
// the online answer and the clock helpers on an injected clock.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/prefs_manager.h"
#include "platform/device/device.h"
#include "platform/prefs/prefs_store.h"
#include "platform/ui/text.h"
#include "support/runtime_fixture.h"

namespace {

using game::PrefsManager;
using platform::DateTime;

class PrefsManagerTest : public testing_support::RuntimeTest {
 protected:
  // The engine is installed before the device service is looked up, and the pointer is kept for
  // tests that change the identifier, reachability or clock.
  PrefsManagerTest() {
    InstallEngine();
    device_ = rt().GetService<platform::DeviceService>();
  }
  // A fresh store read back from disk, as on the next run of the app.
  void ReopenStore() { rt().AddService<platform::PrefsStore>(dataDir_.Path()); }

  platform::DeviceService* device_ = nullptr;
};

// ---- The named constants.
static_assert(PrefsManager::KEY_POPUP_STORY == 1 && PrefsManager::KEY_POPUP_VERSUS == 2 &&
              PrefsManager::KEY_POPUP_TOURNAMENT == 3 && PrefsManager::KEY_POPUP_TRAINING == 4 &&
              PrefsManager::KEY_POPUP_TRANINING == -1000);
static_assert(PrefsManager::MAX_SLIDER == 600.0f);

// The literals are repeated here on purpose. Stored values are found by name, so a respelled key
// such as KEY_NEWVERSION would leave an already saved value unread.
TEST(PrefsManagerConstants, TextConstantsHaveTheirValues) {
  EXPECT_STREQ(PrefsManager::KEY_NOTIFILECATION, "KEY_NOTIFILECATION_");
  EXPECT_STREQ(PrefsManager::KEY_REMOVEADS, "KEY_REMOVEADS_AAA");
  EXPECT_STREQ(PrefsManager::KEY_NEWVERSION, "KEY_NEWVERSION");
  EXPECT_STREQ(PrefsManager::KEY_SOUND, "enable_audio");
  EXPECT_STREQ(PrefsManager::KEY_VIRATE, "key_virate");
  EXPECT_STREQ(PrefsManager::KEY_MUSIC, "enable_music");
  EXPECT_STREQ(PrefsManager::KEY_LANGUAGE, "KEY_LANGUAGE");
}

// ---- A text never binds silently to a bool: those overloads do not exist.
template <class Key, class Default>
concept ShortBoolReadCompiles = requires(Key k, Default d) { PrefsManager::GetBool(k, d); };
// These concepts ask whether a call compiles at all. They are needed because a const char*
// converts to bool by a built-in conversion, which overload resolution prefers to building a
// std::string.
template <class Key, class Default, class Suffix>
concept LongBoolReadCompiles = requires(Key k, Default d, Suffix s) { PrefsManager::GetBool(k, d, s); };
template <class Key, class Value>
concept ShortBoolWriteCompiles = requires(Key k, Value v) { PrefsManager::SetBool(k, v); };
// The positive checks keep the negative ones honest: if GetBool were renamed, the negated concepts
// would still hold, but this line would fail.
static_assert(ShortBoolReadCompiles<std::string, bool>);
// If this compiled, the suffix text would be taken as the default value, and any non-null pointer
// is true.
static_assert(!ShortBoolReadCompiles<std::string, const char*>, "GetBool(key, \"suffix\") must not compile");
static_assert(LongBoolReadCompiles<std::string, bool, std::string>);
static_assert(!LongBoolReadCompiles<std::string, const char*, std::string>);
static_assert(ShortBoolWriteCompiles<std::string, bool>);
// The same trap on writing: a text given as the value would be stored as true.
static_assert(!ShortBoolWriteCompiles<std::string, const char*>);

// ---- Full keys: every pair here names two different values.
TEST_F(PrefsManagerTest, FullKeysOfDifferentNamesNeverCollide) {
  struct Key {
    const char* name;
    const char* suffix;  // nullptr: the short form
  };
  struct Case {
    Key a, b;
    const char* why;
  };
  // Most pairs would give the same text if name and suffix were merely joined with a bar: "a|b" +
  // "c" and "a" + "b|c" both become "a|b|c". The rows with backslashes cover the escaping that
  // prevents this, including a name that already looks like an escape sequence.
  const Case cases[] = {
      {{"coin", "player"}, {"player", "coin"}, "key and suffix swapped"},
      {{"coin", "player"}, {"coin", nullptr}, "long and short form of one name"},
      {{"coin", ""}, {"coin", nullptr}, "an empty suffix is still the long form"},
      {{"a|b", "c"}, {"a", "b|c"}, "a bar moved between name and suffix"},
      {{"a|b", nullptr}, {"a", "b"}, "a short name holding a bar"},
      {{"a\\", "b"}, {"a", "\\b"}, "an escape moved between name and suffix"},
      {{"a\\!", nullptr}, {"a|", nullptr}, "an escape sequence written out"},
      {{"coin", "player"}, {"coinp", "layer"}, "letters moved across the join"},
  };
  for (const Case& c : cases) {
    // The form is chosen by a null pointer, not by an empty text, so the row with suffix "" really
    // goes through the long form.
    const auto full = [](const Key& k) {
      return k.suffix ? PrefsManager::FullKey(k.name, k.suffix) : PrefsManager::FullKey(k.name);
    };
    EXPECT_NE(full(c.a), full(c.b)) << c.why;
  }
  // The exact layout is fixed as well as the uniqueness: name, optional suffix, then the
  // application identifier, joined by bars. Names without special characters appear unchanged.
  EXPECT_EQ(PrefsManager::FullKey("coin", "player"), "coin|player|com.limbclash.game");
  EXPECT_EQ(PrefsManager::FullKey("coin"), "coin|com.limbclash.game");
}

TEST_F(PrefsManagerTest, EachFormFindsOnlyWhatItsOwnFormWrote) {
  struct Case {
    const char* writeSuffix;  // nullptr: written with the short form
    const char* readSuffix;   // nullptr: read with the short form
    bool found;
  };
  const Case cases[] = {
      {"player", "player", true}, {"player", "other", false}, {"player", nullptr, false},
      {nullptr, "player", false}, {nullptr, nullptr, true},
  };
  int round = 0;
  for (const Case& c : cases) {
    // A new name for each row keeps a value written by an earlier row from being found by a later
    // one.
    const std::string key = "value" + std::to_string(round++);
    if (c.writeSuffix) {
      PrefsManager::SetInt(key, 42, c.writeSuffix);
    } else {
      PrefsManager::SetInt(key, 42);
    }
    // The default -1 differs from the written 42, so a miss cannot pass for a hit. In the long
    // form the suffix comes last, after the value or default.
    const int read = c.readSuffix ? PrefsManager::GetInt(key, -1, c.readSuffix) : PrefsManager::GetInt(key, -1);
    const bool has = c.readSuffix ? PrefsManager::HasKey(key, c.readSuffix) : PrefsManager::HasKey(key);
    EXPECT_EQ(read, c.found ? 42 : -1) << key;
    EXPECT_EQ(has, c.found) << key;
  }
  // A swapped key and suffix reads the default.
  PrefsManager::SetInt("coin", 5, "player");
  // Written under "coin|player|...", looked up under "player|coin|...".
  EXPECT_EQ(PrefsManager::GetInt("player", 0, "coin"), 0);
}

TEST_F(PrefsManagerTest, AnotherApplicationIdentifierSeesNothing) {
  PrefsManager::SetInt("coin", 5, "player");
  PrefsManager::SetString("name", "Ada");
  // The identifier is part of every full key, so changing it hides the values without deleting
  // them. Setting it back makes the 5 readable again.
  device_->SetAppIdentifier("com.other.game");
  EXPECT_EQ(PrefsManager::GetInt("coin", 0, "player"), 0);
  EXPECT_EQ(PrefsManager::GetString("name", "none"), "none");
  device_->SetAppIdentifier("com.limbclash.game");
  EXPECT_EQ(PrefsManager::GetInt("coin", 0, "player"), 5);
}

// ---- Bools: stored as 1 / 0, true only for a stored 1.
TEST_F(PrefsManagerTest, BoolReadsTrueOnlyForAStoredOne) {
  struct Case {
    bool stored;
    int storedInt;
    bool fallback;
    bool reads;
  };
  // The fallback counts only when the key is absent. A stored 2 or -1 reads false even though the
  // fallback is true, because the stored number is compared with 1 and not with 0.
  const Case cases[] = {
      {false, 0, true, true}, {false, 0, false, false}, {true, 1, false, true},
      {true, 0, true, false}, {true, 2, true, false},   {true, -1, true, false},
  };
  int round = 0;
  for (const Case& c : cases) {
    const std::string key = "flag" + std::to_string(round++);
    // Written as an int and read as a bool under the same long key, which is the only way to get
    // values other than 0 and 1 into a flag.
    if (c.stored) PrefsManager::SetInt(key, c.storedInt, "s");
    EXPECT_EQ(PrefsManager::GetBool(key, c.fallback, "s"), c.reads) << key << " stored " << c.storedInt;
  }
  PrefsManager::SetBool("on", true, "s");
  PrefsManager::SetBool("off", false);
  EXPECT_EQ(PrefsManager::GetInt("on", -1, "s"), 1);
  EXPECT_EQ(PrefsManager::GetInt("off", -1), 0);
  EXPECT_FALSE(PrefsManager::GetBool("off", true));
}

// ---- Every setter saves before it returns.
TEST_F(PrefsManagerTest, EverySetterIsOnDiskWhenItReturns) {
  // The same name is written in both forms with different values, so a mix-up between the forms
  // would show after the reload too.
  PrefsManager::SetInt("i", 7, "s");
  PrefsManager::SetInt("i", 8);
  PrefsManager::SetBool("b", true, "s");
  PrefsManager::SetFloat("f", 2.5f, "s");
  PrefsManager::SetFloat("f", 3.5f);
  PrefsManager::SetDouble("d", 1.0 / 3.0);
  PrefsManager::SetString("t", "long", "s");
  PrefsManager::SetString("t", "short");
  // Replaces the store with one loaded from disk, so a value held only in memory is lost and its
  // read below falls back to the default.
  ReopenStore();
  EXPECT_EQ(PrefsManager::GetInt("i", 0, "s"), 7);
  EXPECT_EQ(PrefsManager::GetInt("i", 0), 8);
  EXPECT_TRUE(PrefsManager::GetBool("b", false, "s"));
  // 2.5 and 3.5 have exact binary forms, so plain equality is fitting.
  EXPECT_EQ(PrefsManager::GetFloat("f", 0, "s"), 2.5f);
  EXPECT_EQ(PrefsManager::GetFloat("f", 0), 3.5f);
  EXPECT_EQ(PrefsManager::GetDouble("d", 0.0), 1.0 / 3.0);
  EXPECT_EQ(PrefsManager::GetString("t", "s", ""), "long");
  EXPECT_EQ(PrefsManager::GetString("t", ""), "short");
}

TEST_F(PrefsManagerTest, DoublesReadBackExactlyAndTheLongDefaultIsWidenedFromFloat) {
  // The values cover a repeating binary fraction, a very small negative number, the largest finite
  // double and one with more digits than a float can hold. Exact equality after a reload shows
  // that no digits are lost on disk.
  for (const double value : {0.1, 1.0 / 3.0, -2.5e-300, 1.7976931348623157e308, 123456789.123456789, 0.0}) {
    PrefsManager::SetDouble("d", value);
    ReopenStore();
    EXPECT_EQ(PrefsManager::GetDouble("d", -1.0), value);
  }
  // The long form takes its default as a float, so 0.1f arrives as about 0.100000001 and differs
  // from the double 0.1. The short form takes a double and returns 0.1 unchanged.
  const double widened = PrefsManager::GetDouble("never", 0.1f, "s");
  EXPECT_EQ(widened, static_cast<double>(0.1f));
  EXPECT_NE(widened, 0.1);
  EXPECT_EQ(PrefsManager::GetDouble("never", 0.1), 0.1);
}

TEST_F(PrefsManagerTest, StringLongFormTakesTheSuffixBeforeTheDefault) {
  // All three arguments are texts, so swapping suffix and default would compile without a warning
  // and look up another key.
  EXPECT_EQ(PrefsManager::GetString("name", "s", "fallback"), "fallback");
  PrefsManager::SetString("name", "Ada", "s");
  EXPECT_EQ(PrefsManager::GetString("name", "s", "fallback"), "Ada");
  EXPECT_EQ(PrefsManager::GetString("name", "fallback"), "fallback");  // the short form is another key
}

TEST_F(PrefsManagerTest, DeleteKeyRemovesAtOnceButReachesDiskOnlyWithTheNextSave) {
  PrefsManager::SetInt("gone", 3, "s");
  PrefsManager::DeleteKey("gone", "s");
  EXPECT_FALSE(PrefsManager::HasKey("gone", "s"));
  EXPECT_EQ(PrefsManager::GetInt("gone", -1, "s"), -1);
  // The disk still has the state saved by SetInt, so loading it brings the deleted key back.
  ReopenStore();
  EXPECT_TRUE(PrefsManager::HasKey("gone", "s")) << "nothing saved the removal yet";

  // Deleted a second time because the reload restored it. This time a setter for an unrelated key
  // follows, and its save writes out the whole store, removal included.
  PrefsManager::DeleteKey("gone", "s");
  PrefsManager::SetInt("other", 1);  // any setter saves
  ReopenStore();
  EXPECT_FALSE(PrefsManager::HasKey("gone", "s"));
}

// ---- Network.
TEST_F(PrefsManagerTest, InternetFollowsTheDevicesReachability) {
  struct Case {
    platform::Reachability reachability;
    bool available;
  };
  const Case cases[] = {{platform::Reachability::NotReachable, false},
                        {platform::Reachability::ViaCarrierDataNetwork, true},
                        {platform::Reachability::ViaLocalAreaNetwork, true}};
  // IsInternetAvailable is static while NotInternet is called on an object, so an instance is
  // needed here. The two must give opposite answers for each state.
  const PrefsManager prefs;
  for (const Case& c : cases) {
    device_->SetReachability(c.reachability);
    EXPECT_EQ(PrefsManager::IsInternetAvailable(), c.available);
    EXPECT_EQ(prefs.NotInternet(), !c.available);
  }
}

// ---- Label colour.
TEST_F(PrefsManagerTest, TextColorThatDoesNotParseLeavesTheLabelAsItWas) {
  auto* label = rt().CreateObject("Label")->Add<platform::Text>();
  PrefsManager::SetTextColor(label, "#ff8000");
  EXPECT_EQ(label->color, platform::Color::FromBytes(255, 128, 0));
  // None of these texts is a valid colour. The label has to keep the orange set above, where ff,
  // 80 and 00 are 255, 128 and 0, and not fall back to some default colour.
  for (const char* bad : {"", "#12", "not a colour", "#gg0000"}) {
    PrefsManager::SetTextColor(label, bad);
    EXPECT_EQ(label->color, platform::Color::FromBytes(255, 128, 0)) << bad;
  }
  PrefsManager::SetTextColor(nullptr, "red");  // a missing label does nothing
}

// ---- Clock helpers on the injected clock.
TEST_F(PrefsManagerTest, IsNewDayComparesDayThenMonthThenYear) {
  struct Case {
    DateTime now;
    const char* stored;
    bool newDay;
  };
  // A new day is reported when the day, the month or the year of now is greater than the stored
  // one; each is compared on its own. So 20 May against 2 July is new because 20 > 2, although the
  // stored date lies ahead, while 5 March against 6 March passes none of the three tests. The hour
  // plays no part, and a text that is not a date gives false.
  const Case cases[] = {
      {{2024, 3, 6, 8}, "2024-03-05T10:00:00", true},    // the next day
      {{2024, 3, 5, 23, 59}, "2024-03-05T10:00:00", false},  // the same day
      {{2025, 1, 1}, "2024-12-31T23:00:00", true},       // new year: the month test fails, the year one holds
      {{2024, 4, 1}, "2024-03-31T12:00:00", true},       // the 1st after the 31st: the month decides
      {{2024, 5, 20}, "2024-07-02", true},               // a later stored month, smaller day: the day decides
      {{2024, 3, 5}, "2024-03-06", false},               // a stored date ahead of today
      {{2024, 3, 5}, "yesterday", false},                // not a date
      {{2024, 3, 5}, "", false},
  };
  for (const Case& c : cases) {
    // IsNewDay takes only the stored text and reads today from the device clock, which must
    // therefore be set first.
    device_->SetNow(c.now);
    EXPECT_EQ(PrefsManager::IsNewDay(c.stored), c.newDay) << c.now.ToIso() << " vs " << c.stored;
  }
}

TEST_F(PrefsManagerTest, SecondsUntilAddsTwoToAFutureTimeAndAnswersZeroOtherwise) {
  device_->SetNow({2024, 3, 5, 10, 0, 0});
  struct Case {
    int hour, minute, second;
    int answer;
  };
  // From 10:00:00, 10:00:30 is 30 seconds away and gives 30 + 2 = 32, and 23:59:59 gives 50399 + 2
  // = 50401. The present moment gives 0, not 2, and a past time does not roll over to tomorrow.
  // Hour 24, minute 60 and negative hours also give 0.
  const Case cases[] = {
      {10, 0, 30, 32}, {9, 59, 59, 0}, {10, 0, 0, 0}, {11, 0, 0, 3602}, {23, 59, 59, 50401},
      {24, 0, 0, 0},   {10, 60, 0, 0}, {-1, 0, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PrefsManager::SecondsUntil(c.hour, c.minute, c.second), c.answer)
        << c.hour << ":" << c.minute << ":" << c.second;
  }
}

// No fixture is needed: the start time is passed in, so neither a runtime nor the device clock is
// involved.
TEST(PrefsManagerClock, AdvanceMinutesTable) {
  struct Case {
    DateTime from;
    float minutes;
    DateTime to;
  };
  // Seconds are dropped and the minutes lose their fraction: 10:15:40 plus 10.9 gives 10:25:00.
  // The result never passes the next full hour, so 10:55 plus 10 stops at 11:00, and a start at
  // minute 0 does not move at all. NaN, like a negative amount, adds nothing.
  const Case cases[] = {
      {{2024, 3, 5, 10, 15, 40}, 10.9f, {2024, 3, 5, 10, 25, 0}},
      {{2024, 3, 5, 10, 55, 0}, 10.0f, {2024, 3, 5, 11, 0, 0}},
      {{2024, 3, 5, 10, 0, 20}, 30.0f, {2024, 3, 5, 10, 0, 0}},   // minute 0: nothing added
      {{2024, 3, 5, 10, 1, 0}, 58.99f, {2024, 3, 5, 10, 59, 0}},
      {{2024, 3, 5, 10, 1, 0}, 500.0f, {2024, 3, 5, 11, 0, 0}},   // one hour at most
      {{2024, 3, 5, 23, 55, 0}, 10.0f, {2024, 3, 6, 0, 0, 0}},    // past 23:59 into the next day
      {{2024, 12, 31, 23, 30, 5}, 45.0f, {2025, 1, 1, 0, 0, 0}},  // and into the next year
      {{2024, 3, 5, 10, 20, 0}, -15.0f, {2024, 3, 5, 10, 20, 0}}, // negative adds nothing
      {{2024, 3, 5, 10, 20, 0}, std::nanf(""), {2024, 3, 5, 10, 20, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PrefsManager::AdvanceMinutes(c.from, c.minutes), c.to)
        << c.from.ToIso() << " + " << c.minutes << " gave " << PrefsManager::AdvanceMinutes(c.from, c.minutes).ToIso();
  }
}

}  // namespace
