// A small arena for the mount tests: the whole game registered, a floor whose top is at
// y = 0, the gameplay scene's two managers, a mount of the catalogue and a rider for it, and
// a wall of the enemy's unit layer for the drive's probe to find.
#pragma once

#include <gtest/gtest.h>

#include "app/game_setup.h"
#include "core/layers.h"
#include "fighter/character_controller.h"
#include "fighter/templates.h"
#include "pets/dame_pet.h"
#include "pets/mount_templates.h"
#include "pets/pet_manager.h"
#include "platform/physics/box_collider.h"
#include "platform/render/skeleton.h"
#include "platform/scene/runtime.h"
#include "sandbox/game_controller.h"
#include "sandbox/game_manager.h"
#include "support/ground_floor.h"
#include "support/runtime_fixture.h"

namespace pets_test {

class MountTest : public testing_support::RuntimeTest {
 protected:
  MountTest() {
    InstallEngine();
    game::RegisterGame(rt());
    testing_support::MakeGroundFloor(rt(), 2000.0f);
    platform::Object* managers = rt().CreateObject("Managers");
    game = managers->Add<game::GameManager>();
    books = managers->Add<game::GameController>();
    Step();
  }

  // A mount of the catalogue with its seat above `x`, settled on the floor.
  game::PetManager& PlaceMount(game::ItemTypePet kind, bool left = true, float x = 0.0f) {
    platform::Object* root = rt().Instantiate(game::MountTemplateName(kind, left), {x, 12.0f, 0});
    StepSeconds(1.0f);
    return *root->Get<game::PetManager>();
  }
  // A Ragdoll standing at `x`.
  game::CharacterController& PlaceFighter(bool left, float x) {
    platform::Object* root = rt().Instantiate(game::FighterTemplateName(game::FighterKind::Ragdoll, left), {x, 0, 0});
    Step();
    return *root->Get<game::CharacterController>();
  }
  // The mount taken up by a fighter standing far off (it rides nowhere: it only exists).
  game::CharacterController& GiveRider(game::PetManager& mount) {
    game::CharacterController& rider = PlaceFighter(mount.isLeft, -500.0f);
    mount.isPicked = true;
    mount.player = &rider;
    return rider;
  }
  // A wall on the enemy's unit layer whose near face is `d` units ahead of the probe. The
  // mount's body is kept off it (on a layer that meets nothing, floating where it stands), so
  // it measures from where it stands.
  platform::Object* WallAhead(game::PetManager& mount, float d) {
    mount.Owner().SetLayer(game::kLayerTapArea);
    mount.parentRb2d->SetGravityScale(0.0f);
    mount.parentRb2d->SetVelocity({0, 0});
    const platform::Vec2 probe = mount.Owner().Child(0)->GetTransform().Position2D();
    platform::Object* wall = rt().CreateObject("Wall");
    wall->SetLayer(mount.isLeft ? game::kLayerPlayerRight : game::kLayerPlayerLeft);
    const float halfWidth = 0.5f;
    wall->GetTransform().SetPosition2D({probe.x + static_cast<float>(mount.a) * (d + halfWidth), probe.y});
    wall->Add<platform::BoxCollider>(platform::Vec2(2 * halfWidth, 10.0f));
    Step();
    return wall;
  }
  // The animation on the creature's track.
  static std::string Playing(const game::PetManager& mount) {
    platform::TrackEntry entry;
    if (!mount.anim || !mount.anim->Current(game::kPetTrack, entry)) return "";
    return entry.animation;
  }
  static game::DamePet& HitBox(game::PetManager& mount) { return *mount.Owner().Get<game::DamePet>(); }

  void StartBattle() {
    game->isBattle = true;
    game->m_StartAction_L.Fire();
    game->m_StartAction_R.Fire();
  }

  game::GameManager* game = nullptr;
  game::GameController* books = nullptr;
};

}  // namespace pets_test
