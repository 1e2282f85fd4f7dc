// The item table's structure: one row per selection flag, text pair and template pair, the
// page and placement group sizes, the 22 unit flags, the crossed text words, the broadcast
// per group, and the premium and tutorial rows.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "sandbox/game_manager.h"
#include "sandbox/item_table.h"

namespace {

using game::ItemId;
using game::ItemKind;
using game::ItemPage;
using game::ItemRow;
using game::ItemRows;
using game::Placement;
using game::RowOf;
using game::Side;

// A row's position must equal its id's numeric value, so inserting or reordering rows without the
// same change to the enum fails here. Addresses are compared, not contents: RowOf and FindItemRow
// have to hand back the table's own element, which lets other code compare rows by pointer.
TEST(ItemTable, HasOneRowPerItemInIdOrderWithUniqueHandlers) {
  ASSERT_EQ(ItemRows().size(), 95u);
  std::set<std::string_view> handlers;
  for (std::size_t i = 0; i < ItemRows().size(); ++i) {
    const ItemRow& row = ItemRows()[i];
    EXPECT_EQ(static_cast<std::size_t>(row.id), i);
    EXPECT_EQ(&RowOf(row.id), &row);
    // insert gives false in second when the name is already in the set, so a repeated handler
    // fails at its second row.
    EXPECT_TRUE(handlers.insert(row.handler).second) << row.handler;
    EXPECT_EQ(game::FindItemRow(row.handler), &row);
  }
  // An unknown handler gives null, not some default row, so callers have to test the result.
  EXPECT_EQ(game::FindItemRow("Stab_Nothing"), nullptr);
}

// Proves a one-to-one match in two passes: each row must point at a listed flag, then each listed
// flag must have been counted once. Either pass alone would miss a flag without a row or a row
// without a flag.
TEST(ItemTable, UsesEverySelectionFlagExactlyOnceUnderItsName) {
  std::map<std::string_view, int> uses;
  for (const ItemRow& row : ItemRows()) {
    ++uses[row.flagName];
    bool found = false;
    for (const auto& flag : game::SelectionBlock::Flags()) {
      // The member pointer identifies the actual bool in the block. Matching on it first and
      // comparing names second catches a row whose flagName says one thing while its pointer sets
      // another.
      if (flag.member == row.flag) {
        EXPECT_EQ(flag.name, row.flagName) << row.handler;
        found = true;
      }
    }
    EXPECT_TRUE(found) << row.handler;
  }
  ASSERT_EQ(game::SelectionBlock::Flags().size(), 95u);
  // operator[] creates a zero for a name no row counted, so an unused flag reads 0 and a shared
  // one reads 2 or more; both fail.
  for (const auto& flag : game::SelectionBlock::Flags()) EXPECT_EQ(uses[flag.name], 1) << flag.name;
}

// Works like the flag test, but the tally uses the name of the entry found through the member
// pointer, so it counts the text field really used and not the row's own label for it.
TEST(ItemTable, UsesEveryTextPairExactlyOnceUnderItsName) {
  std::map<std::string_view, int> uses;
  for (const ItemRow& row : ItemRows()) {
    bool found = false;
    for (const auto& item : game::TextManager::Items()) {
      if (item.text == row.text) {
        EXPECT_EQ(item.name, row.textName) << row.handler;
        // Text and price travel as a pair: a row that takes its name from one entry and its price
        // from another fails here.
        EXPECT_EQ(item.coin, row.coin) << row.handler << ": the price field is the name field's";
        ++uses[item.name];
        found = true;
      }
    }
    EXPECT_TRUE(found) << row.handler;
  }
  ASSERT_EQ(game::TextManager::Items().size(), 95u);
  for (const auto& item : game::TextManager::Items()) EXPECT_EQ(uses[item.name], 1) << item.name;
}

// Each row owns two templates, so 95 rows must cover 190 fields with none left over or shared
// between sides.
TEST(ItemTable, UsesEveryEquidsFieldExactlyOnceLeftThenRight) {
  std::map<std::string_view, int> uses;
  auto nameOf = [](game::TemplateRef game::Equids::*member) -> std::string_view {
    for (const auto& field : game::Equids::Fields()) {
      if (field.member == member) return field.name;
    }
    // An unlisted member yields an empty name. A row with an empty leftName would then compare
    // equal, but the suffix checks below still reject it.
    return {};
  };
  for (const ItemRow& row : ItemRows()) {
    EXPECT_EQ(nameOf(row.left), row.leftName) << row.handler;
    EXPECT_EQ(nameOf(row.right), row.rightName) << row.handler;
    EXPECT_TRUE(row.leftName.ends_with("_L")) << row.handler;
    EXPECT_TRUE(row.rightName.ends_with("_R")) << row.handler;
    // TemplateFor has to agree with the left and right members, since a swap would place the other
    // side's template.
    EXPECT_EQ(row.TemplateFor(Side::Left), row.left);
    EXPECT_EQ(row.TemplateFor(Side::Right), row.right);
    ++uses[row.leftName];
    ++uses[row.rightName];
  }
  ASSERT_EQ(game::Equids::Fields().size(), 190u);
  for (const auto& field : game::Equids::Fields()) EXPECT_EQ(uses[field.name], 1) << field.name;
}

// The counts add up to the 95 rows, so moving an item to another page breaks two entries at once.
TEST(ItemTable, PagesHoldTheirButtonCounts) {
  const std::map<ItemPage, int> expected = {
      {ItemPage::Fighters, 4}, {ItemPage::Melee, 24},     {ItemPage::Ranged, 23},   {ItemPage::Armor, 11},
      {ItemPage::Shields, 6},  {ItemPage::Throwables, 6}, {ItemPage::Machines, 11}, {ItemPage::Creatures, 10},
  };
  std::map<ItemPage, int> counted;
  for (const ItemRow& row : ItemRows()) ++counted[row.page];
  // Comparing whole maps also catches a page that has no rows or one that is not expected at all.
  EXPECT_EQ(counted, expected);
}

// Placement is separate from the page: the Ranged page has 23 buttons while the Ranged group has
// 25 items. These counts also add up to 95.
TEST(ItemTable, PlacementGroupsHoldTheirItemCounts) {
  const std::map<Placement, int> expected = {
      {Placement::Fighter, 4}, {Placement::Ranged, 25}, {Placement::Melee, 24}, {Placement::Armor, 11},
      {Placement::Shield, 6},  {Placement::Head, 3},    {Placement::Bomb, 1},   {Placement::Mount, 4},
      {Placement::Pet, 6},     {Placement::Machine, 8}, {Placement::MineTrap, 3},
  };
  std::map<Placement, int> counted;
  for (const ItemRow& row : ItemRows()) ++counted[row.placement];
  EXPECT_EQ(counted, expected);
}

// The total follows from the group sizes: 4 fighters, 8 machines, 6 pets and 4 mounts make 22.
// Mines and traps are not units.
TEST(ItemTable, TheTwentyTwoUnitFlagsAreFightersMachinesPetsAndMounts) {
  const std::set<std::string_view> expected = {
      "isRagdoll_Xam", "isAndroid_Xam", "isBambo_Xam", "isBone_Xam", "isBallista", "isTrebuche",
      "isCanon",       "isHwacha",      "isPanzer",    "isTerminator", "isDrone",  "isRobotBom",
      "isDragon",      "isHorse",       "isCamel",     "isWolf",     "isElephants", "isSaber",
      "isEagle",       "isToilet1",     "isToilet3",   "isDucati"};
  std::set<std::string_view> units;
  for (const ItemRow& row : ItemRows()) {
    if (game::IsUnit(row.placement)) units.insert(row.flagName);
    // Being a unit does not imply a limit: only the Fighter group has one, and this is checked on
    // every row.
    EXPECT_EQ(game::HasFighterLimit(row.placement), row.placement == Placement::Fighter) << row.handler;
  }
  EXPECT_EQ(units.size(), 22u);
  EXPECT_EQ(units, expected);
}

// The text name cannot be derived from the handler. Armor_WW uses a_suit while Armor_Suit uses
// a_ww, and Stab_PowerPan uses Mace while Stab_Mace uses chainMace, so tidying these names would
// change what the buttons show.
TEST(ItemTable, ButtonsShowTheirOwnIrregularAndCrossedTextWords) {
  const std::map<std::string_view, std::string_view> cases = {
      {"Armor_WW", "a_suit"},    {"Armor_Suit", "a_ww"},     {"Stab_PowerPan", "Mace"},
      {"Stab_Mace", "chainMace"}, {"Stab_Woon", "Wooden"},    {"Pet_Wolf", "p_Woft"},
      {"Armor_Miliki", "a_military"}, {"Rang_Machine", "machineGun"}, {"Stab_Ruyi", "dua_ruyi"},
      {"Pet_Dragon", "m_dragon"}, {"Stab_Cerberus", "cerber"}, {"Rang_Magic", "magicStaff"}};
  for (const auto& [handler, word] : cases) {
    const ItemRow* row = game::FindItemRow(handler);
    ASSERT_NE(row, nullptr) << handler;
    EXPECT_EQ(row->textName, word) << handler;
  }
}

// A null member pointer means the group fires no broadcast, so callers must check before using it.
// Mounts share the m_FindPet signals, while the Pet group itself has none.
TEST(ItemTable, EachGroupFiresItsSidesFindBroadcast) {
  using game::GameManager;
  using Broadcast = platform::Signal GameManager::*;
  struct Case {
    Placement placement;
    Broadcast left;
    Broadcast right;
  };
  const Case cases[] = {
      {Placement::Fighter, nullptr, nullptr},
      {Placement::Ranged, &GameManager::m_FindGun_L, &GameManager::m_FindGun_R},
      {Placement::Melee, &GameManager::m_FindStab_L, &GameManager::m_FindStab_R},
      {Placement::Armor, &GameManager::m_FindArmor_L, &GameManager::m_FindArmor_R},
      {Placement::Shield, &GameManager::m_FindShile_L, &GameManager::m_FindShile_R},
      {Placement::Head, &GameManager::m_FindXmen_L, &GameManager::m_FindXmen_R},
      {Placement::Bomb, &GameManager::m_FindBomb_L, &GameManager::m_FindBomb_R},
      {Placement::Mount, &GameManager::m_FindPet_L, &GameManager::m_FindPet_R},
      {Placement::Pet, nullptr, nullptr},
      {Placement::Machine, nullptr, nullptr},
      {Placement::MineTrap, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(game::FindBroadcast(c.placement, Side::Left), c.left) << static_cast<int>(c.placement);
    EXPECT_EQ(game::FindBroadcast(c.placement, Side::Right), c.right) << static_cast<int>(c.placement);
  }
}

// The kind is worked out again from the two lists and compared with the row. Armor_Star is in
// locks, so it must be Premium; Stab_Sword is only in steps, so Tutorial; an id in neither is
// Common.
TEST(ItemTable, PremiumAndTutorialRowsMatchTheLockAndStepTables) {
  const std::map<ItemId, std::string_view> locks = {{ItemId::Armor_Star, "isRewardStar"},
                                                    {ItemId::Stab_LightRed, "isReward_LightRed"},
                                                    {ItemId::Stab_LightBlue, "isReward_LightBlue"},
                                                    {ItemId::Rang_Tesla, "isRewardTesla"}};
  const std::map<ItemId, std::string_view> steps = {
      {ItemId::Ragdoll_Xam, "Ac_Hint1"}, {ItemId::Stab_Sword, "Ac_Hint4b"}, {ItemId::Rang_Pistol, "Ac_Hint5b"}};
  for (const ItemRow& row : ItemRows()) {
    const auto lock = locks.find(row.id);
    const auto step = steps.find(row.id);
    const ItemKind expected =
        lock != locks.end() ? ItemKind::Premium : (step != steps.end() ? ItemKind::Tutorial : ItemKind::Common);
    EXPECT_EQ(row.kind, expected) << row.handler;
    if (lock != locks.end()) {
      // The assertion ends the test before the next line can dereference a null lock.
      ASSERT_NE(game::LockOf(row.id), nullptr);
      EXPECT_EQ(game::LockOf(row.id)->lockName, lock->second);
    } else {
      EXPECT_EQ(game::LockOf(row.id), nullptr) << row.handler << " (the dragon is free)";
    }
    if (step != steps.end()) {
      ASSERT_NE(game::TutorialStepOf(row.id), nullptr);
      EXPECT_EQ(game::TutorialStepOf(row.id)->stepName, step->second);
    }
  }
  // The loop asks for one entry per row, so a surplus entry in either table would show only in
  // these sizes.
  EXPECT_EQ(game::ItemLocks().size(), 4u);
  EXPECT_EQ(game::ItemTutorialSteps().size(), 3u);
}

// Eight pages share six event names, so some pages log the same one. Only membership is checked,
// not which page logs which event.
TEST(ItemTable, EveryPageLogsOneOfTheSixSelectionEvents) {
  const std::set<std::string_view> events = {"select_item_character", "select_item_stabbing", "select_item_ranged",
                                             "select_item_equipment", "select_item_machine", "select_item_PET"};
  for (const ItemRow& row : ItemRows()) EXPECT_TRUE(events.count(game::SelectEventName(row.page))) << row.handler;
}

// Covers the empty block, a single selection and its way back to the table row, then clearing.
TEST(SelectionBlock, ClearingUnsetsEveryFlagAndSelectedFlagFindsTheSetOne) {
  game::SelectionBlock block;
  EXPECT_EQ(block.SelectedFlag(), nullptr);
  block.isClay = true;
  ASSERT_NE(block.SelectedFlag(), nullptr);
  EXPECT_EQ(block.SelectedFlag()->name, "isClay");
  EXPECT_EQ(game::SelectedRow(block), &RowOf(ItemId::MC_Clay));
  // Setting every flag first makes one that ClearSelection skips stand out; after a single
  // selection the others would be false anyway.
  for (const auto& flag : game::SelectionBlock::Flags()) block.*flag.member = true;
  block.ClearSelection();
  for (const auto& flag : game::SelectionBlock::Flags()) EXPECT_FALSE(block.*flag.member) << flag.name;
}

}  // namespace
