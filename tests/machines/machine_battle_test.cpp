// A war machine's life: the battle start by kind, a machine placed during a battle, a
// second broadcast, no GameManager; health at 0 and below, two fatal hits in one frame, the
// wreck's freed joints, hidden bolt and smoke, and the side count 3 s after the wreck.
#include <gtest/gtest.h>

#include <cmath>

#include "machine_fixture.h"

namespace machines_test {
namespace {

using game::ItemTypeMachine;
using game::MachineManager;
using K = ItemTypeMachine;

// One expected schedule: which member function repeats after the battle start, how long until its
// first call and how long between calls.
struct StartRow {
  K kind;
  void (MachineManager::*step)();  // nullptr: none
  float first;                     // seconds after Battle
  float period;
};

TEST_F(MachineTest, TheBattleStartTableByKind) {
  AddManagers();
  // Differs from the fixed delays of 1.0, 0.5 and 0.1, so the table shows which times follow the
  // machine's own setting. Hwacha's period does not, and Terminator uses the setting as its first
  // delay, then repeats each 0.1 s.
  constexpr float kTime = 2.5f;
  const StartRow rows[] = {
      {K::Ballista, &MachineManager::Shoot_Ballista, 1.0f, kTime},
      {K::Trebuchet, &MachineManager::Shoot_Trebuchet, 0.5f, kTime},
      {K::Canon, &MachineManager::Shoot_Canon, 1.0f, kTime},
      {K::Hwacha, &MachineManager::Shoot_Hwacha, 1.0f, 1.0f},
      {K::Panzer, &MachineManager::Shoot_Panzer, 1.0f, kTime},
      {K::Terminator, &MachineManager::Shoot_Terminator, kTime, 0.1f},
      {K::Drone, &MachineManager::Action_Drone, 1.0f, kTime},
      {K::RobotBom, &MachineManager::Action_RobotBom, 1.0f, kTime},
      {K::Trap, nullptr, 0, 0},
      {K::LandMine, nullptr, 0, 0},
      {K::Dragon, nullptr, 0, 0},
  };
  for (const StartRow& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.kind));
    game->isBattle = false;  // as after a Reset
    MachineManager& machine = Bare(row.kind, true, kTime);
    // The machine subscribes in its first update, so a broadcast fired before this step would go
    // unheard.
    Step();  // first update: subscribes, starts its enemy search
    ASSERT_EQ(machine.PendingCalls(&MachineManager::FindEnemy).size(), 1u);
    EXPECT_FLOAT_EQ(machine.PendingCalls(&MachineManager::FindEnemy)[0].period, MachineManager::kFindPeriod);
    // Due times are absolute, so the moment of the broadcast is kept to turn them into delays.
    const double at = Now();
    StartBattle();
    if (!row.step) {
      // Kinds without a battle step still hear the broadcast, so i rises to 1, but they go on with
      // nothing more than their enemy search.
      EXPECT_EQ(machine.PendingCalls(&MachineManager::FindEnemy).size(), 1u);
      EXPECT_EQ(machine.i, 1);
      for (auto step : {&MachineManager::Shoot_Ballista, &MachineManager::Shoot_Panzer,
                        &MachineManager::Action_Drone}) {
        EXPECT_FALSE(machine.IsInvoking(step));
      }
    } else {
      const auto calls = machine.PendingCalls(row.step);
      ASSERT_EQ(calls.size(), 1u);
      EXPECT_NEAR(calls[0].due - at, row.first, 1e-4);
      EXPECT_FLOAT_EQ(calls[0].period, row.period);
      // A second broadcast starts nothing more.
      StartBattle();
      EXPECT_EQ(machine.PendingCalls(row.step).size(), 1u);
      // The counter rises with each broadcast heard, even one that starts nothing, so i tells how
      // often the machine was told and not how many steps run.
      EXPECT_EQ(machine.i, 2);
    }
    // Clears the machine away so that the next row's broadcast reaches no machine from an earlier
    // row.
    rt().Destroy(&machine.Owner());
    Step();
  }
}

TEST_F(MachineTest, PlacedDuringABattleItStartsAtOnceAndTheBroadcastAddsNothing) {
  AddManagers();
  // Set before the machine exists, so its first update finds the battle already running and
  // schedules the step without waiting for a broadcast.
  game->isBattle = true;
  MachineManager& machine = Bare(K::Panzer);
  Step();
  const auto calls = machine.PendingCalls(&MachineManager::Shoot_Panzer);
  ASSERT_EQ(calls.size(), 1u);
  // The start is timed inside the step just run, so the remaining delay may be short of 1.0 by up
  // to one frame.
  EXPECT_NEAR(calls[0].due - Now(), 1.0, kFrame + 1e-4);
  StartBattle();
  EXPECT_EQ(machine.PendingCalls(&MachineManager::Shoot_Panzer).size(), 1u);
}

TEST_F(MachineTest, ARightMachineHearsOnlyTheRightBroadcast) {
  AddManagers();
  MachineManager& machine = Bare(K::Panzer, false);
  Step();
  // The wrong side is fired first: i must stay at 0, which shows that the later rise comes from
  // the right broadcast alone.
  game->m_StartAction_L.Fire();
  EXPECT_EQ(machine.i, 0);
  game->m_StartAction_R.Fire();
  EXPECT_EQ(machine.i, 1);
}

