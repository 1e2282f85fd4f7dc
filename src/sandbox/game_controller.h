// GameController: the books of one gameplay scene. One roster per side (every object placed
// for that side, units and items alike, in order of arrival), the live unit count per side
// with its label text, the coin label, the win check that opens the green or the red win
// panel when a count falls to zero during a battle, and the scene objects other parts show
// or hide (side-full notices, the not-enough-coins notice, the reward pop-up, the Battle
// button). A scene-scoped singleton: GameController::Instance() is empty outside the
// gameplay scene.
//
// A unit (fighter, mount, pet, war machine) is counted with Addpeople_* when it is placed and
// reports itself with minus_* when its object is destroyed; every other placed thing joins
// only the roster (AddObject_*). Roster entries are weak: a unit that died is passed over.
//
// The tutorial chain, the reward locks and the interstitial capping live on this component
// too; their steps are in tutorial.cpp.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/interstitial_capping.h"
#include "core/reward_books.h"
#include "core/singleton.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"
#include "platform/scene/routine.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "sandbox/item_table.h"

namespace game {

class GameController : public Singleton<GameController>, public IInterstitialCapping, public IRewardBooks {
 public:
  // The texts a count label shows besides a plain count (scene configuration).
  struct CountTexts {
    std::string start = "0";    // at the gameplay start
    std::string cleared = "0";  // right after the side was removed
    std::string empty = "0";    // when the count is 0 or below
  };

  // ---- Rosters and counts
  std::vector<platform::Ref<platform::Object>> listObject_Left;   // every Left placement, in order
  std::vector<platform::Ref<platform::Object>> listObject_Right;  // every Right placement, in order
  platform::Ref<platform::Text> txtNumberObj_Left;   // shows the Left unit count
  platform::Ref<platform::Text> txtNumberObj_Right;  // shows the Right unit count
  platform::Ref<platform::Text> txt_Coin;            // shows the stored coin balance
  std::int32_t value_Left = 0;   // live Left units (may fall below 0 if reports outnumber placements)
  std::int32_t value_Right = 0;  // live Right units
  CountTexts textsLeft;
  CountTexts textsRight;

  // ---- Scene objects shown and hidden by the play
  platform::Ref<platform::Button> btn_Battle;            // the Battle button, hidden while a battle runs
  platform::Ref<platform::Object> hand;                  // hand pointer shown by the win check in sandbox mode
  platform::Ref<platform::Object> panelGreenWin;         // Left (green) win panel
  platform::Ref<platform::Object> panelRedWin;           // Right (red) win panel
  platform::Ref<platform::Object> panelLimitHumanGreen;  // Left side full
  platform::Ref<platform::Object> panelLimitHumanRed;    // Right side full
  platform::Ref<platform::Object> panelLimitCoin;        // coin balance too low
  platform::Ref<platform::Object> panelReward;           // reward pop-up of the premium items
  std::vector<platform::Ref<platform::Object>> textNew;  // new-item badges, hidden from the second play on

  // ---- Reward locks (true = locked) and the presses that opened the reward pop-up
  bool isReward_LightRed = true;
  bool isReward_LightBlue = true;
  bool isRewardTesla = true;
  bool isRewardStar = true;
  bool isRewardDragon = true;  // kept like the others; no button tests it
  bool press_LightRed = false;
  bool press_LightBlue = false;
  bool press_Tesla = false;
  bool press_Star = false;
  bool press_Dragon = false;

