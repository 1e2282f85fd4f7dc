/*
 * Forwards the first enable of its object to GameController::CompleteHint and ignores every later
 * one.
 */
#include "sandbox/tutorial_win_hook.h"

#include "sandbox/game_controller.h"

namespace game {

void TutorialWinHook::OnEnable() {
  if (shownOnce_) return;
  shownOnce_ = true;
  if (GameController* controller = GameController::Instance()) controller->CompleteHint();
}

}  // namespace game
