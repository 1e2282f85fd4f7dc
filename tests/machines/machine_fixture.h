// A small arena for war-machine tests: the engine, the whole game registered, a floor whose
// top is at y = 0, the gameplay scene's two managers, machines placed from their templates
// (or bare ones of any kind), and stand-in enemies: a tagged object with an aim point.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/game_setup.h"
#include "core/layers.h"
#include "machines/machine_manager.h"
#include "machines/machine_templates.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"
#include "sandbox/game_controller.h"
#include "sandbox/game_manager.h"
#include "support/ground_floor.h"
#include "support/runtime_fixture.h"

namespace machines_test {

class MachineTest : public testing_support::RuntimeTest {
 protected:
  MachineTest() {
    InstallEngine();
    game::RegisterGame(rt());
    testing_support::MakeGroundFloor(rt(), 400.0f);
  }

  void AddManagers() {
    platform::Object* managers = rt().CreateObject("Managers");
    game = managers->Add<game::GameManager>();
    books = managers->Add<game::GameController>();
    Step();
  }

  // A machine from its template at (x, y), counted on its side as a tap counts it.
  game::MachineManager& Place(const std::string& stem, bool left, float x, float y = 2.0f) {
    platform::Object* root = rt().Instantiate(stem + (left ? "_L" : "_R"), {x, y, 0});
    EXPECT_NE(root, nullptr) << stem;
    if (books) {
      if (left) {
        books->Addpeople_Left(root, 1);
      } else {
        books->Addpeople_Right(root, 1);
      }
    }
    return *root->Get<game::MachineManager>();
  }

  // A bare machine of any kind: a root with MachineManager and nothing else.
  game::MachineManager& Bare(game::ItemTypeMachine kind, bool left = true, float time = 2.0f) {
    platform::Object* root = rt().CreateObject("Bare");
    auto* machine = root->Add<game::MachineManager>();
    machine->itemTypeMachine = kind;
    machine->isLeft = left;
    machine->time = time;
    machine->str = left ? game::kTagPlayerRight : game::kTagPlayerLeft;
    return *machine;
  }

  // A stand-in enemy of the side opposite `machineLeft`: tagged, with `children` children
  // (the second one is the aim point), its root at (x, y) and its aim point there too.
  platform::Object* Enemy(bool machineLeft, float x, float y = 1.0f, int children = 2) {
    platform::Object* enemy = rt().CreateObject("Enemy");
    enemy->SetTag(machineLeft ? game::kTagPlayerRight : game::kTagPlayerLeft);
    enemy->GetTransform().SetPosition2D({x, y});
    for (int n = 0; n < children; ++n) rt().CreateObject("Part", enemy);
    return enemy;
  }

  // The battle start as the Battle button gives it.
  void StartBattle() {
    game->isBattle = true;
    game->m_StartAction_L.Fire();
    game->m_StartAction_R.Fire();
  }

  double Now() const { return runtime_->GetClock().time; }

  // Live objects named `name`.
  int Count(const std::string& name) const {
    int n = 0;
    for (const auto& o : runtime_->Objects()) n += o->Name() == name ? 1 : 0;
    return n;
  }

  game::GameManager* game = nullptr;
  game::GameController* books = nullptr;
};

}  // namespace machines_test
