// Riding: a fighter takes up a mount, sits on it through the pose's two steps, is held and
// freed by the mount's postures, turns with it and is set down on foot when it dies.
#include <gtest/gtest.h>

#include <utility>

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

  // A Left Ragdoll seated on a horse and half a second into a battle with one Right Ragdoll.
  std::pair<CharacterController&, PetManager&> RideIntoBattle() {
    CharacterController& rider = Place(FighterKind::Ragdoll, true, {0, 0});
    PetManager& horse = PlaceMount(ItemTypePet::Horse, true, 15.0f);
    rider.Pick_PetMounst(&horse.Owner());
    Place(FighterKind::Ragdoll, false, {40, 0});
    StepSeconds(0.3f);
    StartBattle();
    StepSeconds(0.5f);
    return {rider, horse};
  }

  void StartBattle() {
    game->isBattle = true;
    game->m_StartAction_L.Fire();
    game->m_StartAction_R.Fire();
  }

  game::GameManager* game = nullptr;
  game::GameController* books = nullptr;
};

float TargetOf(CharacterController& f, BodyPart part) {
  return f.body[static_cast<std::size_t>(part)]->Get<game::Blance>()->targetRotation;
}

// The pose routine: a step at once, one 0.05 s later that seats the rider, then no more.
TEST_F(RideTest, ThePoseMakesExactlyTwoStepsAndSeatsAtTheSecond) {
  CharacterController& rider = Place(FighterKind::Ragdoll, true, {0, 0});
  PetManager& bike = PlaceMount(ItemTypePet::Ducati, true, 15.0f);
  // The first step runs at once, inside the pick-up, whose riding clip and arm relaxing
  // follow it; the second one poses the rider for good.
  rider.Pick_PetMounst(&bike.Owner());
  EXPECT_FLOAT_EQ(TargetOf(rider, BodyPart::UpHandLeft), 0.0f);
  Step();
  EXPECT_FLOAT_EQ(TargetOf(rider, BodyPart::UpHandLeft), 0.0f);
  StepSeconds(0.05f);
  EXPECT_FLOAT_EQ(TargetOf(rider, BodyPart::UpHandLeft), 60.0f) << "the second step";
  EXPECT_NEAR(rider.Body3->GetTransform().Position().x, bike.Owner().GetTransform().Position().x, 0.05f);
  Part(rider, BodyPart::UpHandLeft).targetRotation = 0.0f;
  StepSeconds(0.3f);
  EXPECT_FLOAT_EQ(TargetOf(rider, BodyPart::UpHandLeft), 0.0f) << "no third step";
}

// What the pose steps hold, per mount and side; every rider's thighs stay astride each frame.
struct PoseCase {
  const char* name;
  ItemTypePet kind;
  bool left;
};
class RidePoseTest : public RideTest, public testing::WithParamInterface<PoseCase> {};

TEST_P(RidePoseTest, TheSeatHoldsTheKindsPose) {
  const PoseCase& c = GetParam();
  CharacterController& rider = Place(FighterKind::Ragdoll, c.left, {0, 0});
  PetManager& mount = PlaceMount(c.kind, c.left, 15.0f);
  rider.Pick_PetMounst(&mount.Owner());
  StepSeconds(0.07f);
  const float sign = c.left ? 1.0f : -1.0f;
  if (c.kind == ItemTypePet::Ducati) {
    for (BodyPart arm : {BodyPart::UpHandLeft, BodyPart::LowerHandLeft, BodyPart::UpHandRight, BodyPart::LowerHandRight}) {
      EXPECT_FLOAT_EQ(TargetOf(rider, arm), sign * 60.0f);
    }
    EXPECT_FLOAT_EQ(TargetOf(rider, BodyPart::Body3), sign * -20.0f);
  }
  StepSeconds(0.5f);
  for (int frame = 0; frame < 3; ++frame) {
    Part(rider, BodyPart::UpLegLeft).targetRotation = 0.0f;
    Step();
    EXPECT_FLOAT_EQ(TargetOf(rider, BodyPart::UpLegLeft), sign * 40.0f);
    EXPECT_FLOAT_EQ(TargetOf(rider, BodyPart::UpLegRight), sign * 40.0f);
  }
}

