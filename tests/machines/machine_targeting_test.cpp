// Targeting, range and the drive: ties, the range's edge, enemies without an aim point, no
// enemy, the bolt's target; the motors on the kind's joints, at 0 in range (also at the
// first measurement), and kept when the enemy goes mid-drive.
#include <gtest/gtest.h>

#include "machine_fixture.h"
#include "ranged/arrow_ballisa.h"

namespace machines_test {
namespace {

using game::ItemTypeMachine;
using game::MachineManager;
using K = ItemTypeMachine;

// A bare Left machine at the origin with a range of 5, aiming at its Enemy.
class TargetingTest : public MachineTest {
 protected:
  // Bare gives the machine the right side's tag to search for, so the objects made by Enemy(true,
  // ...) are the ones it can target.
  MachineManager& Machine(K kind = K::Canon) {
    MachineManager& machine = Bare(kind);
    machine.farValue = 5.0f;
    return machine;
  }
};

// Both enemies stand 3 units from the machine, inside its range of 5. Index 0 can only win if an
// equal distance found later does not replace the earlier one.
TEST_F(TargetingTest, ATieGoesToTheEarlierObjectOfTheSearch) {
  MachineManager& machine = Machine();
  platform::Object* first = Enemy(true, 3.0f, 0.0f);
  Enemy(true, -3.0f, 0.0f);
  machine.Enemy = first;
  ASSERT_TRUE(machine.Targeting());
  EXPECT_EQ(machine.closestStabbIndex, 0);
  EXPECT_EQ(machine.ClosestEnemy(), first);
}

// The distances are 1 and 4, both within the range of 5, so only the missing second child can rule
// out the nearer enemy. FindEnemy and Targeting are checked separately because each has to skip
// it.
TEST_F(TargetingTest, EntriesWithoutASecondChildAreSkippedByTheSearchAndTheTargeting) {
  MachineManager& machine = Machine();
  Enemy(true, 1.0f, 0.0f, 1);  // nearest, but nowhere to aim
  platform::Object* aimed = Enemy(true, 4.0f, 0.0f);
  machine.FindEnemy();
  EXPECT_EQ(machine.Enemy.Get(), aimed);
  ASSERT_TRUE(machine.Targeting());
  EXPECT_EQ(machine.ClosestEnemy(), aimed);
}

TEST_F(TargetingTest, WithNothingMeasurableTheStepDoesNothingAndForgetsTheOldIndex) {
  MachineManager& machine = Machine(K::Panzer);
  // No enemy at all.
  machine.FindEnemy();
  EXPECT_FALSE(machine.Enemy);
  // These three calls have no expectation of their own: with Enemy empty they only have to return.
  machine.Shoot_Panzer();
  machine.Action_Drone();
  machine.Action_RobotBom();
  // An Enemy kept, but nothing tagged left with an aim point.
  platform::Object* enemy = Enemy(true, 3.0f, 0.0f);
  machine.Enemy = enemy;
  // A successful measurement first leaves a valid index behind, which the failing one below must
  // replace with -1.
  ASSERT_TRUE(machine.Targeting());
  rt().Destroy(enemy->Child(1));
  Step();
  // Set again after the frame, so that the false result comes from the missing aim point and not
  // from an empty Enemy.
  machine.Enemy = enemy;
  EXPECT_FALSE(machine.Targeting());
  EXPECT_EQ(machine.closestStabbIndex, -1);
  EXPECT_EQ(machine.ClosestEnemy(), nullptr);
}

// Firing needs a distance below farValue, while the drive already counts a distance equal to it as
// arrived. At the edge itself the step therefore starts a drive, and that drive's first
// measurement sets the motors to 0. No frame runs after the placement, so the canon has not yet
// fallen from y = 2 and the distance is exactly farValue.
TEST_F(TargetingTest, AtExactlyTheRangeItDrivesInsteadOfFiringAndItsMotorsStopAtOnce) {
  AddManagers();
  MachineManager& canon = Place("canon", true, 0.0f, 2.0f);
  canon.Enemy = Enemy(true, canon.farValue, 2.0f);
  canon.Shoot_Canon();
  EXPECT_EQ(Count("CanonShell_L"), 0) << "no shell at the range's edge";
  EXPECT_FLOAT_EQ(canon.distCheckGun, canon.farValue) << "the drive measured";
  EXPECT_FLOAT_EQ(canon.wheelL->Motor().motorSpeed, 0.0f) << "in range at the first measurement: stopped";
  // Speed 0 alone could also belong to a joint the drive never touched, so the switched-on motor
  // is checked as well.
  EXPECT_TRUE(canon.wheelL->UseMotor());
  // Just inside: it fires.
  canon.Enemy->GetTransform().SetPosition2D({canon.farValue - 0.01f, 2.0f});
  canon.Shoot_Canon();
  EXPECT_EQ(Count("CanonShell_L"), 1);
}

// The kept enemy is 15 units away and the other 8, so a bolt aimed at the closest one would carry
// the wrong target. The target is the enemy's second child, its aim point, not its root.
TEST_F(TargetingTest, TheBoltFliesToTheKeptEnemyEvenWhenAnotherIsCloser) {
  AddManagers();
  MachineManager& ballista = Place("mcBallisa", true, 0.0f, 2.0f);
  platform::Object* kept = Enemy(true, 15.0f, 2.0f);
  Enemy(true, 8.0f, 2.0f);  // closer
  ballista.Enemy = kept;
  ballista.Shoot_Ballista();
  platform::Object* bolt = rt().FindByName("MachineBolt_L");
  ASSERT_NE(bolt, nullptr);
  const auto* flight = bolt->Get<game::ArrowBallisa>();
  EXPECT_EQ(flight->target.Get(), kept->Child(1));
  EXPECT_EQ(flight->player.Get(), ballista.pSpawn.Get());
  EXPECT_FALSE(ballista.arow->ActiveSelf());
  StepSeconds(1.1f);
  EXPECT_TRUE(ballista.arow->ActiveSelf()) << "loaded again 1 s later";
}

struct DriveRow {
  const char* stem;
  // A pointer to the kind's step lets one loop run them all.
  void (MachineManager::*step)();
  int driven;  // joints the drive turns
};

TEST_F(TargetingTest, EachDriveTurnsItsKindsJointsTowardTheEnemyAndStopsThemInRange) {
  AddManagers();
  // The canon and the hwacha have two wheel joints but turn just one, so the count is of joints at
  // drive speed, not of joints present.
  const DriveRow rows[] = {
      {"mcBallisa", &MachineManager::Shoot_Ballista, 2}, {"trebuchet", &MachineManager::Shoot_Trebuchet, 2},
      {"canon", &MachineManager::Shoot_Canon, 1},        {"hwacha", &MachineManager::Shoot_Hwacha, 1},
      {"panzer", &MachineManager::Shoot_Panzer, 5},      {"Terminator", &MachineManager::Shoot_Terminator, 6}};
  for (const DriveRow& row : rows) {
    for (bool left : {true, false}) {
      SCOPED_TRACE(std::string(row.stem) + (left ? " Left" : " Right"));
      const float sign = left ? 1.0f : -1.0f;
      MachineManager& machine = Place(row.stem, left, -sign * 20.0f, 3.5f);
      Step();
      // A Left machine starts at x = -20 with its enemy at 60, a Right one at 20 with its enemy at
      // -60. The 80 units between them put the first step out of range.
      platform::Object* enemy = Enemy(left, sign * 60.0f, 1.0f);
      machine.Enemy = enemy;
      const float startX = machine.GetTransform().Position().x;
      (machine.*row.step)();  // out of range: it drives
      StepSeconds(0.1f);
      int turning = 0;
      for (platform::WheelJoint* joint : machine.Owner().GetAll<platform::WheelJoint>()) {
        // The sign is part of the match: a Left machine's motors run at +kDriveSpeed and a Right
        // one's at -kDriveSpeed, so a joint turning the wrong way is not counted.
        if (joint->UseMotor() && joint->Motor().motorSpeed == sign * MachineManager::kDriveSpeed) ++turning;
      }
      EXPECT_EQ(turning, row.driven);
      StepSeconds(2.0f);
      EXPECT_GT((machine.GetTransform().Position().x - startX) * sign, 0.5f) << "it rolls toward the enemy";
      // The enemy comes into range: the next measurement stops the motors.
      const platform::Vec3 at = machine.GetTransform().Position();
      // One unit inside the range and level with the machine, so height adds nothing to the
      // distance. The 0.6 s that follow must be long enough for the running drive to measure
      // again.
      enemy->GetTransform().SetPosition({at.x + sign * (machine.farValue - 1.0f), at.y, 0.0f});
      StepSeconds(0.6f);
      for (platform::WheelJoint* joint : machine.Owner().GetAll<platform::WheelJoint>()) {
        EXPECT_FLOAT_EQ(joint->Motor().motorSpeed, 0.0f);
      }
      // Both go before the next row, since a leftover enemy would still carry the tag that the
      // next machine of this side searches for.
      rt().Destroy(&machine.Owner());
      rt().Destroy(enemy);
      Step();
    }
  }
}

TEST_F(TargetingTest, AnEnemyDestroyedMidDriveEndsEveryRoutineAndTheMotorsKeepTurning) {
  AddManagers();
  MachineManager& panzer = Place("panzer", true, -20.0f, 2.0f);
  Step();
  platform::Object* enemy = Enemy(true, 40.0f, 1.0f);
  panzer.Enemy = enemy;
  panzer.Shoot_Panzer();  // out of range: a drive
  panzer.effect->SetActive(true);
  StepSeconds(0.6f);
  rt().Destroy(enemy);
  StepSeconds(0.6f);
  EXPECT_FALSE(panzer.Enemy);
  // The drive ends without resetting the motors, so they keep the last speed it set, positive for
  // a Left machine.
  for (const auto& joint : panzer.wheel_Panzer) EXPECT_FLOAT_EQ(joint->Motor().motorSpeed, MachineManager::kDriveSpeed);
  // A new enemy in range: no drive is left to stop the motors.
  const platform::Vec3 at = panzer.GetTransform().Position();
  // The test calls no step after this, so only a drive that outlived the old enemy could bring the
  // motors to 0 here.
  panzer.Enemy = Enemy(true, at.x + 3.0f, at.y);
  StepSeconds(1.0f);
  for (const auto& joint : panzer.wheel_Panzer) EXPECT_FLOAT_EQ(joint->Motor().motorSpeed, MachineManager::kDriveSpeed);
}

TEST_F(TargetingTest, EachOutOfRangeStepStartsAnotherDriveAndTheTanksReplayTheirDriveSound) {
  AddManagers();
  MachineManager& panzer = Place("panzer", true, -20.0f, 2.0f);
  Step();
  panzer.Enemy = Enemy(true, 40.0f, 1.0f);
  panzer.Shoot_Panzer();
  ASSERT_TRUE(panzer.audioShoot->IsPlaying());
  EXPECT_EQ(panzer.audioShoot->clip, panzer.panzerMove);
  // Stopped by hand so that sound heard after the second step can only come from that step. No
  // frame passes between the two calls, and the first drive is still under way with the enemy 60
  // units off.
  panzer.audioShoot->Stop();
  panzer.Shoot_Panzer();
  EXPECT_TRUE(panzer.audioShoot->IsPlaying()) << "the second drive plays it again";
}

}  // namespace
}  // namespace machines_test
