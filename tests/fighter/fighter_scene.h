// A small scene for the fighter tests: the engine, the game's layers and templates, a floor
// with its top at y = 0, and helpers to place a fighter and reach its parts.
#pragma once

#include <string>

#include "app/game_setup.h"
#include "core/layers.h"
#include "fighter/blance.h"
#include "fighter/character_controller.h"
#include "fighter/templates.h"
#include "platform/physics/physics_world.h"
#include "support/ground_floor.h"
#include "support/runtime_fixture.h"

namespace fighter_test {

inline constexpr game::FighterKind kKinds[] = {game::FighterKind::Ragdoll, game::FighterKind::Android,
                                               game::FighterKind::Bambo, game::FighterKind::Bone};

class FighterTest : public testing_support::RuntimeTest {
 protected:
  FighterTest() {
    InstallEngine();
    game::RegisterGame(rt());
  }

  platform::Object* MakeFloor() {
    return testing_support::MakeGroundFloor(rt(), 200.0f);
  }

  // Places a fighter with its soles at `at` and runs its first frame (set-up).
  game::CharacterController& Place(game::FighterKind kind, bool left, platform::Vec2 at = {0, 0}) {
    platform::Object* root = rt().Instantiate(game::FighterTemplateName(kind, left), {at.x, at.y, 0});
    Step(1);
    return *root->Get<game::CharacterController>();
  }

  static game::Blance& Part(game::CharacterController& fighter, game::BodyPart part) {
    return *fighter.body[static_cast<std::size_t>(part)]->Get<game::Blance>();
  }
};

}  // namespace fighter_test
