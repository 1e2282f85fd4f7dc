// Riding: a fighter takes up a mount, sits on it through the pose's two steps, is held and
// freed by the mount's postures, turns with it and is set down on foot when it dies.
#include <gtest/gtest.h>

#include "fighter_scene.h"
#include "pets/dame_pet.h"
#include "pets/mount_templates.h"
#include "pets/pet_manager.h"
#include "platform/physics/hinge_joint.h"
#include "sandbox/game_controller.h"
#include "sandbox/game_manager.h"

namespace fighter_test {
namespace {

using game::BodyPart;
using game::CharacterController;
using game::FighterKind;
using game::ItemTypePet;
using game::PetManager;
using platform::Object;

class RideTest : public FighterTest {
 protected:
  RideTest() {
    MakeFloor();
    Object* managers = rt().CreateObject("Managers");
    game = managers->Add<game::GameManager>();
    books = managers->Add<game::GameController>();
    Step();
  }

  // A mount of `kind` standing with its seat `x` along the floor, settled.
  PetManager& PlaceMount(ItemTypePet kind, bool left, float x) {
    Object* root = rt().Instantiate(game::MountTemplateName(kind, left), {x, 12.0f, 0});
    StepSeconds(1.0f);
    return *root->Get<PetManager>();
  }

  // The fighter takes the mount up as its touching part would, and the pose runs out.
  void Mount(CharacterController& fighter, PetManager& mount) {
    fighter.Pick_PetMounst(&mount.Owner());
    StepSeconds(0.2f);
  }

  void StartBattle() {
    game->isBattle = true;
    game->m_StartAction_L.Fire();
    game->m_StartAction_R.Fire();
  }

  game::GameManager* game = nullptr;
  game::GameController* books = nullptr;
};

TEST_F(RideTest, Debug) {
  CharacterController& rider = Place(FighterKind::Ragdoll, true, {0, 0});
  PetManager& horse = PlaceMount(ItemTypePet::Horse, true, 2.0f);
  Mount(rider, horse);
  Place(FighterKind::Ragdoll, false, {40, 0});
  for (int n = 0; n < 40; ++n) {
    if (n == 10) StartBattle();
    StepSeconds(0.1f);
    printf("%d root %.2f %.2f hips %.2f %.2f body1 %.2f %.2f head %.2f %.2f\n", n, horse.Owner().GetTransform().Position().x, horse.Owner().GetTransform().Position().y,
           rider.Body3->Position().x, rider.Body3->Position().y, rider.Body1->Position().x, rider.Body1->Position().y, rider.Head->Position().x, rider.Head->Position().y);
  }
}

}  // namespace
}  // namespace fighter_test