TEST_F(MachineTest, WithoutAGameManagerNothingSubscribesOrStartsAndNothingBreaks) {
  MachineManager& machine = Bare(K::Panzer);
  Step();
  EXPECT_EQ(machine.i, 0);
  EXPECT_FALSE(machine.IsInvoking(&MachineManager::Shoot_Panzer));
  machine.TakeDamage(1000);  // no books to lower: a clean wreck
  // Runs past the wreck's delay, so the removal itself is also tried without a GameManager.
  StepSeconds(3.5f);
  EXPECT_EQ(Count("Bare"), 0);
}

// The wreck needs health below zero, not at it: 10 less 10 leaves 0 and the machine stands, one
// more point gives -1 and wrecks it, and a further 50 leaves -1 untouched.
TEST_F(MachineTest, AtExactlyZeroItStandsAndTheNextHitWrecksIt) {
  AddManagers();
  MachineManager& machine = Place("panzer", true, -5.0f);
  machine.Healthy = 10.0f;
  Step();
  machine.TakeDamage(10);
  EXPECT_FALSE(machine.isDie);
  EXPECT_FLOAT_EQ(machine.Healthy, 0.0f);
  machine.TakeDamage(1);
  EXPECT_TRUE(machine.isDie);
  EXPECT_FLOAT_EQ(machine.Healthy, -1.0f);
  machine.TakeDamage(50);
  EXPECT_FLOAT_EQ(machine.Healthy, -1.0f) << "damage after the wreck is ignored";
}

TEST_F(MachineTest, TwoFatalHitsInOneFrameWreckOnceAndLowerTheCountByOneExactlyThreeSecondsLater) {
  AddManagers();
  MachineManager& machine = Place("canon", true, -5.0f);
  Step();
  StartBattle();
  ASSERT_EQ(books->value_Left, 1);
  // Turns false once the object is destroyed, so the loop below can wait on it without touching a
  // machine that is gone.
  const platform::Ref<platform::Object> root(&machine.Owner());
  machine.TakeDamage(100000);
  machine.TakeDamage(100000);
  const double wreckedAt = Now();
  EXPECT_FALSE(machine.IsInvoking()) << "its battle step and enemy search are cancelled";
  EXPECT_EQ(Count(game::kMachineSmoke), 1);
  StepUntil([&] { return !root; }, 400);
  EXPECT_NEAR(Now() - wreckedAt, MachineManager::kWreckSeconds, kFrame + 1e-4);
  // From 1 to 0: if both fatal hits were counted, the side would drop twice.
  EXPECT_EQ(books->value_Left, 0);
}

// The freed and kept numbers together make up all the wheel joints of the machine, so a row also
// fails when a joint is missing.
struct WreckRow {
  const char* stem;
  int freed;          // joints switched off
  int kept;           // joints still on
  bool hidesBolt;
};

TEST_F(MachineTest, TheWreckFreesTheJointsOfItsKindHidesTheBoltAndSmokesOneUnitBelow) {
  AddManagers();
  const WreckRow rows[] = {
      {"mcBallisa", 2, 0, true}, {"trebuchet", 2, 0, false}, {"canon", 1, 1, false}, {"hwacha", 1, 1, false},
      {"panzer", 5, 0, false},   {"Terminator", 6, 0, false}, {"drone", 0, 0, false}, {"robot", 0, 0, false},
  };
  // Raised by 12 before each placement, so the machines stand from x -48 to x 36, clear of one
  // another.
  float x = -60.0f;
  for (const WreckRow& row : rows) {
    SCOPED_TRACE(row.stem);
    MachineManager& machine = Place(row.stem, true, x += 12.0f);
    Step();
    machine.TakeDamage(1000000);
    int freed = 0, kept = 0;
    for (platform::WheelJoint* joint : machine.Owner().GetAll<platform::WheelJoint>()) {
      (joint->Enabled() ? kept : freed) += 1;
    }
    EXPECT_EQ(freed, row.freed);
    EXPECT_EQ(kept, row.kept);
    if (row.hidesBolt) {
      EXPECT_FALSE(machine.arow->ActiveSelf());
    }
    // The smoke rides the machine, one unit below its origin.
    platform::Object* smoke = machine.Owner().FindChild(game::kMachineSmoke);
    ASSERT_NE(smoke, nullptr);
    const platform::Vec3 offset = smoke->GetTransform().Position() - machine.GetTransform().Position();
    EXPECT_NEAR(offset.y, -1.0f, 1e-4f);
    EXPECT_NEAR(offset.x, 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(smoke->GetTransform().LocalScale().x, 1.0f);
    // Moving the machine to y 5 must carry the smoke to y 4; a smoke merely placed at the right
    // spot would stay behind.
    machine.GetTransform().SetPosition({x, 5.0f, 0.0f});
    EXPECT_NEAR(smoke->GetTransform().Position().y, 4.0f, 1e-4f);
  }
}

TEST_F(MachineTest, AnyRemovalLowersItsSideCountOnce) {
  AddManagers();
  MachineManager& left = Place("panzer", true, -10.0f);
  Place("panzer", false, 10.0f);
  Step();
  ASSERT_EQ(books->value_Left, 1);
  ASSERT_EQ(books->value_Right, 1);
  rt().Destroy(&left.Owner());  // the kill zone, or Reset
  // No damage was dealt, so the count falls because of the removal itself, and the right side must
  // not change.
  Step();
  EXPECT_EQ(books->value_Left, 0);
  EXPECT_EQ(books->value_Right, 1);
}

}  // namespace
}  // namespace machines_test
