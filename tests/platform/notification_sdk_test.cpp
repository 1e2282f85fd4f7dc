// The local-notifications stand-in: what it records, where, when it writes, and what a
// restart, a damaged file and an unwritable folder do to the list. Also the one file-saving
// function the stored settings and the stand-in share.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/device/device.h"
#include "platform/prefs/atomic_file.h"
#include "platform/scene/runtime.h"
#include "platform/sdk/notification_sdk.h"
#include "support/runtime_fixture.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// Schedules and cancels notifications under a clock set to a known moment, then compares the
// service's list, its journal of calls and the JSON file in the data folder. Changes reach the
// file at the end of a frame, so tests step before they read it. A list is read when a service is
// constructed, which is how restarts and damaged files are played. The last test covers the file
// writer alone.
const DateTime kNoon(2027, 2, 1, 12, 0, 0);

class NotificationSdkTest : public testing_support::RuntimeTest {
 protected:
  NotificationSdkTest() {
    InstallEngine();
    // A due moment is the clock plus the delay, so a set clock makes the expected texts exact:
    // noon plus 77,400,000 ms, or 21.5 hours, is 09:30 the next day.
    rt().GetService<DeviceService>()->SetNow(kNoon);
  }
  NotificationService& Service() { return *rt().GetService<NotificationService>(); }
  fs::path File() const { return dataDir_.Path() / NotificationService::kFileName; }
  static NotificationRequest Request(std::int32_t id, std::int64_t delayMs, const std::string& title) {
    NotificationRequest request;
    request.id = id;
    request.delayMs = delayMs;
    request.title = title;
    request.message = title + ", the message";
    request.ticker = "ticker";
    request.sound = request.vibration = request.light = true;
    request.smallIcon = SmallIcon::Bell;
    // These fractions are exact in binary, so the colour can be compared with == after its trip
    // through the file.
    request.smallIconColor = {1.0f, 0.5f, 0.25f, 1.0f};
    request.largeIcon = "large";
    return request;
  }
  // Needs a file that a step has already written: for a missing one the text is empty and parse
  // throws, which fails the test.
  nlohmann::json ReadFile() const {
    std::ifstream in(File());
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str());
  }
  // The stream is a temporary, closed at the end of the statement, so the file is complete on
  // return. Binary mode keeps the bytes as given.
  static void Write(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
};

TEST_F(NotificationSdkTest, TheFileListsThePendingOnesByDueMomentAndOutlastsARestart) {
  // Scheduled out of order: ids 300, 201 and 5 go in, and the file must list 5, 201, 300 by due
  // moment.
  Service().Schedule(Request(300, 2 * 86'400'000LL, "Later"));
  Service().Schedule(Request(201, 77'400'000LL, "Morning skirmish"));  // 2027-02-02 09:30
  Service().Schedule(Request(5, -60'000, "Past"));                      // already due
  EXPECT_FALSE(fs::exists(File())) << "written at the end of the frame, not at each call";
  Step();
  ASSERT_TRUE(fs::exists(File()));

  const nlohmann::json list = ReadFile().at("notifications");
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].at("id"), 5);
  EXPECT_EQ(list[0].at("due"), "2027-02-01T11:59:00") << "a negative delay is recorded as already due";
  EXPECT_EQ(list[1].at("id"), 201);
  EXPECT_EQ(list[1].at("due"), "2027-02-02T09:30:00");
  EXPECT_EQ(list[1].at("delayMs"), 77'400'000LL);
  EXPECT_EQ(list[1].at("title"), "Morning skirmish");
  EXPECT_EQ(list[1].at("message"), "Morning skirmish, the message");
  EXPECT_EQ(list[1].at("smallIcon"), "bell");
  EXPECT_EQ(list[2].at("due"), "2027-02-03T12:00:00");

  // A later run, the clock on: the list is read back whole, every value in its place.
  rt().GetService<DeviceService>()->SetNow(DateTime(2027, 3, 1));
  // A second service on the same runtime plays the restart: it fills its list from the file the
  // step wrote. The clock is now past all three due moments.
  NotificationService again(rt());
  ASSERT_EQ(again.Pending().size(), 3u);
  // The delay is the one first given, not worked out again from the new clock.
  EXPECT_EQ(again.Pending()[1].request, Request(201, 77'400'000LL, "Morning skirmish"));
  EXPECT_EQ(again.Pending()[2].request.id, 300) << "an entry past its moment stays";
}

