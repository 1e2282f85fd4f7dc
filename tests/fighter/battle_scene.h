// A small battle scene for the fighter tests: the fighter scene (engine, layers, templates,
// floor) plus the gameplay scene's two managers, so fighters subscribe to the side
// broadcasts, Btn_Battle starts them and the destroyed count themselves down.
#pragma once

#include "fighter_scene.h"
#include "platform/scene/object.h"
#include "sandbox/game_controller.h"
#include "sandbox/game_manager.h"

namespace fighter_test {

class BattleTest : public FighterTest {
 protected:
  BattleTest() {
    MakeFloor();
    platform::Object* managers = rt().CreateObject("Managers");
    manager = managers->Add<game::GameManager>();
    controller = managers->Add<game::GameController>();
    Step();
  }

  // Places a fighter the way the tap placement does (counted on its side) and runs its set-up.
  game::CharacterController& PlaceUnit(game::FighterKind kind, bool left, float x) {
    platform::Object* root = rt().Instantiate(game::FighterTemplateName(kind, left), {x, 0.02f, 0});
    if (left) {
      controller->Addpeople_Left(root, 1);
    } else {
      controller->Addpeople_Right(root, 1);
    }
    Step(1);
    return *root->Get<game::CharacterController>();
  }

  game::GameManager* manager = nullptr;
  game::GameController* controller = nullptr;
};

}  // namespace fighter_test