INSTANTIATE_TEST_SUITE_P(Mounts, RidePoseTest,
                         testing::Values(PoseCase{"horse_left", ItemTypePet::Horse, true},
                                         PoseCase{"camel_right", ItemTypePet::Camel, false},
                                         PoseCase{"elephant_left", ItemTypePet::Elephants, true},
                                         PoseCase{"ducati_left", ItemTypePet::Ducati, true},
                                         PoseCase{"ducati_right", ItemTypePet::Ducati, false}),
                         [](const testing::TestParamInfo<PoseCase>& info) { return std::string(info.param.name); });

TEST_F(RideTest, ARightRiderReadsFacingRightUntilThePosesEnd) {
  CharacterController& rider = Place(FighterKind::Ragdoll, false, {0, 0});
  PetManager& horse = PlaceMount(ItemTypePet::Horse, false, -15.0f);
  rider.Pick_PetMounst(&horse.Owner());
  EXPECT_TRUE(rider.isFaceR);
  StepSeconds(0.2f);
  EXPECT_FALSE(rider.isFaceR) << "no enemy on its right";
  EXPECT_EQ(rider.body[0]->GetTransform().LocalScale().x, -10.0f);
}

// Riding masses while seated, the body kind's own after the release, whatever they were.
TEST_F(RideTest, RidingAndStandardMassesByKind) {
  struct Row {
    FighterKind kind;
    float head, arms, torso;
  };
  for (const Row& row : {Row{FighterKind::Ragdoll, 1, 1, 3}, Row{FighterKind::Bone, 1, 1, 3},
                         Row{FighterKind::Android, 1, 1, 3}, Row{FighterKind::Bambo, 1, 1, 6}}) {
    CharacterController& rider = Place(row.kind, true, {0, 0});
    PetManager& horse = PlaceMount(ItemTypePet::Horse, true, 15.0f);
    rider.Pick_PetMounst(&horse.Owner());
    EXPECT_FLOAT_EQ(rider.Head->Mass(), row.head);
    EXPECT_FLOAT_EQ(rider.LowerHandRight->Mass(), row.arms);
    EXPECT_FLOAT_EQ(rider.Body1->Mass(), row.torso);
    EXPECT_FLOAT_EQ(rider.Body2->Mass(), row.torso);
    rider.UpHandLeft->SetMass(9.0f);
    horse.DestroyMachine();
    for (BodyPart part : {BodyPart::Head, BodyPart::UpHandLeft, BodyPart::LowerHandRight, BodyPart::Body1, BodyPart::Body2}) {
      EXPECT_FLOAT_EQ(rider.PartBody(part)->Mass(), game::StandardMassOf(row.kind, part));
    }
    rt().Destroy(&rider.Owner());
    StepSeconds(1.2f);
  }
}

// After the release: the reach stays raised, the drift speed stays 0, the walk clip's speed
// is the body kind's, and the root carries no mirror from a mount at (-10, 10, 10).
TEST_F(RideTest, TheReleaseKeepsTheReachAndSpeedAndLeavesNoMirror) {
  CharacterController& rider = Place(FighterKind::Ragdoll, true, {0, 0});
  const float reach = rider.limitX1;
  const float rangedReach = rider.limitX2;
  PetManager& horse = PlaceMount(ItemTypePet::Horse, true, 15.0f);
  ASSERT_EQ(horse.Owner().GetTransform().LocalScale().x, -10.0f);
  rider.Pick_PetMounst(&horse.Owner());
  StepSeconds(0.3f);
  EXPECT_EQ(rider.speedAnim, 0.0f);
  horse.Owner().GetTransform().SetLocalScale({10, 10, 10});  // it turned since the seat
  Step();
  horse.DestroyMachine();
  EXPECT_FALSE(rider.isPetMounts);
  EXPECT_EQ(rider.Owner().Parent(), nullptr);
  EXPECT_FLOAT_EQ(rider.limitX1, reach + 3.0f);
  EXPECT_FLOAT_EQ(rider.limitX2, rangedReach + 4.0f);
  EXPECT_EQ(rider.speed, 0.0f);
  EXPECT_FLOAT_EQ(rider.speedAnim, 0.35f);
  EXPECT_EQ(rider.GetTransform().LocalScale(), platform::Vec3(1, 1, 1));
  // A facing write after it shows as written.
  rider.ResetFacing();
  const platform::Mat4 world = rider.body[0]->GetTransform().LocalToWorld();
  EXPECT_GT(world[0][0], 0.0f) << "facing right, as a Left fighter's home";
}

