/*
 * Keeps the per-side books of a gameplay scene and decides from them when a win panel opens.
 * Placements enter through AddUnit or AddObject, and units leave through RemoveUnit, which lowers
 * the count and runs NotifiReset once it reaches zero or below. RemoveSide only requests
 * destruction and leaves the counts to the units' own reports. The Left and Right entry points
 * share one implementation that picks its count, label, roster and reported list by side.
 */
#include "sandbox/game_controller.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>

#include "platform/log.h"
#include "core/game_data.h"
#include "core/root_manager.h"
#include "sandbox/game_manager.h"

namespace game {
namespace {

using platform::Object;
using platform::Ref;

// An empty or dead reference is passed over, so a scene may lack any of these objects.
void Show(const Ref<Object>& object, bool shown) {
  if (Object* live = object.Get()) live->SetActive(shown);
}

// A missing label changes nothing.
void Write(const Ref<platform::Text>& label, std::string text) {
  if (platform::Text* live = label.Get()) live->SetText(std::move(text));
}

// The eight broadcasts of a side, in the order a side removal empties them.
std::array<platform::Signal GameManager::*, 8> SideBroadcasts(Side side) {
  // Member pointers rather than signals, so the caller can apply them to whichever GameManager is
  // live. A new side broadcast has to be added to both lists to be emptied with its side.
  if (side == Side::Left) {
    return {&GameManager::m_StartAction_L, &GameManager::m_FindStab_L,  &GameManager::m_FindGun_L,
            &GameManager::m_FindPet_L,     &GameManager::m_FindArmor_L, &GameManager::m_FindShile_L,
            &GameManager::m_FindXmen_L,    &GameManager::m_FindBomb_L};
  }
  return {&GameManager::m_StartAction_R, &GameManager::m_FindStab_R,  &GameManager::m_FindGun_R,
          &GameManager::m_FindPet_R,     &GameManager::m_FindArmor_R, &GameManager::m_FindShile_R,
          &GameManager::m_FindXmen_R,    &GameManager::m_FindBomb_R};
}

// Drops the entries whose object is gone.
void PruneDead(std::vector<Ref<Object>>& list) {
  std::erase_if(list, [](const Ref<Object>& entry) { return !entry; });
}

}  // namespace

void GameController::Start() {
  Write(txtNumberObj_Left, textsLeft.start);
  Write(txtNumberObj_Right, textsRight.start);
  if (RootManager* root = RootManager::Instance()) root->isCapInter = true;
  // The locks close again at every scene start, so an unlock held in these flags does not outlast
  // the scene.
  isRewardDragon = isReward_LightRed = isReward_LightBlue = isRewardTesla = isRewardStar = true;
  press_Dragon = press_LightRed = press_LightBlue = press_Tesla = press_Star = false;
  // Hidden before CheckTutorials runs, because that call shows hint1; the other way round the
  // first hint would vanish at once.
  for (const Ref<Object>* hint : {&hint1, &hint2, &hint3, &hint4a, &hint4b, &hint4c, &hint5a, &hint5b, &hint5c, &hint6}) {
    Show(*hint, false);
  }
  if (IsSandboxMode()) CheckTutorials();
  CheckTextCoin();
}

void GameController::AddUnit(Side side, Object* obj, std::int32_t amount) {
  std::int32_t& count = CountOf(side);
  count += amount;
  Write(LabelOf(side), std::to_string(count));
  RosterOf(side).emplace_back(obj);
  // Counted again on this side: its next report from here counts once more.
  auto& reported = ReportedOf(side);
  std::erase_if(reported, [obj](const Ref<Object>& entry) { return !entry || entry.Get() == obj; });
}

void GameController::AddObject(Side side, Object* obj) { RosterOf(side).emplace_back(obj); }

void GameController::RemoveUnit(Side side, Object* obj, std::int32_t amount) {
  // A null object cannot be told apart from an earlier one, so it skips the duplicate check and
  // still lowers the count.
  if (obj) {
    auto& reported = ReportedOf(side);
    PruneDead(reported);
    if (std::any_of(reported.begin(), reported.end(), [obj](const Ref<Object>& entry) { return entry.Get() == obj; })) {
      platform::Log().debug("roster: '{}' already reported gone from its side; ignored", obj->Name());
      return;
    }
    reported.emplace_back(obj);
  }
  std::int32_t& count = CountOf(side);
  count -= amount;
  // For example, a count of 2 drops to 1 and the label shows "1"; the next report drops it to 0,
  // shows the empty text and runs the win check.
  if (count > 0) {
    Write(LabelOf(side), std::to_string(count));
    return;
  }
  Write(LabelOf(side), TextsOf(side).empty);
  NotifiReset();
}

void GameController::RemoveSide(Side side) {
  Write(LabelOf(side), TextsOf(side).cleared);
  if (GameManager* game = GameManager::Instance()) {
    // Emptied before the objects are destroyed, so a later fire no longer reaches this side's
    // former subscribers.
    for (platform::Signal GameManager::*broadcast : SideBroadcasts(side)) (game->*broadcast).Clear();
  }
  // Take the roster first: a destroy handler that adds to it lands in the fresh list.
  std::vector<Ref<Object>> roster;
  roster.swap(RosterOf(side));
  for (const Ref<Object>& entry : roster) {
    // A unit that died earlier is gone and passed over; a second request for an object
    // already on its way out changes nothing (the runtime keeps the earliest).
    if (Object* live = entry.Get()) GetRuntime().Destroy(live);
  }
}

void GameController::Addpeople_Left(Object* obj, std::int32_t amount) { AddUnit(Side::Left, obj, amount); }
void GameController::Addpeople_Right(Object* obj, std::int32_t amount) { AddUnit(Side::Right, obj, amount); }
void GameController::AddObject_Left(Object* obj, std::int32_t amount) {
  (void)amount;
  AddObject(Side::Left, obj);
}
void GameController::AddObject_Right(Object* obj, std::int32_t amount) {
  (void)amount;
  AddObject(Side::Right, obj);
}
void GameController::minus_Left(Object* obj, std::int32_t amount) { RemoveUnit(Side::Left, obj, amount); }
void GameController::minus_Right(Object* obj, std::int32_t amount) { RemoveUnit(Side::Right, obj, amount); }
void GameController::ReportUnitGone(Object& unit, bool isLeft) {
  // Unloading destroys units too; counting them would bring a side to zero and could open a win
  // panel in a scene that is closing.
  if (unit.GetRuntime().UnloadingScene()) return;
  GameController* books = Instance();
  if (!books) return;
  if (isLeft) {
    books->minus_Left(&unit, 1);
  } else {
    books->minus_Right(&unit, 1);
  }
}
void GameController::RemoveObject_Left() { RemoveSide(Side::Left); }
void GameController::RemoveObject_Right() { RemoveSide(Side::Right); }

bool GameController::HaveObj() const { return value_Left >= 1 && value_Right >= 1; }

void GameController::NotifiReset() {
  const GameManager* game = GameManager::Instance();
  // Outside a battle a side may be emptied freely while placing, without any panel or hand
  // appearing.
  if (!game || !game->isBattle) return;
  if ((value_Left == 0 || value_Right == 0) && IsSandboxMode()) Show(hand, true);
  // With 3 against 0 the green panel opens, with 0 against 2 the red one. With 0 against 0 neither
  // opens, and sandbox mode shows just the hand.
  if (value_Left >= 1 && value_Right == 0) {
    Show(panelGreenWin, true);
    return;
  }
  if (value_Left == 0 && value_Right >= 1) Show(panelRedWin, true);
}

void GameController::UpdateCoin() { Write(txt_Coin, std::to_string(GameData::Coin())); }

void GameController::CheckTextCoin() {
  // Read before the marker is stored below: the first start finds 0 and keeps the badges, later
  // ones find 1 and hide them. Storing first would hide them on the first play too.
  if (GameData::TextNew() == 1) {
    for (const Ref<Object>& badge : textNew) Show(badge, false);
  }
  GameData::SetTextNew(1);
}

void GameController::ResetPress_ItemVideo() { press_LightRed = press_LightBlue = press_Tesla = press_Star = false; }

// Returns a reference, so callers can both test a lock and open it through the same call.
bool& GameController::RewardLock(RewardItem item) {
  switch (item) {
    case RewardItem::LightBlue: return isReward_LightBlue;
    case RewardItem::LightRed: return isReward_LightRed;
    case RewardItem::Tesla: return isRewardTesla;
    case RewardItem::Star: return isRewardStar;
    // Dragon leaves the switch and shares the final return, which also gives a value outside the
    // enumerators a valid reference.
    case RewardItem::Dragon: break;
  }
  return isRewardDragon;
}

// Mirrors RewardLock for the press flags, so one RewardItem always addresses a matching lock and
// press pair.
bool& GameController::RewardPress(RewardItem item) {
  switch (item) {
    case RewardItem::LightBlue: return press_LightBlue;
    case RewardItem::LightRed: return press_LightRed;
    case RewardItem::Tesla: return press_Tesla;
    case RewardItem::Star: return press_Star;
    case RewardItem::Dragon: break;
  }
  return press_Dragon;
}

}  // namespace game