  // ---- Tutorial chain state: the gameplay panel fills the four arrays and the remove
  // buttons, BuildTutorialHints the ten hints
  std::vector<platform::Ref<platform::Button>> btnChose;           // category buttons
  std::vector<platform::Ref<platform::Button>> btnItemCharacter;   // fighter buttons
  std::vector<platform::Ref<platform::Button>> btnItemItemStabb;   // melee buttons
  std::vector<platform::Ref<platform::Button>> btnItemItemRanger;  // ranged buttons
  platform::Ref<platform::Button> btnBattle;
  platform::Ref<platform::Button> btnXoaL;
  platform::Ref<platform::Button> btnXoaR;
  platform::Ref<platform::Button> btnReset;
  platform::Ref<platform::Object> hint1, hint2, hint3, hint4a, hint4b, hint4c, hint5a, hint5b, hint5c, hint6;
  std::int32_t spawnLeftHint = 0;        // 1 once the tutorial's Left fighter is placed
  std::int32_t spawnRightHint = 0;       // 1 once the tutorial's Right fighter is placed
  std::int32_t spawnLeftWeponHint = 0;   // 1 once the tutorial's sword is placed
  std::int32_t spawnRightWeponHint = 0;  // 1 once the tutorial's pistol is placed
  std::int32_t numWatched = 0;           // coin-reward videos watched in this scene, 0 to 2

  // The start sequence: count labels, interstitials allowed, locks set, hints hidden, the
  // tutorial armed in sandbox mode, the new-item badges checked.
  void Start() override;

  // A unit joins `obj`'s side: the count rises by `amount` (always 1), the label shows it,
  // and obj joins the roster. No win check.
  void Addpeople_Left(platform::Object* obj, std::int32_t amount);
  void Addpeople_Right(platform::Object* obj, std::int32_t amount);
  // Any other placed thing joins the roster only; `amount` is ignored.
  void AddObject_Left(platform::Object* obj, std::int32_t amount);
  void AddObject_Right(platform::Object* obj, std::int32_t amount);
  // A unit of that side is gone (its destroy step calls this with itself and 1): the count
  // falls by `amount`; at 0 or below the label shows the empty text and the win check runs.
  // A second report of the same object, without it being counted again in between, is
  // ignored, so one unit lowers a count once.
  void minus_Left(platform::Object* obj, std::int32_t amount);
  void minus_Right(platform::Object* obj, std::int32_t amount);
  // A creature or machine leaving the arena, whatever removed it, reports itself to its
  // side's count (minus_Left / minus_Right with itself and 1). Nothing while the scene is
  // unloading, which takes the books along, or without a controller.
  static void ReportUnitGone(platform::Object& unit, bool isLeft);
  // Removes a whole side: label to the cleared text, the side's eight broadcasts emptied,
  // every live roster entry destroyed (end of frame; the units then report themselves), the
  // roster emptied. The count is left to those reports.
  void RemoveObject_Left();
  void RemoveObject_Right();

  // Both sides count at least one unit: what a battle needs to start.
  [[nodiscard]] bool HaveObj() const;
  // The win check, run by minus_* when a count reaches 0 or below.
  void NotifiReset();
  // The coin label shows the stored coin balance.
  void UpdateCoin() override;
  // Hides the new-item badges from the second gameplay start on.
  void CheckTextCoin();

