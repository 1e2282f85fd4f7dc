// The first-play tutorial chain and the interstitial capping routine of GameController.
//
// The chain walks a new player through one battle: pick the first fighter, tap the green
// side, tap the red side, open the weapons, pick the sword, tap it onto a side, open the
// guns, pick the pistol, tap it onto a side, press Battle. Every catalogue button the
// current step does not need is off, so the player cannot wander off the chain; the
// settings button is in none of the four arrays and stays usable throughout.
#include <cstddef>
#include <string_view>

#include "ads/ads_manager.h"
#include "core/game_data.h"
#include "core/root_manager.h"
#include "platform/log.h"
#include "sandbox/game_controller.h"
#include "sandbox/game_manager.h"
#include "sandbox/panel_gameplay.h"

namespace game {
namespace {

using platform::Button;
using platform::Object;
using platform::Ref;

using Buttons = std::vector<Ref<Button>>;

// The category buttons the chain opens, by index in btnChose.
constexpr std::size_t kPeople = 0;
constexpr std::size_t kMelee = 1;
constexpr std::size_t kRanged = 2;

// The chain only runs while the stored value says the tutorial is due.
bool TutorialDue() { return GameData::Tutorial() == 0; }

// One step's view of the scene: each call says whether the step may go on. A missing
// button or hint ends the step there with one log line.
class StepRun {
 public:
  explicit StepRun(std::string_view step) : step_(step) {}

  // Sets the button at `index` of `buttons` on or off.
  bool SetButton(const Buttons& buttons, std::size_t index, bool interactable, std::string_view arrayName) {
    Button* button = index < buttons.size() ? buttons[index].Get() : nullptr;
    if (!button) return Stop(arrayName, index);
    button->SetInteractable(interactable);
    return true;
  }
  bool SetButton(const Ref<Button>& button, bool interactable, std::string_view name) {
    if (!button) return Stop(name, 0);
    button->SetInteractable(interactable);
    return true;
  }
  bool Show(const Ref<Object>& hint, bool shown, std::string_view name) {
    Object* live = hint.Get();
    if (!live) return Stop(name, 0);
    live->SetActive(shown);
    return true;
  }

