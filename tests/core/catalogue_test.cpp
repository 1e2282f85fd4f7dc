// The content catalogues: every record has its fields in order, the game's own text and
// notification files are complete, and damaged files fall back to empty records.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/asset_file.h"
#include "core/data_armor.h"
#include "core/data_equids.h"
#include "core/data_magic.h"
#include "core/data_map.h"
#include "core/data_text.h"
#include "core/notification_data.h"
#include "support/runtime_fixture.h"

namespace {

using testing_support::RuntimeTest;
using testing_support::TempDir;

template <class Fields>
std::vector<std::string> NamesOf(const Fields& fields) {
  // The names keep the order of the fields, so an index into the result is the field's position.
  // The anchor checks further down depend on that.
  std::vector<std::string> names;
  for (const auto& f : fields) names.emplace_back(f.name);
  return names;
}

bool EndsWith(const std::string& text, std::string_view tail) {
  // The size test must come first: for a text shorter than the tail the unsigned subtraction would
  // wrap round. "a" against "_L" stops at 1 >= 2 and gives false.
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

TEST(CatalogueRecords, FieldCountsAndUniqueNames) {
  struct Case {
    const char* record;
    std::vector<std::string> names;
    std::size_t count;
  };
  // Each item adds two keys, its name and its coin name, so the expected total is 7 titles + 2 *
  // 95 items = 197.
  std::vector<std::string> textNames = NamesOf(game::TextManager::Titles());
  for (const auto& item : game::TextManager::Items()) {
    textNames.emplace_back(item.name);
    textNames.emplace_back(item.coinName);
  }
  const Case cases[] = {
      {"Equids", NamesOf(game::Equids::Fields()), 190},
      {"Armor", NamesOf(game::Armor::Fields()), 152},
      {"Magic", NamesOf(game::Magic::Fields()), 28},
      {"TextManager", textNames, 197},
      {"Maps", NamesOf(game::Maps::Fields()), 6},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.names.size(), c.count) << c.record;
    // A set drops repeats, so its size falls below the list's as soon as two fields share a name.
    EXPECT_EQ(std::set<std::string>(c.names.begin(), c.names.end()).size(), c.names.size())
        << c.record << " has a repeated field name";
  }
  EXPECT_EQ(game::TextManager::Titles().size(), 7u);
  EXPECT_EQ(game::TextManager::Items().size(), 95u);
}

TEST(CatalogueRecords, EquidsArePairsLeftThenRight) {
  const auto names = NamesOf(game::Equids::Fields());
  // The loop reads names[i + 1], so an odd count has to end the test here, before the last step
  // would read past the end.
  ASSERT_EQ(names.size() % 2, 0u);
  for (std::size_t i = 0; i < names.size(); i += 2) {
    EXPECT_TRUE(EndsWith(names[i], "_L")) << names[i];
    EXPECT_TRUE(EndsWith(names[i + 1], "_R")) << names[i + 1];
  }
  // Declaration order: fighters first, then each group; the stormbreaker's odd Right name.
  const std::pair<std::size_t, const char*> anchors[] = {
      {0, "Ragdoll_Xanh_L"}, {1, "Ragdoll_Do_R"}, {7, "Bone_Do_R"},     {8, "cross_L"},
      {58, "woon_L"},        {88, "stormbreaker_L"}, {89, "stormbreake_R"}, {106, "armor_Miliki_L"},
      {187, "bomb_R"},       {188, "clay_L"},    {189, "clay_R"},
  };
  for (const auto& [index, name] : anchors) EXPECT_EQ(names[index], name) << "at " << index;
  // The spelling stormbreake_R is part of the record. Renaming the field to match its left partner
  // fails here as well as at anchor 89.
  EXPECT_EQ(std::count(names.begin(), names.end(), "stormbreaker_R"), 0);
}

TEST(CatalogueRecords, ArmorSetsHaveTwelvePiecesOrTenWithoutUpperLegs) {
  const auto names = NamesOf(game::Armor::Fields());
  // Eight sets of twelve and three of ten make 126 of the record's 152 fields. The others, such as
  // stab_Woon and m249_R2, belong to no set and are not counted by these prefixes.
  const std::pair<const char*, int> sets[] = {{"Military_", 12}, {"Iron_", 12}, {"Leather_", 12}, {"Samurai_", 12},
                                              {"Roman_", 10},    {"Persiden_", 12}, {"Star_", 12}, {"China_", 10},
                                              {"Tarn_", 10},     {"WW_", 12},   {"Suit_", 12}};
  for (const auto& [prefix, pieces] : sets) {
    const auto count = std::count_if(names.begin(), names.end(), [&](const std::string& n) { return n.starts_with(prefix); });
    EXPECT_EQ(count, pieces) << prefix;
    // The count alone would not say which pieces a ten-piece set lacks. A full set must have its
    // Uplegleft exactly once and a shorter one not at all.
    EXPECT_EQ(std::count(names.begin(), names.end(), std::string(prefix) + "Uplegleft"), pieces == 12 ? 1 : 0) << prefix;
  }
  EXPECT_EQ(names.front(), "stab_Woon");
  EXPECT_EQ(names[10], "Military_Head");
  EXPECT_EQ(names.back(), "m249_R2");
}

TEST(CatalogueRecords, CataloguesNameEachTemplateAfterItsField) {
  const game::DataEquids equids = game::DataEquids::Catalogue();
  // f.member is a pointer to a member, so this reads the field itself and compares it with the
  // name listed beside it. An entry that pairs a name with the wrong member shows up here.
  for (const auto& f : game::Equids::Fields()) EXPECT_EQ((equids.data.*f.member).Name(), f.name);
  const game::DataArmor armor = game::DataArmor::Catalogue();
  for (const auto& f : game::Armor::Fields()) EXPECT_EQ((armor.data.*f.member).Name(), f.name);
  const game::DataMap maps = game::DataMap::Catalogue();
  for (const auto& f : game::Maps::Fields()) EXPECT_EQ((maps.data.*f.member).Name(), f.name);
  // Skin data holds sprite paths instead of template names; each path is built from the skin's
  // name and the field's name.
  const game::Data_Magic skin = game::Data_Magic::Skin("bone");
  EXPECT_EQ(skin.data.Head_L, "sprites/skins/bone/Head_L.svg");
  EXPECT_EQ(skin.data.LegRight_R, "sprites/skins/bone/LegRight_R.svg");
  EXPECT_TRUE(game::DataLevel{}.entitys.empty());
}

TEST(CatalogueRecords, MagicIsFourteenLeftThenFourteenRight) {
  const auto names = NamesOf(game::Magic::Fields());
  for (std::size_t i = 0; i < names.size(); ++i) {
    EXPECT_TRUE(EndsWith(names[i], i < 14 ? "_L" : "_R")) << names[i];
    if (i < 14) {
      // The last two characters are the side, so cutting them leaves the part: Head_L must have
      // Head_R exactly 14 places later. Reading names[i + 14] needs all 28 names, a count the
      // first test holds.
      EXPECT_EQ(names[i].substr(0, names[i].size() - 2), names[i + 14].substr(0, names[i + 14].size() - 2));
    }
  }
}

TEST(CatalogueRecords, MapForIndexOnlyWithinTheSixMaps) {
  const game::DataMap maps = game::DataMap::Catalogue();
  // Indexes start at 0 but the map names at 1, so 3 gives map4. A null name marks an index just
  // outside the range, where ForIndex must return null.
  const std::pair<int, const char*> cases[] = {{-1, nullptr}, {0, "map1"}, {3, "map4"}, {5, "map6"}, {6, nullptr}};
  for (const auto& [index, name] : cases) {
    const game::TemplateRef* map = maps.data.ForIndex(index);
    if (!name) {
      EXPECT_EQ(map, nullptr) << index;
    } else {
      ASSERT_NE(map, nullptr) << index;
      EXPECT_EQ(map->Name(), name);
    }
  }
}

// ---- the game's text catalogue

TEST(TextCatalogue, FileHasExactlyEveryField) {
  std::ifstream in(game::AssetPath("data/text.json"));
  ASSERT_TRUE(in) << "assets/data/text.json";
  // The file is parsed directly, not through DataText::Load, because Load passes over unknown and
  // bad entries without a word. Here broken JSON throws and fails the test.
  const nlohmann::json root = nlohmann::json::parse(in);
  std::set<std::string> expected;
  for (const auto& t : game::TextManager::Titles()) expected.emplace(t.name);
  for (const auto& i : game::TextManager::Items()) {
    expected.emplace(i.name);
    expected.emplace(i.coinName);
  }
  std::set<std::string> present;
  for (const auto& [key, value] : root.items()) present.insert(key);
  // Comparing whole sets catches both directions: a field without an entry and an entry that no
  // field reads, such as a misspelled key.
  EXPECT_EQ(present, expected);
}

TEST(TextCatalogue, EveryTitleAndNameIsSetAndEveryPriceIsPositive) {
  const game::DataText data = game::DataText::Load();
  for (const auto& t : game::TextManager::Titles()) EXPECT_FALSE((data.text.*t.member).empty()) << t.name;
  for (const auto& i : game::TextManager::Items()) {
    EXPECT_FALSE((data.text.*i.text).empty()) << i.name;
    EXPECT_GT(data.text.*i.coin, 0) << i.coinName;
  }
}

// Campaign budgets are set from the prices, so they climb from a plain fighter to the
// heaviest war machine.
TEST(TextCatalogue, PricesRiseFromFightersToWarMachines) {
  const game::DataText data = game::DataText::Load();
  std::map<std::string, int, std::less<>> price;
  for (const auto& i : game::TextManager::Items()) price.emplace(i.name, data.text.*i.coin);
  const auto mean = [&](std::initializer_list<const char*> items) {
    double sum = 0;
    // at() throws for a name that is not in the catalogue, so a misspelled or renamed item fails
    // the test and is not averaged in as zero.
    for (const char* item : items) sum += price.at(item);
    return sum / static_cast<double>(items.size());
  };
  const double fighters = mean({"ragdoll", "android", "bamboo", "bone"});
  const double melee = mean({"Wooden", "knife", "sword", "axe", "pike", "chainSword", "hammer", "scissors",
                             "chainMace", "shovel", "chainSaw", "Mace", "lightRed", "lightBlue", "Arbiter",
                             "stormbreaker", "cerber", "dua_sword", "dua_ruyi", "pollase", "pollase2", "yamato",
                             "ice", "blade"});
  const double ranged = mean({"bow", "cross", "stone", "ninja", "javalin", "hatchet", "magicStaff", "pistol",
                              "shotgun", "shotgunAuto", "rifle", "sniper", "machineGun", "rocket", "tesla", "flame",
                              "sonic", "xm25", "bzk", "revoler", "m1911", "m249", "bookMagic"});
  const double warMachines = mean({"m_ballista", "m_trebuchet", "m_canon", "m_hwacha", "m_panzer", "m_Terminator",
                                   "m_drone", "m_robot"});
  // Only the group averages have to climb; a single melee weapon may cost more than a single
  // ranged one.
  EXPECT_LT(fighters, melee);
  EXPECT_LT(melee, ranged);
  EXPECT_LT(ranged, warMachines);

  // The comparison uses the price alone. Comparing the map's pairs directly would order them by
  // name first.
  const auto cheapest = std::min_element(price.begin(), price.end(), [](auto& a, auto& b) { return a.second < b.second; });
  const auto dearest = std::max_element(price.begin(), price.end(), [](auto& a, auto& b) { return a.second < b.second; });
  // This compares prices and not names, so another item may tie with the ragdoll but none may cost
  // less.
  EXPECT_EQ(cheapest->second, price.at("ragdoll")) << "the plain fighter is the cheapest thing";
  EXPECT_TRUE(dearest->first.starts_with("m_")) << dearest->first << " is the dearest";
  EXPECT_GE(dearest->second, 2000);
}

// ---- damaged text files

class CatalogueFile : public ::testing::Test {
 protected:
  std::filesystem::path Write(const std::string& name, const std::string& content) {
    const auto path = dir_.Path() / name;
    // The stream is a temporary that closes at the end of this statement, so the content is on
    // disk before the caller loads it. Writing the same name again replaces the earlier content.
    std::ofstream(path) << content;
    return path;
  }
  TempDir dir_;
};

TEST_F(CatalogueFile, DamagedTextFileGivesAnEmptyRecord) {
  // The array is valid JSON with the wrong kind of root, so it tests a different path from the
  // text that cannot be parsed.
  const std::pair<const char*, const char*> cases[] = {
      {"not JSON", "{\"character\": \"Fighters\""}, {"an array", "[1, 2]"}, {"empty", ""}};
  for (const auto& [what, content] : cases) {
    const game::DataText data = game::DataText::Load(Write("text.json", content));
    EXPECT_TRUE(data.text.character.empty()) << what;
    EXPECT_EQ(data.text.ragdoll_coin, 0) << what;
  }
  const game::DataText missing = game::DataText::Load(dir_.Path() / "absent.json");
  EXPECT_TRUE(missing.text.ragdoll.empty());
}

TEST_F(CatalogueFile, BadTextEntriesKeepTheirDefaultsAndTheRestLoads) {
  // Each entry breaks one rule: knife has a number for a name, knife_coin has text for a price,
  // sword_coin is negative, and swrod_coin matches no field. The sword's name still loads, so a
  // bad price does not discard its neighbour.
  const auto path = Write("text.json", R"({"ragdoll": "Ragdoll", "ragdoll_coin": 100,
      "knife": 5, "knife_coin": "cheap", "sword": "Sword", "sword_coin": -10, "swrod_coin": 9})");
  const game::DataText data = game::DataText::Load(path);
  EXPECT_EQ(data.text.ragdoll, "Ragdoll");
  EXPECT_EQ(data.text.ragdoll_coin, 100);
  EXPECT_TRUE(data.text.knife.empty());
  EXPECT_EQ(data.text.knife_coin, 0);
  EXPECT_EQ(data.text.sword, "Sword");
  EXPECT_EQ(data.text.sword_coin, 0);  // a negative price would pay the player for placing
  EXPECT_TRUE(data.text.bone.empty());
}