  // ---- The first-play tutorial (sandbox mode, while GameData::Tutorial is 0). Each step
  // does nothing once the tutorial is done; a button index an array does not hold, or a
  // missing hint, ends that step there (logged once per step).
  // Arms the chain at the gameplay start: every catalogue button of the four arrays off but
  // the people category and the first fighter, hint1 shown, Battle and the remove and Reset
  // buttons off.
  void CheckTutorials();
  void Ac_Hint1();   // first fighter picked: hint2, the people category and that fighter off
  void Ac_Hint2();   // Left tap (only before the Left fighter): hint3
  void Ac_Hint3();   // Right tap (only before the Right fighter): hint4a, weapons category on
  void Ac_Hint4a();  // weapons opened: hint4b, the sword on
  void Ac_Hint4b();  // sword picked: hint4c, the sword off
  void Ac_Hint4c();  // sword tapped onto a side: hint5a, guns category on, weapons off
  void Ac_Hint5a();  // guns opened: hint5b, the pistol on, guns category off
  void Ac_Hint5b();  // pistol picked: hint5c, the pistol off
  void Ac_Hint5c();  // pistol tapped onto a side: hint6, Battle on
  void Ac_Hint6();   // Battle pressed: hint6 hidden
  // The first win panel of the scene ends the tutorial: every button of the four arrays,
  // Battle, the remove buttons and Reset on again, GameData::Tutorial stored as 1.
  void CompleteHint();
  // Sets every button of `buttons` interactable or not, in order (missing ones passed over).
  static void ForButton(const std::vector<platform::Ref<platform::Button>>& buttons, bool interactable);
  // The chain was armed at this scene's start and GameData::Tutorial is still 0: the
  // steps Ac_Hint* act only then.
  [[nodiscard]] bool ChainArmed() const;
  // The tutorial is running now: sandbox mode and the chain armed. The tap dispatch sends
  // the chain's three selections through its gates while this holds.
  [[nodiscard]] bool TutorialRuns() const;
  // What the chain needs of the scene: 3 category buttons, the first fighter, the sword
  // (melee index 2), the pistol (ranged index 5), Battle, both remove buttons, Reset and
  // the ten hints.
  [[nodiscard]] bool SceneHoldsTheChain() const;
  static constexpr std::size_t kChainCategories = 3;  // people, melee, ranged
  static constexpr std::size_t kChainFighter = 0;     // index in btnItemCharacter
  static constexpr std::size_t kChainSword = 2;       // index in btnItemItemStabb
  static constexpr std::size_t kChainPistol = 5;      // index in btnItemItemRanger

  // ---- Interstitial capping. Called by the ad service each time an interstitial closes:
  // interstitials are blocked at once (RootManager::isCapInter false) and allowed again,
  // with one preload asked of AdsManager, about 78 s later. Each call starts its own routine.
  void CappingInter() override;
  // The capping routine: the counter runs from `start` + 1 to 80, one step a second, the
  // first step at once; at 80 interstitials are allowed again and one is preloaded.
  platform::Routine WaitCappingInter(float start);
  static constexpr float kCappingEnd = 80.0f;    // counter value that ends the block
  static constexpr float kCappingStep = 1.0f;    // seconds between counter steps

  // The reward pop-up was closed without a video: the four presses are forgotten.
  void ResetPress_ItemVideo() override;
  // The reward pop-ups' share of the books: the flags of each reward item, the coin videos.
  [[nodiscard]] bool& RewardLock(RewardItem item) override;
  [[nodiscard]] bool& RewardPress(RewardItem item) override;
  [[nodiscard]] std::int32_t& NumWatched() override { return numWatched; }

  // One side's roster and count by side, for code that works on either.
  void AddUnit(Side side, platform::Object* obj, std::int32_t amount);
  void AddObject(Side side, platform::Object* obj);
  void RemoveUnit(Side side, platform::Object* obj, std::int32_t amount);
  void RemoveSide(Side side);
  [[nodiscard]] std::int32_t Count(Side side) const { return side == Side::Left ? value_Left : value_Right; }
  [[nodiscard]] const std::vector<platform::Ref<platform::Object>>& Roster(Side side) const {
    return side == Side::Left ? listObject_Left : listObject_Right;
  }

 private:
  std::int32_t& CountOf(Side side) { return side == Side::Left ? value_Left : value_Right; }
  platform::Ref<platform::Text>& LabelOf(Side side) { return side == Side::Left ? txtNumberObj_Left : txtNumberObj_Right; }
  const CountTexts& TextsOf(Side side) const { return side == Side::Left ? textsLeft : textsRight; }
  std::vector<platform::Ref<platform::Object>>& RosterOf(Side side) {
    return side == Side::Left ? listObject_Left : listObject_Right;
  }
  std::vector<platform::Ref<platform::Object>>& ReportedOf(Side side) {
    return side == Side::Left ? reportedLeft_ : reportedRight_;
  }

  bool tutorialArmed_ = false;  // CheckTutorials found the whole chain in the scene
  // Units that already reported themselves gone from a side (weak; dead ones drop out).
  std::vector<platform::Ref<platform::Object>> reportedLeft_;
  std::vector<platform::Ref<platform::Object>> reportedRight_;
};

}  // namespace game