TEST_F(NotificationSdkTest, RepeatedIdsAreKeptAndCancelRemovesEveryOneWithTheId) {
  Service().Schedule(Request(7, 1000, "a"));
  Service().Schedule(Request(7, 3000, "b"));
  Service().Schedule(Request(8, 2000, "c"));
  ASSERT_EQ(Service().Pending().size(), 3u);
  Service().Cancel(7);
  ASSERT_EQ(Service().Pending().size(), 1u);
  EXPECT_EQ(Service().Pending()[0].request.id, 8);
  Service().Cancel(99);  // never scheduled: nothing removed, the call still recorded
  EXPECT_EQ(Service().Pending().size(), 1u);
  // Three schedules and two cancels. Index 4 is the cancel of 99, recorded though it removed
  // nothing.
  ASSERT_EQ(Service().Journal().size(), 5u);
  EXPECT_EQ(Service().Journal()[4].kind, NotificationCall::Kind::Cancel);
  EXPECT_EQ(Service().Journal()[4].id, 99);
}

TEST_F(NotificationSdkTest, CancelAllEmptiesTheFile) {
  LocalNotifications::Schedule(Request(1, 1000, "a"));
  LocalNotifications::Schedule(Request(2, 2000, "b"));
  Step();
  ASSERT_EQ(ReadFile().at("notifications").size(), 2u);
  // The static calls end in the same service, so its journal shows them. The file is written again
  // with an empty list, not deleted.
  LocalNotifications::CancelAll();
  Step();
  EXPECT_TRUE(ReadFile().at("notifications").empty());
  EXPECT_EQ(Service().Journal().back().kind, NotificationCall::Kind::CancelAll);
}

TEST_F(NotificationSdkTest, AFrameWithoutAChangeWritesNothing) {
  Service().Schedule(Request(1, 1000, "a"));
  Step();
  // Deleting the file is the probe: if it is there again later, something wrote it.
  fs::remove(File());
  Service().CancelAll();
  Service().Schedule(Request(1, 1000, "a"));
  // Does nothing if the two calls above wrote nothing, as remove accepts a missing file. A file
  // found after the step is then the step's own work.
  fs::remove(File());
  Step();
  ASSERT_TRUE(fs::exists(File())) << "the frame's changes are written";
  fs::remove(File());
  Step(3);
  EXPECT_FALSE(fs::exists(File())) << "nothing changed: nothing written";
  // Enters the journal but leaves the list as it was, and only a changed list is written.
  Service().Cancel(42);
  Step();
  EXPECT_FALSE(fs::exists(File())) << "a cancel that removed nothing changes nothing";
}

TEST_F(NotificationSdkTest, ADamagedFileIsKeptAsideAndTheListStartsEmpty) {
  // Cut-off JSON, an array at the top, a list that is a number, an entry with fields missing, and
  // an id of the wrong type. One bad entry condemns the whole file.
  const char* damaged[] = {
      "{\"notifications\": [",
      "[1, 2]",
      "{\"notifications\": 3}",
      "{\"notifications\": [{\"id\": 1}]}",
      "{\"notifications\": [{\"id\": \"one\", \"due\": \"2027-01-01T00:00:00\"}]}",
  };
  for (const char* text : damaged) {
    Write(File(), text);
    NotificationService service(rt());
    EXPECT_TRUE(service.Pending().empty()) << text;
    EXPECT_FALSE(fs::exists(File())) << text;
    // += adds the suffix to the file name itself, where /= would go one folder deeper.
    std::ifstream kept(fs::path(File()) += ".bad");
    std::stringstream keptText;
    keptText << kept.rdbuf();
    EXPECT_EQ(keptText.str(), text) << "kept aside as it was";
    fs::remove(fs::path(File()) += ".bad");
  }
}

// One written entry with `key` set to `value` (JSON text), as a whole file's text.
std::string FileWith(const std::string& key, const std::string& value) {
  nlohmann::ordered_json entry = nlohmann::ordered_json::parse(
      R"({"id": 7, "due": "2027-02-01T12:00:01", "delayMs": 1000, "title": "t", "message": "m",
          "ticker": "k", "sound": true, "vibration": false, "light": true, "smallIcon": "bell",
          "smallIconColor": [1, 0.5, 0.25, 1], "largeIcon": "large"})");
  // "channel" is no key of the file. It stands for the second number of smallIconColor, so that a
  // single colour value can be tried.
  if (key == "channel") {
    entry["smallIconColor"][1] = nlohmann::ordered_json::parse(value);
  } else {
    entry[key] = nlohmann::ordered_json::parse(value);
  }
  // The inner braces make an array of one entry, the outer ones the object that holds it.
  return nlohmann::ordered_json{{"notifications", {entry}}}.dump();
}

