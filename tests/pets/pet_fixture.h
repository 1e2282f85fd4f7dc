// A small arena for creature tests: the engine, the game's layers, a floor whose top is at
// y = 0, the gameplay scene's two managers, and test creatures placed and counted.
#pragma once

#include <gtest/gtest.h>

#include "core/layers.h"
#include "pets/pet_manager.h"
#include "platform/scene/runtime.h"
#include "sandbox/game_controller.h"
#include "sandbox/game_manager.h"
#include "support/ground_floor.h"
#include "support/runtime_fixture.h"
#include "test_creature.h"

namespace pets_test {

class PetTest : public testing_support::RuntimeTest {
 protected:
  PetTest() {
    InstallEngine();
    game::RegisterLayers(rt());
    RegisterTestCreature(rt(), "TestCreature", {});
    testing_support::MakeGroundFloor(rt(), 400.0f);
  }

  // The gameplay scene's two managers, on one object (kept across scene loads when asked).
  void AddManagers(bool persistent = false) {
    platform::Object* managers = rt().CreateObject("Managers");
    if (persistent) managers->MarkPersistent();
    game = managers->Add<game::GameManager>();
    books = managers->Add<game::GameController>();
    Step();
  }

  // A creature standing at `at` (x on the floor), woken; it starts in the next frame.
  game::PetManager& Place(const CreatureSetup& setup, float x = 0.0f, float y = 0.0f) {
    platform::Object* root = nullptr;
    rt().RunBuilder([&] {
      root = BuildTestCreature(rt(), setup);
      root->GetTransform().SetPosition({x, y, 0});
    });
    return *root->Get<game::PetManager>();
  }
  // The same, counted on its side as a tap counts it.
  game::PetManager& PlaceCounted(const CreatureSetup& setup, float x = 0.0f, float y = 0.0f) {
    game::PetManager& pet = Place(setup, x, y);
    if (setup.left) {
      books->Addpeople_Left(&pet.Owner(), 1);
    } else {
      books->Addpeople_Right(&pet.Owner(), 1);
    }
    return pet;
  }

  // The battle start as the Battle button gives it: the flag, then the Left broadcast, then
  // the Right one.
  void StartBattle() {
    game->isBattle = true;
    game->m_StartAction_L.Fire();
    game->m_StartAction_R.Fire();
  }

  double Now() const { return runtime_->GetClock().time; }

  game::GameManager* game = nullptr;
  game::GameController* books = nullptr;
};

}  // namespace pets_test
