/*
 * Expands the item list into one constant table and answers lookups from it: by id through direct
 * indexing, by handler name or by set selection flag through a scan from the top. Two short side
 * tables add the reward locks and tutorial steps of the few items that have them. The switches
 * turn a placement or a page into unit status, a find broadcast or an event name.
 */
#include "sandbox/item_table.h"

#include <array>

#include "platform/log.h"
#include "sandbox/game_controller.h"
#include "sandbox/game_manager.h"

namespace game {
namespace {

// The list that fills this table also generates ItemId, so a row's index equals its id's value.
// Pasting `_coin` onto the text word names the price: `knife` gives TextManager::knife and
// TextManager::knife_coin, and both must exist to compile.
constexpr ItemRow kRows[] = {
#define LIMBCLASH_ITEM_ROW(handler, flag, word, page, kind, placement, leftField, rightField)                 \
  ItemRow{ItemId::handler,         #handler,           #flag,          &SelectionBlock::flag, #word,          \
          &TextManager::word,      &TextManager::word##_coin,          ItemPage::page,        ItemKind::kind, \
          Placement::placement,    #leftField,         #rightField,    &Equids::leftField,    &Equids::rightField},
    LIMBCLASH_ITEM_TABLE(LIMBCLASH_ITEM_ROW)
#undef LIMBCLASH_ITEM_ROW
};

// These items are the rows marked Premium in the item list; keep the two in step.
constexpr ItemLock kLocks[] = {
    {ItemId::Armor_Star, "isRewardStar", "press_Star", &GameController::isRewardStar, &GameController::press_Star},
    {ItemId::Stab_LightRed, "isReward_LightRed", "press_LightRed", &GameController::isReward_LightRed,
     &GameController::press_LightRed},
    {ItemId::Stab_LightBlue, "isReward_LightBlue", "press_LightBlue", &GameController::isReward_LightBlue,
     &GameController::press_LightBlue},
    {ItemId::Rang_Tesla, "isRewardTesla", "press_Tesla", &GameController::isRewardTesla, &GameController::press_Tesla},
};

constexpr ItemTutorialStep kTutorialSteps[] = {
    {ItemId::Ragdoll_Xam, "Ac_Hint1", &GameController::Ac_Hint1},
    {ItemId::Stab_Sword, "Ac_Hint4b", &GameController::Ac_Hint4b},
    {ItemId::Rang_Pistol, "Ac_Hint5b", &GameController::Ac_Hint5b},
};

}  // namespace

std::span<const ItemRow> ItemRows() { return kRows; }

// No range check: the id must be a listed enumerator. Stab_Yamato follows the four fighters, so
// its value 4 picks kRows[4].
const ItemRow& RowOf(ItemId id) { return kRows[static_cast<std::size_t>(id)]; }

const ItemRow* FindItemRow(std::string_view handler) {
  for (const ItemRow& row : kRows) {
    if (row.handler == handler) return &row;
  }
  platform::Log().warn("item button: no item handler named '{}'; the press does nothing", handler);
  return nullptr;
}

// With several flags set the earliest row wins: isKnife and isBow together give the knife.
const ItemRow* SelectedRow(const SelectionBlock& selection) {
  for (const ItemRow& row : kRows) {
    if (selection.*row.flag) return &row;
  }
  return nullptr;
}

bool IsUnit(Placement placement) {
  switch (placement) {
    case Placement::Fighter:
    case Placement::Mount:
    case Placement::Pet:
    case Placement::Machine:
      return true;
    // MineTrap lands here, so a landmine adds no unit although it shares the Machines page with
    // the cannon.
    default:
      return false;
  }
}

bool HasFighterLimit(Placement placement) { return placement == Placement::Fighter; }

// The result is a pointer to member, to be applied to a GameManager after a null check. Placement
// decides, not page: a grenade is placed as Ranged and so uses m_FindGun.
platform::Signal GameManager::*FindBroadcast(Placement placement, Side side) {
  const bool left = side == Side::Left;
  switch (placement) {
    case Placement::Ranged:
      return left ? &GameManager::m_FindGun_L : &GameManager::m_FindGun_R;
    case Placement::Melee:
      return left ? &GameManager::m_FindStab_L : &GameManager::m_FindStab_R;
    case Placement::Armor:
      return left ? &GameManager::m_FindArmor_L : &GameManager::m_FindArmor_R;
    case Placement::Shield:
      return left ? &GameManager::m_FindShile_L : &GameManager::m_FindShile_R;
    case Placement::Head:
      return left ? &GameManager::m_FindXmen_L : &GameManager::m_FindXmen_R;
    case Placement::Bomb:
      return left ? &GameManager::m_FindBomb_L : &GameManager::m_FindBomb_R;
    case Placement::Mount:
      return left ? &GameManager::m_FindPet_L : &GameManager::m_FindPet_R;
    default:
      return nullptr;
  }
}

std::string_view SelectEventName(ItemPage page) {
  switch (page) {
    case ItemPage::Fighters:
      return "select_item_character";
    case ItemPage::Melee:
      return "select_item_stabbing";
    case ItemPage::Ranged:
      return "select_item_ranged";
    case ItemPage::Armor:
    case ItemPage::Shields:
    case ItemPage::Throwables:
      return "select_item_equipment";
    case ItemPage::Machines:
      return "select_item_machine";
    case ItemPage::Creatures:
      return "select_item_PET";
  }
  // Reached only by a value outside the enumerators, since each listed page returns above.
  return "select_item_equipment";
}

std::span<const ItemLock> ItemLocks() { return kLocks; }

const ItemLock* LockOf(ItemId id) {
  for (const ItemLock& lock : kLocks) {
    if (lock.item == id) return &lock;
  }
  return nullptr;
}

std::span<const ItemTutorialStep> ItemTutorialSteps() { return kTutorialSteps; }

const ItemTutorialStep* TutorialStepOf(ItemId id) {
  for (const ItemTutorialStep& step : kTutorialSteps) {
    if (step.item == id) return &step;
  }
  return nullptr;
}

}  // namespace game