TEST(NotificationListText, ANumberIsReadOnlyWhenItIsWithinItsRange) {
  struct Case {
    const char* key;
    const char* value;
    bool loads;
  };
  // An id must fit a signed 32-bit integer and a delay a signed 64-bit one: 2147483647 loads, one
  // more does not. 5.0 loads because it is whole; 2.5 does not. 18446744073709551615 fits an
  // unsigned 64-bit integer, so it parses as JSON and has to be caught by range. Booleans need a
  // check of their own, since the JSON library would convert true to 1.
  const Case cases[] = {
      {"id", "-2147483648", true},          {"id", "2147483647", true},
      {"id", "2147483648", false},          {"id", "1e300", false},
      {"id", "7.5", false},                 {"id", "true", false},
      {"delayMs", "5.0", true},             {"delayMs", "-9223372036854775808", true},
      {"delayMs", "1e300", false},          {"delayMs", "9223372036854775808", false},
      {"delayMs", "18446744073709551615", false}, {"delayMs", "2.5", false},
      {"delayMs", "false", false},          {"channel", "0.75", true},
      {"channel", "1e300", false},          {"channel", "true", false},
      {"channel", "\"red\"", false},      {"sound", "1", false},
  };
  for (const Case& c : cases) {
    const std::string text = FileWith(c.key, c.value);
    std::string why;
    const auto read = NotificationService::ParseList(text, &why);
    EXPECT_EQ(read.has_value(), c.loads) << c.key << " = " << c.value << " (" << why << ")";
    // Refused values end here; the round trip below is for those that load.
    if (!read) continue;
    // What loads saves and loads back the same.
    const auto again = NotificationService::ParseList(NotificationService::WriteList(*read));
    ASSERT_TRUE(again) << c.key << " = " << c.value;
    EXPECT_EQ(*again, *read) << c.key << " = " << c.value;
  }
}

TEST_F(NotificationSdkTest, AnUnwritableFolderKeepsTheListInMemory) {
  // A data folder below a plain file can never be written, not even by root.
  Write(dataDir_.Path() / "plain", "x");
  // A separate runtime, so the fixture's own data folder stays as it is.
  Runtime other;
  other.SetDataDir((dataDir_.Path() / "plain" / "data").string());
  NotificationService service(other);
  service.Schedule(Request(3, 1000, "kept"));
  // Called directly so that the result can be seen. A failed save must leave the pending list
  // untouched.
  EXPECT_FALSE(service.Save());
  EXPECT_FALSE(service.Save()) << "logged once, fails again";
  ASSERT_EQ(service.Pending().size(), 1u);
  EXPECT_EQ(service.Pending()[0].request.title, "kept");
}

TEST_F(NotificationSdkTest, ADueMomentBeyondTheIsoTextIsKeptInItsPlace) {
  // The due year has five digits, where the ISO text has room for four. It is scheduled first but
  // due last, so the order after reloading shows that its place was kept.
  Service().Schedule(Request(2, 900'000'000'000'000LL, "far"));  // about 28,500 years on
  Service().Schedule(Request(1, 1000, "soon"));
  Step();
  NotificationService again(rt());
  ASSERT_EQ(again.Pending().size(), 2u);
  EXPECT_EQ(again.Pending()[0].request.title, "soon");
  EXPECT_EQ(again.Pending()[1].request.title, "far");
}

TEST(AtomicFile, WritesWholeOrLeavesTheOldFile) {
  testing_support::TempDir dir;
  const fs::path file = dir.Path() / "list.json";
  std::string error;
  ASSERT_TRUE(WriteFileAtomically(file, "first", error)) << error;
  // The target now exists, so this write has to replace it whole.
  ASSERT_TRUE(WriteFileAtomically(file, "second", error)) << error;
  std::ifstream in(file);
  std::string text;
  in >> text;
  EXPECT_EQ(text, "second");
  EXPECT_FALSE(fs::exists(fs::path(file) += ".tmp"));

  error.clear();
  // The parent folder is missing, and the writer reports that instead of creating it.
  EXPECT_FALSE(WriteFileAtomically(dir.Path() / "missing" / "list.json", "x", error));
  EXPECT_FALSE(error.empty());
  // A folder standing where the file goes: the rename fails, no temporary file stays.
  fs::create_directories(dir.Path() / "taken");
  // Makes the folder non-empty, so it can't be replaced the way an empty one might be.
  fs::create_directories(dir.Path() / "taken" / "inside");
  error.clear();
  EXPECT_FALSE(WriteFileAtomically(dir.Path() / "taken", "x", error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(fs::exists(dir.Path() / "taken.tmp"));
  EXPECT_TRUE(fs::is_directory(dir.Path() / "taken"));
}

}  // namespace
