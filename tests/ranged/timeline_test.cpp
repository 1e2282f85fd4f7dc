// The automatic routines on a fixed frame time: bursts of limit - 1 shots 0.1 s (volleys 1.2 s)
// apart, the reload run, the next burst `time` later; stacked calls sharing the count; the
// burst sound from the first shot to the reload; the run that meets the stop flag.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "gun_fixture.h"

namespace ranged_test {
namespace {

using K = game::ItemTypeRanged;
constexpr double kSlack = 0.035;  // a few frames: each run comes in the first frame at or past its due time

void ExpectTimes(const std::vector<double>& got, const std::vector<double>& want, double start) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i] - start, want[i], kSlack) << "shot " << i;
}

class Timeline : public GunTest {};

TEST_F(Timeline, AMachineGunFiresTwentyNineShotsThenReloadsForItsTime) {
  game::Gun2D& gun = MakeGun(K::Machine, game::kLayerWeaponLeft, 2.0f, 30);
  platform::AudioSource& sound = AddSound(gun, true);
  Tick();
  const double start = Now();
  gun.Battle();
  RunTo(start + 2.05);
  EXPECT_TRUE(sound.IsPlaying()) << "the burst's sound starts at its first shot";
  RunTo(start + 4.95);
  EXPECT_FALSE(sound.IsPlaying()) << "and stops at the reload run";
  RunTo(start + 6.95);
  std::vector<double> want;
  for (int i = 0; i < 29; ++i) want.push_back(2.0 + 0.1 * i);
  want.push_back(6.9);
  ExpectTimes(Volleys(), want, start);
  EXPECT_TRUE(sound.IsPlaying());
}

TEST_F(Timeline, AnAutomaticShotgunFiresThreeVolleysThenReloads) {
  game::Gun2D& gun = MakeGun(K::ShotgunAuto, game::kLayerWeaponLeft, 1.0f, 4);
  Tick();
  const double start = Now();
  gun.Battle();
  RunTo(start + 5.65);
  ExpectTimes(Volleys(), {1.0, 2.2, 3.4, 5.6}, start);
  EXPECT_EQ(shots.size(), 20u);
}

TEST_F(Timeline, LimitTwoFiresSingleShotsAndLimitOneNeverFires) {
  game::Gun2D& two = MakeGun(K::Rifle, game::kLayerWeaponLeft, 1.0f, 2);
  Tick();
  const double start = Now();
  two.Battle();
  RunTo(start + 3.25);
  ExpectTimes(Volleys(), {1.0, 2.1, 3.2}, start);

  shots.clear();
  game::Gun2D& one = MakeGun(K::Rifle, game::kLayerWeaponLeft, 1.0f, 1);
  platform::AudioSource& sound = AddSound(one, true);
  two.StopAllAction();
  one.Battle();
  RunTo(Now() + 4.0);
  EXPECT_TRUE(shots.empty());
  EXPECT_FALSE(sound.IsPlaying()) << "the sound starts and stops in the same run";
}

TEST_F(Timeline, TwoStackedCallsShareTheCountAndCollapseAtTheReload) {
  game::Gun2D& gun = MakeGun(K::Machine, game::kLayerWeaponLeft, 1.0f, 11);
  Tick();
  const double start = Now();
  gun.Battle();
  gun.Battle();
  RunTo(start + 1.6);
  // Both calls run each 0.1 s: the ten shots of the burst come in five periods.
  EXPECT_EQ(shots.size(), 10u);
  EXPECT_NEAR(shots.back().at - start, 1.4, kSlack);
  shots.clear();
  RunTo(start + 4.0);
  // After the reload run one call remains: ten shots, 0.1 s apart, from 1 s after the reload.
  ASSERT_EQ(shots.size(), 10u);
  EXPECT_NEAR(shots[1].at - shots[0].at, 0.1, kSlack);
}

TEST_F(Timeline, TheRunThatMeetsTheStopFlagFiresOnceAndLeavesTheSoundOff) {
  game::Gun2D& gun = MakeGun(K::Machine, game::kLayerWeaponLeft, 1.0f, 30);
  platform::AudioSource& sound = AddSound(gun, true);
  Tick();
  const double start = Now();
  gun.RangGun->isStop = true;
  gun.Battle();
  RunTo(start + 3.0);
  EXPECT_EQ(shots.size(), 1u) << "it fires, then cancels everything";
  EXPECT_FALSE(sound.IsPlaying()) << "no burst sound is left looping";
  // Each later Battle fires one run again, silent.
  gun.Battle();
  RunTo(Now() + 3.0);
  EXPECT_EQ(shots.size(), 2u);
  EXPECT_FALSE(sound.IsPlaying());
}

TEST_F(Timeline, AStoppedBurstGoesOnFromItsCountSilentUntilAfterTheNextReload) {
  game::Gun2D& gun = MakeGun(K::Machine, game::kLayerWeaponLeft, 1.0f, 6);
  platform::AudioSource& sound = AddSound(gun, true);
  Tick();
  const double start = Now();
  gun.Battle();
  RunTo(start + 1.25);  // three shots
  gun.StopAllAction();
  EXPECT_EQ(gun.numBullet, 3);
  EXPECT_FALSE(sound.IsPlaying());
  gun.Battle();
  RunTo(Now() + 1.25);
  EXPECT_EQ(shots.size(), 5u) << "the burst ends after its last two shots";
  EXPECT_FALSE(sound.IsPlaying());
  RunTo(Now() + 1.0);
  EXPECT_TRUE(sound.IsPlaying()) << "the next burst starts its sound";
}

}  // namespace
}  // namespace ranged_test
