// The fire steps: the Hwacha's volleys and reload, the Terminator's burst and pause, the
// Canon's speed, flash and silent flash copy, the Trebuchet's throw (and none from a wreck),
// the movers, and every firing kind's first shot rising toward the other side.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/game_data.h"
#include "machine_fixture.h"
#include "platform/physics/box_collider.h"
#include "platform/random.h"
#include "platform/time.h"

namespace machines_test {
namespace {

using game::MachineManager;

// A machine standing on the floor with an enemy `gap` units ahead of it.
class FireTest : public MachineTest {
 protected:
  MachineManager& Armed(const std::string& stem, bool left, float gap) {
    if (!game) AddManagers();
    const float sign = left ? 1.0f : -1.0f;
    MachineManager& machine = Place(stem, left, -sign * 10.0f, 3.5f);
    StepSeconds(1.0f);  // settles on its wheels
    const platform::Vec3 at = machine.GetTransform().Position();
    enemy = Enemy(left, at.x + sign * gap, at.y);
    return machine;
  }
  // The times (since `from`) at which `value` changed over `seconds`, with its new values.
  struct Change {
    double at;
    int value;
  };
  std::vector<Change> Watch(const int& value, float seconds, double from) {
    std::vector<Change> changes;
    int last = value;
    const int frames = static_cast<int>(seconds / kFrame);
    for (int f = 0; f < frames; ++f) {
      Step();
      if (value != last) changes.push_back({Now() - from, value});
      last = value;
    }
    return changes;
  }
  platform::Object* enemy = nullptr;
};

constexpr double kTick = 1.0 / 60.0 + 1e-4;  // a timed call lands in the frame that passes its time

TEST_F(FireTest, TheHwachaFiresSixVolleysASecondApartThenReloadsForItsTime) {
  MachineManager& hwacha = Armed("hwacha", true, 8.0f);
  const double start = Now();
  StartBattle();
  // Arrows of the first volley 0.2 s apart, all shown again 0.8 s after the first.
  StepSeconds(1.0f + 0.01f);
  EXPECT_FALSE(hwacha.arow1->ActiveSelf());
  EXPECT_TRUE(hwacha.arow2->ActiveSelf());
  StepSeconds(0.2f);
  EXPECT_FALSE(hwacha.arow2->ActiveSelf());
  EXPECT_TRUE(hwacha.arow4->ActiveSelf());
  StepSeconds(0.4f);
  EXPECT_FALSE(hwacha.arow4->ActiveSelf());
  StepSeconds(0.2f);
  EXPECT_TRUE(hwacha.arow1->ActiveSelf() && hwacha.arow4->ActiveSelf()) << "reloaded at +0.8 s";
  const auto changes = Watch(hwacha.numberHawcha, 7.0f + hwacha.time, start);
  // Volleys 2..6 at 2..6 s, the reload (back to 0) at 7 s, then volley 1 at 7 + time.
  const std::vector<std::pair<double, int>> expected = {
      {2.0, 2}, {3.0, 3}, {4.0, 4}, {5.0, 5}, {6.0, 6}, {7.0, 0}, {7.0 + hwacha.time, 1}, {8.0 + hwacha.time, 2}};
  ASSERT_GE(changes.size(), expected.size());
  for (std::size_t n = 0; n < expected.size(); ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(changes[n].value, expected[n].second);
    EXPECT_NEAR(changes[n].at, expected[n].first, kTick);
  }
}

TEST_F(FireTest, AnOutOfRangeStepStartsTheHwachasSixAgain) {
  MachineManager& hwacha = Armed("hwacha", true, 8.0f);
  hwacha.Enemy = enemy;
  hwacha.Shoot_Hwacha();
  hwacha.Shoot_Hwacha();
  hwacha.Shoot_Hwacha();
  ASSERT_EQ(hwacha.numberHawcha, 3);
  const platform::Vec3 near = enemy->GetTransform().Position();
  enemy->GetTransform().SetPosition({near.x + 100.0f, near.y, 0.0f});
  hwacha.Shoot_Hwacha();
  EXPECT_EQ(hwacha.numberHawcha, 0);
  enemy->GetTransform().SetPosition(near);
  hwacha.Shoot_Hwacha();
  EXPECT_EQ(hwacha.numberHawcha, 1);
}

TEST_F(FireTest, TheTerminatorFiresNineShellsATenthApartThenPausesAndKeepsItsCountOutOfRange) {
  MachineManager& terminator = Armed("Terminator", true, 8.0f);
  const double start = Now();
  StartBattle();
  const auto changes = Watch(terminator.numBullet, terminator.time + 1.1f, start);
  ASSERT_GE(changes.size(), 10u);
  for (int n = 0; n < 9; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(changes[static_cast<std::size_t>(n)].value, n + 1);
    // Every 0.1 s from `time`: repeating calls run at most once a frame, so allow a frame.
    EXPECT_NEAR(changes[static_cast<std::size_t>(n)].at, terminator.time + 0.1 * n, 2 * kTick);
  }
  EXPECT_EQ(changes[9].value, 0) << "the tenth step pauses";
  EXPECT_GE(Count("TerminatorShell_L"), 9);
  const auto calls = terminator.PendingCalls(&MachineManager::Shoot_Terminator);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_NEAR(calls[0].due - (start + changes[9].at), terminator.time, 2 * kTick);
  // Its count lasts over steps that find the enemy out of range.
  terminator.numBullet = 4;
  const platform::Vec3 near = enemy->GetTransform().Position();
  enemy->GetTransform().SetPosition({near.x + 100.0f, near.y, 0.0f});
  terminator.Shoot_Terminator();
  EXPECT_EQ(terminator.numBullet, 4);
}

TEST_F(FireTest, TheCanonDrawsItsSpeedFrom30To49AndShowsItsFlashForATenth) {
  MachineManager& canon = Armed("canon", true, 8.0f);
  canon.Enemy = enemy;
  float lowest = 1000, highest = 0;
  for (int seed = 0; seed < 300; ++seed) {
    platform::Random::Seed(static_cast<std::uint64_t>(seed));
    canon.Shoot_Canon();
    lowest = std::min(lowest, canon.speed);
    highest = std::max(highest, canon.speed);
    EXPECT_EQ(canon.speed, std::floor(canon.speed)) << "a whole number";
  }
  EXPECT_EQ(lowest, 30.0f);
  EXPECT_EQ(highest, 49.0f);
  EXPECT_TRUE(canon.effect->ActiveSelf());
  StepSeconds(0.15f);
  EXPECT_FALSE(canon.effect->ActiveSelf()) << "hidden 0.1 s later";
}

// Free copies of the flash (not the one the machine carries).
int FlashCopies(const platform::Runtime& rt) {
  int n = 0;
  for (const auto& o : rt.Objects()) n += o->Name() == "MachineFlash" && !o->Parent() ? 1 : 0;
  return n;
}

TEST_F(FireTest, WithoutAFlashTheCanonStillFiresAndWithTheSoundOffItStillLeavesTheFlashCopy) {
  MachineManager& canon = Armed("canon", true, 8.0f);
  canon.Enemy = enemy;
  platform::Object* flash = canon.effect.Get();
  canon.effect = {};
  canon.Shoot_Canon();
  EXPECT_EQ(Count("CanonShell_L"), 1);
  EXPECT_FALSE(flash->ActiveSelf()) << "no flash of its own shown";
  EXPECT_GE(canon.speed, 30.0f);
  EXPECT_EQ(FlashCopies(rt()), 1) << "isCanon: the copy at the muzzle";
  game::GameData::SetSound(false);
  canon.audioShoot->Stop();
  canon.Shoot_Canon();
  EXPECT_FALSE(canon.audioShoot->IsPlaying());
  EXPECT_EQ(FlashCopies(rt()), 2) << "silently, but still there";
  StepSeconds(1.1f);
  EXPECT_EQ(FlashCopies(rt()), 0) << "each copy goes after 1 s";
}

TEST_F(FireTest, TheTrebuchetThrowsAtItsClipsReleaseAndAWreckThrowsNothing) {
  MachineManager& trebuchet = Armed("trebuchet", true, 12.0f);
  trebuchet.Enemy = enemy;
  trebuchet.Shoot_Trebuchet();
  ASSERT_TRUE(trebuchet.anim->Enabled());
  EXPECT_TRUE(trebuchet.anim->IsPlaying(game::kMachineThrowState));
  StepSeconds(0.6f);
  EXPECT_EQ(Count("TrebuchetStone_L"), 1) << "released by the clip's event";
  EXPECT_FALSE(trebuchet.bulletTre->ActiveSelf());
  StepSeconds(0.5f);
  EXPECT_TRUE(trebuchet.bulletTre->ActiveSelf()) << "loaded again at 1 s";
  EXPECT_FALSE(trebuchet.anim->Enabled());
  // A throw under way when the machine breaks: the release finds it wrecked.
  trebuchet.Shoot_Trebuchet();
  trebuchet.TakeDamage(1000000);
  trebuchet.ActionAnim();
  StepSeconds(0.6f);
  EXPECT_EQ(Count("TrebuchetStone_L"), 1);
}

TEST_F(FireTest, DroneAndRobotStandStillWithNothingNearAndTheRobotsStepIsBounded) {
  AddManagers();
  for (const char* stem : {"drone", "robot"}) {
    SCOPED_TRACE(stem);
    MachineManager& mover = Place(stem, true, 0.0f, 3.0f);
    Step();
    platform::Object* target = Enemy(true, 30.0f, 3.0f);  // no collider: nothing near
    mover.Enemy = target;
    const platform::Vec3 before = mover.GetTransform().Position();
    (std::string(stem) == "drone") ? mover.Action_Drone() : mover.Action_RobotBom();
    EXPECT_EQ(mover.GetTransform().Position(), before);
    // Something of the other side within 110: it moves toward the target.
    target->SetLayer(game::kLayerPlayerRight);
    target->Add<platform::BoxCollider>(platform::Vec2(1.0f, 1.0f));
    Step();
    const platform::Vec3 from = mover.GetTransform().Position();
    (std::string(stem) == "drone") ? mover.Action_Drone() : mover.Action_RobotBom();
    const platform::Vec3 to = mover.GetTransform().Position();
    EXPECT_GT(to.x, from.x);
    if (std::string(stem) == "robot") {
      EXPECT_LE(glm::length(to - from), MachineManager::kRobotPace * platform::Time::DeltaTime() + 1e-4f);
      // Close by, it lands on the aim point and never passes it.
      target->GetTransform().SetPosition(to + platform::Vec3(0.05f, 0.0f, 0.0f));
      mover.Action_RobotBom();
      EXPECT_NEAR(mover.GetTransform().Position().x, to.x + 0.05f, 1e-4f);
    }
    rt().Destroy(&mover.Owner());
    rt().Destroy(target);
    Step();
  }
}

struct SideRow {
  const char* stem;
  void (MachineManager::*step)();
  const char* shot;
  float gap;
};

TEST_F(FireTest, EachFiringKindsFirstShotRisesTowardTheOtherSide) {
  const SideRow rows[] = {
      {"mcBallisa", &MachineManager::Shoot_Ballista, "MachineBolt", 12.0f},
      {"trebuchet", &MachineManager::Shoot_Trebuchet, "TrebuchetStone", 12.0f},
      {"canon", &MachineManager::Shoot_Canon, "CanonShell", 8.0f},
      {"hwacha", &MachineManager::Shoot_Hwacha, "HwachaArrow", 8.0f},
      {"panzer", &MachineManager::Shoot_Panzer, "TankShell", 8.0f},
      {"Terminator", &MachineManager::Shoot_Terminator, "TerminatorShell", 8.0f},
  };
  for (const SideRow& row : rows) {
    for (bool left : {true, false}) {
      SCOPED_TRACE(std::string(row.stem) + (left ? " Left" : " Right"));
      const float sign = left ? 1.0f : -1.0f;
      MachineManager& machine = Armed(row.stem, left, row.gap);
      machine.Enemy = enemy;
      const std::string shot = std::string(row.shot) + (left ? "_L" : "_R");
      (machine.*row.step)();
      ASSERT_TRUE(StepUntil([&] { return rt().FindByName(shot) != nullptr; }, 60)) << "no " << shot;
      platform::Object* first = rt().FindByName(shot);
      EXPECT_EQ(first->Layer(), game::BulletLayer(left));
      const platform::Vec3 p0 = first->GetTransform().Position();
      Step(3);
      const platform::Vec3 p1 = first->GetTransform().Position();
      EXPECT_GT((p1.x - p0.x) * sign, 0.0f) << "toward the enemy";
      EXPECT_GT(p1.y - p0.y, 0.0f) << "rising";
      rt().Destroy(&machine.Owner());
      rt().Destroy(enemy);
      Step();
    }
  }
}

}  // namespace
}  // namespace machines_test