// ---- notifications

TEST(NotificationCatalogue, GameFileHasDaysWithParallelTitlesAndMessages) {
  const game::NotificationData data = game::NotificationData::Load();
  ASSERT_GE(data.list_NotificationDays.size(), 2u);
  std::set<int> ids;
  for (const auto& day : data.list_NotificationDays) {
    // insert() reports false in second when the id is already in the set, which is how a repeated
    // day is found.
    EXPECT_TRUE(ids.insert(day.id).second) << "day id " << day.id << " repeats";
    ASSERT_FALSE(day.list_Times.empty());
    for (const auto& time : day.list_Times) {
      EXPECT_GE(time.timePush, 0);
      EXPECT_LE(time.timePush, 23);
      ASSERT_FALSE(time.list_StrInfor.empty());
      // Load keeps only messages that have a title, so there may be more titles than messages but
      // never fewer.
      EXPECT_GE(time.list_Title.size(), time.list_StrInfor.size());
      for (const auto& text : time.list_Title) EXPECT_FALSE(text.empty());
      for (const auto& text : time.list_StrInfor) EXPECT_FALSE(text.empty());
    }
  }
}

TEST_F(CatalogueFile, DamagedNotificationFilesPlanNothing) {
  // The last two are valid JSON, one without the list and one with a number in its place; both
  // must give no days, just like a file that cannot be parsed.
  const std::pair<const char*, const char*> cases[] = {
      {"not JSON", "{"}, {"no days", "{}"}, {"days not a list", R"({"list_NotificationDays": 3})"}};
  for (const auto& [what, content] : cases) {
    EXPECT_TRUE(game::NotificationData::Load(Write("n.json", content)).list_NotificationDays.empty()) << what;
  }
  EXPECT_TRUE(game::NotificationData::Load(dir_.Path() / "absent.json").list_NotificationDays.empty());
}

