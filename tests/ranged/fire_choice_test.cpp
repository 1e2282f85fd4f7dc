// Which fire routine Battle starts: by kind for a gun on a side's layer, the bow's fixed row
// on any layer, a throwable once, nothing on neither layer or with a period of 0; and
// Battle stacking its repeating calls until one StopAllAction ends them all.
#include <gtest/gtest.h>

#include "gun_fixture.h"
#include "ranged/fire_table.h"

namespace ranged_test {
namespace {

using game::FireRoutine;
using K = game::ItemTypeRanged;
using R = FireRoutine;

struct ChoiceCase {
  K kind;
  R routine;           // what Battle starts for a gun on a side's layer
  float delay, period; // kGunTime: the gun's time
};

// Every kind of the gun table.
const ChoiceCase kGunCases[] = {
    {K::Cross, R::Shoot, 1, game::kGunTime},       {K::Bow, R::Shoot, 1, game::kGunTime},
    {K::Flame, R::ShootFlame, 1, game::kGunTime},  {K::Javalin, R::Shoot, 1, game::kGunTime},
    {K::Machine, R::ShootAuto, game::kGunTime, 0.1f}, {K::Magic, R::Shoot, 1, game::kGunTime},
    {K::Ninja, R::Shoot, 1, game::kGunTime},       {K::Piston, R::Shoot, 1, game::kGunTime},
    {K::Rifle, R::ShootAuto, game::kGunTime, 0.1f}, {K::Rocket, R::Shoot, 1, game::kGunTime},
    {K::Shotgun, R::ShootShotgun, 1, game::kGunTime}, {K::Sniper, R::Shoot, 1, game::kGunTime},
    {K::Sonic, R::Shoot, 1, game::kGunTime},       {K::Stone, R::Shoot, 1, game::kGunTime},
    {K::Tesla, R::Shoot, 1, game::kGunTime},       {K::XM25, R::Shoot, 1, game::kGunTime},
    {K::ShotgunAuto, R::ShootShotgunAuto, game::kGunTime, 1.2f}, {K::bzk, R::Shoot, 1, game::kGunTime},
    {K::hatche, R::Shoot, 1, game::kGunTime},      {K::grenade, R::Shoot, 1, game::kGunTime},
    {K::molotov, R::Shoot, 1, game::kGunTime},     {K::revoler, R::Shoot, 1, game::kGunTime},
    {K::M1911, R::Shoot, 1, game::kGunTime},       {K::M249, R::Shoot, 1, game::kGunTime},
    {K::bookMagic, R::None, 0, 0},
};

class FireChoice : public GunTest {};

TEST_F(FireChoice, EveryKindOnASideLayerStartsItsRowAndTheBowStartsAnywhere) {
  ASSERT_EQ(std::size(kGunCases), static_cast<std::size_t>(game::kItemTypeRangedCount));
  for (const ChoiceCase& c : kGunCases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    const game::FireRow& row = game::GunFireRow(c.kind);
    EXPECT_EQ(row.routine, c.routine);
    if (c.routine == R::None) continue;
    EXPECT_FLOAT_EQ(row.delay, c.delay);
    EXPECT_FLOAT_EQ(row.period, c.period);
    game::Gun2D& gun = MakeGun(c.kind, game::kLayerWeaponRight);
    Tick();
    gun.Battle();
    EXPECT_TRUE(gun.Fires(c.routine));
  }
  game::Gun2D& book = MakeGun(K::bookMagic, game::kLayerWeaponLeft);
  Tick();
  book.Battle();
  EXPECT_TRUE(book.Fires(R::None)) << "the book's gun starts nothing";

  // A bow fires on any layer, whatever its kind and throwable flag; a gun there does not.
  game::Gun2D& bow = MakeGun(K::Machine, game::kLayerItem);
  bow.isBow = true;
  bow.isStone = true;
  game::Gun2D& lying = MakeGun(K::Machine, game::kLayerItem);
  Tick();
  bow.Battle();
  lying.Battle();
  EXPECT_TRUE(bow.Fires(R::Shoot));
  EXPECT_EQ(game::BowFireRow().delay, 1.0f);
  EXPECT_EQ(game::BowFireRow().period, 1.5f);
  EXPECT_TRUE(lying.Fires(R::None));
  EXPECT_EQ(bow.index, 0) << "the bow row comes before the throwable test";
}

TEST_F(FireChoice, AThrowableStartsOnceAndOneWithoutARowStillCountsItsTurn) {
  game::Gun2D& stone = MakeGun(K::Stone, game::kLayerWeaponLeft);
  stone.isStone = true;
  game::Gun2D& odd = MakeGun(K::Shotgun, game::kLayerWeaponLeft);
  odd.isStone = true;
  Tick();
  stone.Battle();
  EXPECT_TRUE(stone.Fires(R::ThrowForward));
  EXPECT_EQ(stone.index, 1);
  stone.StopAllAction();
  stone.Battle();
  EXPECT_TRUE(stone.Fires(R::None)) << "a stopped throwable never throws again";
  odd.Battle();
  EXPECT_TRUE(odd.Fires(R::None));
  EXPECT_EQ(odd.index, 1);
}

TEST_F(FireChoice, APeriodOfZeroMakesNoRepeatingCall) {
  game::Gun2D& gun = MakeGun(K::Piston, game::kLayerWeaponLeft, 0.0f);
  Tick();
  gun.Battle();
  EXPECT_TRUE(gun.Fires(R::None));
}

TEST_F(FireChoice, TwoBattlesOnAShotgunFireTwoVolleysAPeriodAndOneStopEndsBoth) {
  game::Gun2D& gun = MakeGun(K::Shotgun, game::kLayerWeaponLeft, 1.0f);
  Tick();
  const double start = Now();
  gun.Battle();
  gun.Battle();
  RunTo(start + 2.05);
  EXPECT_EQ(shots.size(), 20u) << "two volleys of five at 1 s and at 2 s";
  gun.StopAllAction();
  RunTo(start + 4.05);
  EXPECT_EQ(shots.size(), 20u);
}

}  // namespace
}  // namespace ranged_test