TEST_F(RideTest, AReleasedRiderStandsAndFightsOnInABattle) {
  auto [rider, horse] = RideIntoBattle();
  horse.DestroyMachine();
  EXPECT_TRUE(rider.isAttack) << "its loop restarted on foot";
  StepSeconds(3.0f);
  EXPECT_GT(rider.Head->Position().y, rider.Body3->Position().y + 2.0f) << "standing";
}

TEST_F(RideTest, ADeadRiderIsReleasedButNotRestarted) {
  auto [rider, horse] = RideIntoBattle();
  rider.Die();
  rider.isAttack = false;
  horse.DestroyMachine();
  EXPECT_FALSE(rider.isPetMounts);
  EXPECT_EQ(rider.Owner().Parent(), nullptr);
  EXPECT_FALSE(rider.isAttack) << "a corpse does not take up its loop";
}

// The charge carries the rider: 20 units along, and a shove of the mount, it stays seated.
TEST_F(RideTest, ARiderCarriedTwentyUnitsAndShovedStaysSeated) {
  CharacterController& rider = Place(FighterKind::Ragdoll, true, {0, 0});
  PetManager& horse = PlaceMount(ItemTypePet::Horse, true, 15.0f);
  rider.Pick_PetMounst(&horse.Owner());
  Place(FighterKind::Ragdoll, false, {60, 0});
  StepSeconds(0.3f);
  const float start = horse.Owner().GetTransform().Position().x;
  StartBattle();
  ASSERT_TRUE(StepUntil([&] { return horse.Owner().GetTransform().Position().x > start + 20.0f; }, 60 * 10));
  horse.parentRb2d->AddImpulse({0.0f, 400.0f});
  StepSeconds(0.3f);
  const platform::Vec2 seat = horse.Owner().GetTransform().Position2D();
  EXPECT_NEAR(rider.Body3->Position().x, seat.x, 0.6f);
  EXPECT_NEAR(rider.Body3->Position().y, seat.y, 0.3f);
  EXPECT_GT(rider.Head->Position().y, seat.y + 3.0f) << "upright on the seat";
}

// The mirroring follows the rider's side; its swings follow where the enemy is, whichever
// way the mount faces.
TEST_F(RideTest, ARiderSwingsTowardAnEnemyOnEitherSideWhicheverWayItsMountFaces) {
  struct Row {
    float mountScale;
    float enemyDx;
  };
  for (const Row& row : {Row{-10, 8}, Row{10, 8}, Row{-10, -8}, Row{10, -8}}) {
    CharacterController& rider = Place(FighterKind::Ragdoll, true, {0, 0});
    PetManager& horse = PlaceMount(ItemTypePet::Horse, true, 15.0f);
    rider.Pick_PetMounst(&horse.Owner());
    StepSeconds(0.3f);
    horse.Owner().GetTransform().SetLocalScale({row.mountScale, 10, 10});
    CharacterController& enemy = Place(FighterKind::Ragdoll, false, {15.0f + row.enemyDx, 0});
    StepSeconds(0.1f);
    rider.drawRange = [](int lo, int) { return lo; };
    rider.FaceNearestEnemy();
    rider.i = rider.HaveR ? 1.0f : -1.0f;  // the probe sign, as the enemy search sets it
    rider.isStabbing = false;
    rider.isWeapon = false;
    rider.limitX1 = 12.0f;
    rider.AttackStab();
    const float upper = TargetOf(rider, BodyPart::UpHandRight);
    if (row.enemyDx > 0) {
      EXPECT_TRUE(rider.HaveR);
      EXPECT_GT(upper, 0.0f) << "toward the right, mount at " << row.mountScale;
    } else {
      EXPECT_TRUE(rider.HaveL);
      EXPECT_LT(upper, 0.0f) << "toward the left, mount at " << row.mountScale;
    }
    rt().Destroy(&enemy.Owner());
    rt().Destroy(&horse.Owner());
    rt().Destroy(&rider.Owner());
    StepSeconds(0.2f);
  }
}

}  // namespace
}  // namespace fighter_test