TEST_F(CatalogueFile, MalformedNotificationEntriesAreSkippedOrTrimmed) {
  // Of the first day's four times, the first is trimmed to one message, the second is dropped
  // because timePush is text, the third because it has no messages, and the fourth stays, which
  // leaves two. Day 3 shows that an empty list_Times is no reason to skip a day; only the missing
  // id is.
  const auto path = Write("n.json", R"({"list_NotificationDays": [
      {"id": 1, "list_Times": [
          {"timePush": 2, "list_Title": ["A"], "list_StrInfor": ["a", "b", "c"]},
          {"timePush": "soon", "list_Title": ["B"], "list_StrInfor": ["b"]},
          {"timePush": 3, "list_Title": [], "list_StrInfor": []},
          {"timePush": 4, "list_Title": ["C", "D"], "list_StrInfor": ["c"]}]},
      {"list_Times": []},
      {"id": 3, "list_Times": []}]})");
  const game::NotificationData data = game::NotificationData::Load(path);
  ASSERT_EQ(data.list_NotificationDays.size(), 2u);  // the day without an id is skipped
  const auto& times = data.list_NotificationDays[0].list_Times;
  ASSERT_EQ(times.size(), 2u);
  EXPECT_EQ(times[0].list_StrInfor, std::vector<std::string>{"a"});  // only messages with a title
  EXPECT_EQ(times[1].timePush, 4);
  // Spare titles are kept: "C" and "D" both stay beside the single message.
  EXPECT_EQ(times[1].list_Title.size(), 2u);
  EXPECT_EQ(data.list_NotificationDays[1].id, 3);
}

// ---- template references

TEST_F(RuntimeTest, TemplateReferenceReadsEmptyUntilItsTemplateIsRegistered) {
  const game::TemplateRef unset;
  const game::TemplateRef knife("knife_L");
  // The count is taken before the failed placements, so the later comparison shows that they leave
  // no half-made object behind.
  const std::size_t before = rt().ObjectCount();
  EXPECT_FALSE(unset);
  EXPECT_EQ(unset.Instantiate({0, 0, 0}), nullptr);
  EXPECT_FALSE(knife);
  EXPECT_EQ(knife.Instantiate({1, 2, 0}), nullptr);
  EXPECT_EQ(rt().ObjectCount(), before);

  // The knife reference was made before this registration and still finds the template, so the
  // name is looked up at each use and not when the reference is built.
  rt().RegisterTemplate("knife_L", [](platform::Runtime& r, const platform::Spawn&) { return r.CreateObject("Knife"); });
  EXPECT_TRUE(knife);
  platform::Object* placed = knife.Instantiate({1, 2, 0});
  ASSERT_NE(placed, nullptr);
  // The object's name comes from the registered function, so it is "Knife" and not the template's
  // "knife_L".
  EXPECT_EQ(placed->Name(), "Knife");
}

}  // namespace
