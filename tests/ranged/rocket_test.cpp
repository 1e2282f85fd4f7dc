// The rocket's steering (BzkBullet) and nose alignment (ArrowBzk).
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "platform/physics/rigid_body.h"
#include "ranged/arrow_bzk.h"
#include "ranged/bzk_bullet.h"
#include "strike_fixture.h"

namespace ranged_test {
namespace {

using game::BzkBullet;
using platform::Vec2;

constexpr float kStep = 0.02f;  // one physics step a frame

TEST(RocketBands, TheAimOffsetByCounterHasExclusiveBounds) {
  struct Case {
    float counter;
    std::optional<Vec2> offset;
  };
  const Case cases[] = {
      {0.9f, std::nullopt},  {1.1f, Vec2{25, 3}},   {3.9f, Vec2{25, 3}}, {4.0f, std::nullopt},
      {4.1f, Vec2{20, 7}},   {15.9f, Vec2{10, 12}}, {16.0f, std::nullopt}, {40.0f, std::nullopt},
      {40.1f, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.counter);
    const std::optional<Vec2> got = BzkBullet::BandOffset(c.counter);
    // This must stop the case on a mismatch, since the lines below read the expected offset
    // whenever one was returned.
    ASSERT_EQ(got.has_value(), c.offset.has_value());
    if (got) {
      EXPECT_EQ(got->x, c.offset->x);
      EXPECT_EQ(got->y, c.offset->y);
    }
  }
}

class RocketTest : public StrikeTest {
 protected:
  // A rocket at `at` flying at `velocity` with steering on from its first step (set as the
  // editor would) and `target` (may be null).
  BzkBullet& Rocket(Vec2 at, Vec2 velocity, platform::Object* target) {
    platform::Object* obj = Box("Rocket", at, {1.0f, 0.3f});
    obj->Get<platform::RigidBody>()->SetVelocity(velocity);
    auto* steer = obj->Add<BzkBullet>();
    // Set by hand so that steering does not wait for the delayed StartAttack.
    steer->Attack = true;
    steer->target = target;
    return *steer;
  }
  void Frame() { rt().Frame(kStep); }
};

TEST_F(RocketTest, TheAimPointsFollowAMovingTargetBandByBandThenHomeOnIt) {
  platform::Object* target = rt().CreateObject("Target");
  target->GetTransform().SetPosition2D({30.0f, 2.0f});
  BzkBullet& rocket = Rocket({-5.0f, -5.0f}, {10.0f, 0.0f}, target);
  // The first frame starts it and runs its first steered step.
  float counter = 0.0f;
  for (int step = 1; step <= 60; ++step) {
    SCOPED_TRACE(step);
    const platform::Vec3 before = rocket.tar;
    // The target moves every step, so an aim that follows it can be told from one that is held. At
    // step 2 the counter is 1.6, the target is at (30.2, 2) and the offset is (25, 3), so the aim
    // is (55.2, 5).
    target->GetTransform().SetPosition2D({30.0f + 0.1f * static_cast<float>(step), 2.0f});
    const platform::Vec3 aim = target->GetTransform().Position();
    Frame();
    // A copy of the rocket's own counter, compared with its time at each step. It grows by 40 *
    // 0.02 = 0.8 and the test against 40 comes before the addition, so it can end a little above
    // 40, at most about 40.8.
    if (counter <= 40.0f) counter += 40.0f * kStep;
    const std::optional<Vec2> offset = BzkBullet::BandOffset(counter);
    // Once the rocket is homing, the bands no longer move its aim point, so it must hold even if
    // the counter would still give an offset.
    if (offset && !rocket.isActive) {
      EXPECT_NEAR(rocket.tar.x, aim.x + offset->x, 1e-3f);
      EXPECT_NEAR(rocket.tar.y, aim.y + offset->y, 1e-3f);
    } else if (step > 1) {
      EXPECT_EQ(rocket.tar, before) << "held";
    }
    if (step == 1) {
      // The counter (0.8) has not passed 1: the aim is still the origin, where it heads.
      EXPECT_EQ(rocket.tar, platform::Vec3(0.0f));
      // From (-5, -5) to the origin the difference is (5, 5), which has the unit direction
      // (0.7071, 0.7071).
      EXPECT_NEAR(rocket.direction.x, 0.7071f, 1e-3f);
      EXPECT_NEAR(rocket.direction.y, 0.7071f, 1e-3f);
    }
    EXPECT_NEAR(std::hypot(rocket.direction.x, rocket.direction.y), 1.0f, 1e-4f);
    EXPECT_NEAR(rocket.time, std::min(counter, 40.8f), 1e-3f);
  }
  ASSERT_TRUE(rocket.isActive);
  // Homing: straight at the target.
  Frame();
  // The target stands still during this last frame, and flying straight at it does not change the
  // bearing, so the line measured after the step can be compared with the velocity set during it.
  const platform::Vec3 d = target->GetTransform().Position() - rocket.GetTransform().Position();
  const Vec2 v = rocket.rb->Velocity();
  EXPECT_NEAR(std::atan2(v.y, v.x), std::atan2(d.y, d.x), 0.02f);
  EXPECT_NEAR(std::hypot(v.x, v.y), rocket.speed2, 1e-3f);
}

TEST_F(RocketTest, ARocketOnItsAimPointStops) {
  platform::Object* target = rt().CreateObject("Target");
  target->GetTransform().SetPosition2D({5.0f, 5.0f});
  BzkBullet& rocket = Rocket({5.0f, 5.0f}, {3.0f, 0.0f}, target);
  rocket.isActive = true;
  Frame();
  Frame();
  // The distance to the aim is zero here. Dividing by it would give NaN, which equals nothing and
  // would fail these exact comparisons.
  EXPECT_EQ(rocket.direction.x, 0.0f);
  EXPECT_EQ(rocket.direction.y, 0.0f);
  EXPECT_EQ(rocket.rb->Velocity().x, 0.0f);
  EXPECT_EQ(rocket.rb->Velocity().y, 0.0f);
}

TEST_F(RocketTest, ARocketWithoutATargetKeepsItsLaunchVelocity) {
  BzkBullet& rocket = Rocket({0.0f, 0.0f}, {6.0f, 2.0f}, nullptr);
  rocket.Attack = false;  // as the template leaves it: StartAttack 0.1 s later
  // 50 frames make 1 s, so most of the run has steering switched on with no target, and the launch
  // velocity must survive that part too.
  for (int i = 0; i < 50; ++i) Frame();
  EXPECT_TRUE(rocket.Attack);
  EXPECT_NEAR(rocket.rb->Velocity().x, 6.0f, 1e-4f);
  EXPECT_NEAR(rocket.rb->Velocity().y, 2.0f, 1e-4f);
}

TEST_F(RocketTest, TheNoseFollowsTheVelocityAndAStillRocketFacesZero) {
  platform::Object* obj = Box("Rocket", {0.0f, 0.0f}, {1.0f, 0.3f});
  obj->Add<game::ArrowBzk>();
  // Starts turned, so that the zero below has to be set by the alignment and is not just the angle
  // it began with.
  obj->GetTransform().SetEuler({0.0f, 0.0f, 45.0f});
  Frame();
  EXPECT_NEAR(obj->GetTransform().AngleZ(), 0.0f, 1e-3f);
  obj->Get<platform::RigidBody>()->SetVelocity({-3.0f, 3.0f});
  Frame();
  Frame();
  // The velocity (-3, 3) points up and to the left, at 135 degrees; an angle taken from the ratio
  // y / x alone would give -45.
  EXPECT_NEAR(obj->GetTransform().AngleZ(), 135.0f, 0.5f);
}

}  // namespace
}  // namespace ranged_test
