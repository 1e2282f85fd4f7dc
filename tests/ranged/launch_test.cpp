// Where shots go: each side, facing either way with the direction its holder sets, shoots
// toward the side it faces; a volley's five pellets; the flame jet riding the muzzle; the
// muzzle effect and the in-hand sprite after a shot.
#include <gtest/gtest.h>

#include "gun_fixture.h"
#include "ranged/gun_templates.h"

namespace ranged_test {
namespace {

using K = game::ItemTypeRanged;

struct LaunchCase {
  const char* name;
  bool left;       // the gun's side
  bool faceRight;  // the holder's facing (the gun mirrored by scale when false)
  int direction;   // what the holder sets: -1 while it faces away from its usual side
};
// The direction is relative to the gun's side, not to the world: 1 means the side's usual facing,
// 1 for a Right gun facing left as much as for a Left gun facing right. The four rows cover both
// signs on both sides, so a launch that took the direction as a world sign would fail on the Right
// rows.
const LaunchCase kCases[] = {
    {"Left facing right", true, true, 1},
    {"Left turned left", true, false, -1},
    {"Right facing left", false, false, 1},
    {"Right turned right", false, true, -1},
};

class Launch : public GunTest {};

TEST_F(Launch, EverySideAndFacingShootsTowardTheSideItFaces) {
  for (const LaunchCase& c : kCases) {
    SCOPED_TRACE(c.name);
    // Guns from earlier cases stay in the scene and share this list, so it is emptied here and
    // each gun is stopped at the end of its case.
    shots.clear();
    game::Gun2D& gun = MakeGun(K::Piston, game::HeldWeaponLayer(c.left), 0.5f);
    gun.Owner().GetTransform().SetLocalScale({c.faceRight ? 1.0f : -1.0f, 1.0f, 1.0f});
    gun.RangGun->direction = c.direction;
    gun.bulletSpeed = 20.0f;
    Tick();
    gun.Battle();
    // The piston's row waits 1 s and then repeats at the gun's time, here 0.5 s: the first shot
    // comes at 1 s, the next would come at 1.5 s, so 1.05 s holds exactly one.
    RunTo(Now() + 1.05);
    ASSERT_EQ(shots.size(), 1u);
    ASSERT_TRUE(shots[0].object);
    EXPECT_EQ(shots[0].left, c.left);
    const float facing = c.faceRight ? 1.0f : -1.0f;
    const platform::Vec2 v = shots[0].object->Get<platform::RigidBody>()->Velocity();
    EXPECT_NEAR(v.x, 20.0f * facing, 1e-3f);
    // Multiplying by the facing folds both mirrorings into one check: the spawn point at local x 1
    // lies at world x -1 on a mirrored gun, and -1 times -1 is again 1.
    EXPECT_GT(shots[0].object->GetTransform().Position2D().x * facing, 0.9f) << "from the muzzle, on the facing side";
    gun.StopAllAction();
  }
}

TEST_F(Launch, AVolleyLeavesFromTheFiveSpawnPointsInOrderAlongEachAxis) {
  game::Gun2D& gun = MakeGun(K::Shotgun, game::kLayerWeaponLeft, 1.0f);
  Tick();
  gun.Battle();
  RunTo(Now() + 1.05);
  ASSERT_EQ(shots.size(), 5u);
  const float turns[] = {0, 4, -4, 8, -8};
  for (int i = 0; i < 5; ++i) {
    const platform::Vec2 v = shots[static_cast<std::size_t>(i)].object->Get<platform::RigidBody>()->Velocity();
    // The probes have no gravity, so the velocity still has its launch angle; 57.29578 turns
    // radians into degrees. The list of shots is in order of creation, which is why index i must
    // match the turn of spawn point i.
    EXPECT_NEAR(std::atan2(v.y, v.x) * 57.29578f, turns[i], 0.01f) << "pellet " << i;
  }
}

TEST_F(Launch, AFlameJetRidesTheMovingGunAndIsGoneTwoSecondsAfterItsRun) {
  // With a time of 5 s the second jet would come about 6 s after Battle, beyond the end of the
  // test, so the name finds one jet only.
  game::Gun2D& gun = MakeGun(K::Flame, game::kLayerWeaponRight, 5.0f);
  gun.bulletObj_R = game::TemplateRef("Flame_Shot_R");
  gun.Owner().GetTransform().SetLocalScale({-1.0f, 1.0f, 1.0f});
  Tick();
  gun.Battle();
  RunTo(Now() + 1.05);
  platform::Object* jet = rt().FindByName("Flame_Shot_R");
  ASSERT_NE(jet, nullptr);
  const double made = Now();
  EXPECT_EQ(jet->Parent(), gun.bulletSpawnPoint.Get());
  const platform::Vec3 scale = jet->GetTransform().LocalScale();
  EXPECT_FLOAT_EQ(scale.x, 1.0f) << "a Right jet takes the muzzle's mirroring";
  // The jet's own scale stays 1 while its world determinant is negative, so the mirroring comes
  // from its parent alone; a jet that also flipped itself would turn back the wrong way.
  EXPECT_LT(jet->GetTransform().World2D().Determinant(), 0.0f);
  // The gun moves under physics; the jet stays on its muzzle.
  gun.rb->SetVelocity({0.0f, 3.0f});
  // 50 frames of 0.01 s at 3 units a second lift the gun about 1.5 units, enough to tell a jet
  // that rides from one left behind.
  Tick(50);
  platform::Ref<platform::Object> kept(jet);
  const platform::Vec2 muzzle = gun.bulletSpawnPoint->GetTransform().Position2D();
  EXPECT_GT(muzzle.y, 1.0f);
  EXPECT_NEAR(jet->GetTransform().Position2D().y, muzzle.y, 1e-3f);
  EXPECT_NEAR(jet->Get<platform::RigidBody>()->Position().y, muzzle.y, 0.1f) << "its body rides too";
  // The jet is already about 0.05 s old when its time is noted, so these two looks come at ages of
  // about 1.95 s and 2.1 s, on either side of its two seconds.
  RunTo(made + 1.9);
  EXPECT_TRUE(kept);
  RunTo(made + 2.05);
  EXPECT_FALSE(kept);
}

TEST_F(Launch, TheMuzzleEffectHidesAfterATenthAndTheInHandSpriteShowsAfterThreeTenths) {
  game::Gun2D& gun = MakeGun(K::Ninja, game::kLayerWeaponLeft, 5.0f);
  AddEffect(gun);
  AddNinja(gun);
  Tick();
  const double start = Now();
  gun.Battle();
  // The shot comes at 1 s, so the effect should hide at 1.1 s and the sprite return at 1.3 s; the
  // looks at 1.02, 1.12, 1.25 and 1.36 s fall around those moments.
  RunTo(start + 1.02);
  EXPECT_TRUE(gun.effect->ActiveSelf());
  EXPECT_FALSE(gun.ninja->Enabled());
  RunTo(start + 1.12);
  EXPECT_FALSE(gun.effect->ActiveSelf());
  EXPECT_FALSE(gun.ninja->Enabled());
  RunTo(start + 1.25);
  EXPECT_FALSE(gun.ninja->Enabled());
  RunTo(start + 1.36);
  EXPECT_TRUE(gun.ninja->Enabled());
}

TEST_F(Launch, AGunLyingOnTheItemLayerAndAGunLackingAReferenceLaunchNothing) {
  game::Gun2D& bow = MakeGun(K::Bow, game::kLayerItem, 1.0f);
  bow.isBow = true;
  game::Gun2D& broken = MakeGun(K::Piston, game::kLayerWeaponLeft, 0.5f);
  broken.bulletSpawnPoint = nullptr;
  EXPECT_STREQ(broken.MissingReference(), "bulletSpawnPoint");
  Tick();
  // Battle does start the bow's routine on this layer, so it is the shot itself that must come to
  // nothing; 3 s covers its turns at 1 s and 2.5 s.
  bow.Battle();
  broken.Battle();
  RunTo(Now() + 3.0);
  EXPECT_TRUE(shots.empty());
}

TEST_F(Launch, EveryGunTemplateBuildsOnBothSidesWithItsOwnShots) {
  for (const char* stem : game::GunTemplateStems()) {
    for (bool left : {true, false}) {
      const std::string name = std::string(stem) + (left ? "_L" : "_R");
      SCOPED_TRACE(name);
      platform::Object* gun = rt().Instantiate(name, {0, 5, 0});
      ASSERT_NE(gun, nullptr);
      auto* fire = gun->Get<game::Gun2D>();
      ASSERT_NE(fire, nullptr);
      EXPECT_EQ(fire->MissingReference(), nullptr);
      EXPECT_EQ(fire->RangGun->direction, 1);
      EXPECT_LE(fire->bulletSpeed, 75.0f) << "faster shots make the world substep";
      EXPECT_EQ(gun->Layer(), game::kLayerItem);
      // The Left shot is made from the Right gun too, so a gun of either side must carry a working
      // Left template.
      platform::Object* shot = fire->bulletObj_L.Instantiate({0, 9, 0});
      ASSERT_NE(shot, nullptr);
      EXPECT_EQ(shot->Layer(), game::kLayerBulletLeft);
      rt().Destroy(gun);
      rt().Destroy(shot);
    }
  }
}

}  // namespace
}  // namespace ranged_test