 private:
  bool Stop(std::string_view what, std::size_t index) {
    platform::Log().warn("tutorial {}: no '{}' (index {}) in the scene; the step stops here", step_, what, index);
    return false;
  }
  std::string_view step_;
};

}  // namespace

void GameController::ForButton(const Buttons& buttons, bool interactable) {
  for (const Ref<Button>& entry : buttons) {
    if (Button* button = entry.Get()) button->SetInteractable(interactable);
  }
}

bool GameController::ChainArmed() const { return tutorialArmed_ && TutorialDue(); }

bool GameController::TutorialRuns() const { return IsSandboxMode() && ChainArmed(); }

bool GameController::SceneHoldsTheChain() const {
  const auto holds = [](const Buttons& buttons, std::size_t count) {
    if (buttons.size() < count) return false;
    for (std::size_t i = 0; i < count; ++i) {
      if (!buttons[i]) return false;
    }
    return true;
  };
  if (!holds(btnChose, kChainCategories) || !holds(btnItemCharacter, kChainFighter + 1) ||
      !holds(btnItemItemStabb, kChainSword + 1) || !holds(btnItemItemRanger, kChainPistol + 1)) {
    return false;
  }
  for (const Ref<Button>* button : {&btnBattle, &btnXoaL, &btnXoaR, &btnReset}) {
    if (!*button) return false;
  }
  for (const Ref<Object>* hint : {&hint1, &hint2, &hint3, &hint4a, &hint4b, &hint4c, &hint5a, &hint5b, &hint5c, &hint6}) {
    if (!*hint) return false;
  }
  return true;
}

void GameController::CheckTutorials() {
  if (!TutorialDue()) return;
  // A scene without every button and hint of the chain would leave a new player with
  // locked buttons and nothing to follow: that play goes without the tutorial.
  tutorialArmed_ = SceneHoldsTheChain();
  if (!tutorialArmed_) {
    platform::Log().warn("tutorial: the scene lacks buttons or hints the chain needs; this play has no tutorial");
    return;
  }
  ForButton(btnChose, false);
  ForButton(btnItemCharacter, false);
  ForButton(btnItemItemRanger, false);
  ForButton(btnItemItemStabb, false);
  StepRun run("start");
  if (!run.SetButton(btnChose, kPeople, true, "btnChose")) return;
  if (!run.SetButton(btnItemCharacter, kChainFighter, true, "btnItemCharacter")) return;
  if (!run.Show(hint1, true, "hint1")) return;
  if (!run.SetButton(btnBattle, false, "btnBattle")) return;
  if (!run.SetButton(btnXoaL, false, "btnXoaL")) return;
  if (!run.SetButton(btnXoaR, false, "btnXoaR")) return;
  run.SetButton(btnReset, false, "btnReset");
}

void GameController::Ac_Hint1() {
  if (!ChainArmed()) return;
  StepRun run("hint1");
  if (!run.Show(hint1, false, "hint1") || !run.Show(hint2, true, "hint2")) return;
  if (!run.SetButton(btnItemCharacter, kChainFighter, false, "btnItemCharacter")) return;
  run.SetButton(btnChose, kPeople, false, "btnChose");
}

void GameController::Ac_Hint2() {
  if (!ChainArmed() || spawnLeftHint != 0) return;
  StepRun run("hint2");
  if (!run.Show(hint2, false, "hint2")) return;
  run.Show(hint3, true, "hint3");
}

void GameController::Ac_Hint3() {
  if (!ChainArmed() || spawnRightHint != 0) return;
  StepRun run("hint3");
  if (!run.Show(hint3, false, "hint3") || !run.Show(hint4a, true, "hint4a")) return;
  if (!run.SetButton(btnChose, kPeople, false, "btnChose")) return;
  run.SetButton(btnChose, kMelee, true, "btnChose");
}

void GameController::Ac_Hint4a() {
  if (!ChainArmed()) return;
  StepRun run("hint4a");
  if (!run.Show(hint4a, false, "hint4a") || !run.Show(hint4b, true, "hint4b")) return;
  run.SetButton(btnItemItemStabb, kChainSword, true, "btnItemItemStabb");
}

void GameController::Ac_Hint4b() {
  if (!ChainArmed()) return;
  StepRun run("hint4b");
  if (!run.Show(hint4b, false, "hint4b") || !run.Show(hint4c, true, "hint4c")) return;
  run.SetButton(btnItemItemStabb, kChainSword, false, "btnItemItemStabb");
}

void GameController::Ac_Hint4c() {
  if (!ChainArmed()) return;
  StepRun run("hint4c");
  if (!run.Show(hint4c, false, "hint4c") || !run.Show(hint5a, true, "hint5a")) return;
  if (!run.SetButton(btnChose, kMelee, false, "btnChose")) return;
  run.SetButton(btnChose, kRanged, true, "btnChose");
}

void GameController::Ac_Hint5a() {
  if (!ChainArmed()) return;
  StepRun run("hint5a");
  if (!run.Show(hint5a, false, "hint5a") || !run.Show(hint5b, true, "hint5b")) return;
  if (!run.SetButton(btnItemItemRanger, kChainPistol, true, "btnItemItemRanger")) return;
  run.SetButton(btnChose, kRanged, false, "btnChose");
}

void GameController::Ac_Hint5b() {
  if (!ChainArmed()) return;
  StepRun run("hint5b");
  if (!run.Show(hint5b, false, "hint5b") || !run.Show(hint5c, true, "hint5c")) return;
  run.SetButton(btnItemItemRanger, kChainPistol, false, "btnItemItemRanger");
}

void GameController::Ac_Hint5c() {
  if (!ChainArmed()) return;
  StepRun run("hint5c");
  if (!run.Show(hint5c, false, "hint5c") || !run.Show(hint6, true, "hint6")) return;
  run.SetButton(btnBattle, true, "btnBattle");
}

void GameController::Ac_Hint6() {
  if (!ChainArmed()) return;
  StepRun("hint6").Show(hint6, false, "hint6");
}

void GameController::CompleteHint() {
  // Done already (the second win panel, or any later scene): nothing changes and the stored
  // value is not written again.
  if (!TutorialDue()) return;
  ForButton(btnChose, true);
  ForButton(btnItemCharacter, true);
  ForButton(btnItemItemRanger, true);
  ForButton(btnItemItemStabb, true);
  for (const Ref<Button>* button : {&btnBattle, &btnXoaL, &btnXoaR, &btnReset}) {
    if (Button* live = button->Get()) live->SetInteractable(true);
  }
  GameData::SetTutorial(1);
  // A campaign win can end the tutorial too: the buttons just enabled must not open the
  // categories the campaign's unlocked level keeps shut.
  const RootManager* root = RootManager::Instance();
  if (root && root->isCampaigns) {
    if (GameManager* game = GameManager::Instance()) {
      if (PanelGameplay* panel = game->panelGame.Get()) panel->InitCampaign();
    }
  }
}

void GameController::CappingInter() { StartRoutine(WaitCappingInter(1.0f)); }

platform::Routine GameController::WaitCappingInter(float start) {
  if (RootManager* root = RootManager::Instance()) root->isCapInter = false;
  float counter = start;
  while (counter < kCappingEnd) {
    counter += 1.0f;
    if (counter >= kCappingEnd) {
      if (RootManager* root = RootManager::Instance()) root->isCapInter = true;
      if (AdsManager* ads = AdsManager::Instance()) ads->LoadInter();
    }
    co_await platform::Wait(kCappingStep);
  }
  co_await platform::NextFrame();
}

}  // namespace game
