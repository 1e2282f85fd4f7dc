// The magic staff's orb: an effect at a struck body part (the orb itself deals no damage),
// nothing on the ground, and the orb gone at its first contact.
#include <gtest/gtest.h>

#include <vector>

#include "platform/physics/circle_collider.h"
#include "ranged/bullet_magic.h"
#include "strike_fixture.h"

namespace ranged_test {
namespace {

constexpr const char* kTestEffect = "HarmlessTestEffect";

class MagicShotTest : public StrikeTest {
 protected:
  MagicShotTest() {
    rt().RegisterTemplate(kTestEffect, [this](platform::Runtime& r, const platform::Spawn&) {
      platform::Object* made = r.CreateObject(kTestEffect);
      // References are kept, not counts alone, so a test can see both how many effects were made
      // and whether one still exists.
      effects.emplace_back(made);
      return made;
    });
  }
  // Returns a reference because the orb is destroyed at its contact, after which a plain pointer
  // could not be tested.
  platform::Ref<platform::Object> Orb(platform::Vec2 at, platform::Vec2 velocity) {
    platform::Object* obj = rt().CreateObject("Orb");
    obj->GetTransform().SetPosition2D(at);
    auto* body = obj->Add<platform::RigidBody>();
    body->SetGravityScale(0.0f);
    body->SetVelocity(velocity);
    obj->Add<platform::CircleCollider>(0.3f);
    obj->Add<game::BulletMagic>()->Effect = game::TemplateRef(kTestEffect);
    return platform::Ref<platform::Object>(obj);
  }
  std::vector<platform::Ref<platform::Object>> effects;
};

TEST_F(MagicShotTest, AStruckHandGetsOneEffectAtItsPositionAndNoDamage) {
  platform::Object* hand = Part({3.0f, 0.0f});
  // A kinematic body is not pushed by the orb, so the hand is still at x = 3 when the effect's
  // position is compared to within 0.0001.
  hand->Get<platform::RigidBody>()->SetType(platform::BodyType::Kinematic);
  const platform::Ref<platform::Object> orb = Orb({0.0f, 0.0f}, {10.0f, 0.0f});
  // At 10 units a second the orb could cover 6 units in this time, twice the distance to the hand.
  StepSeconds(0.6f);
  EXPECT_FALSE(orb) << "gone at its contact";
  ASSERT_EQ(effects.size(), 1u);
  ASSERT_TRUE(effects[0]);
  EXPECT_NEAR(effects[0]->GetTransform().Position().x, 3.0f, 1e-4f);
  EXPECT_NEAR(effects[0]->GetTransform().Position().y, 0.0f, 1e-4f);
  EXPECT_TRUE(hand->Get<FakePart>()->hits.empty()) << "the orb deals no damage itself";
}

TEST_F(MagicShotTest, TheGroundGetsNothing) {
  Wall({3.0f, 0.0f});
  const platform::Ref<platform::Object> orb = Orb({0.0f, 0.0f}, {10.0f, 0.0f});
  StepSeconds(0.6f);
  // The orb being gone shows that it did reach the wall, so the empty list below is not just the
  // result of a miss.
  EXPECT_FALSE(orb);
  EXPECT_TRUE(effects.empty());
}

TEST_F(MagicShotTest, TwoOrbsOnOnePartLeaveTwoEffects) {
  platform::Object* hand = Part({3.0f, 0.0f});
  hand->Get<platform::RigidBody>()->SetType(platform::BodyType::Kinematic);
  // The centres are 1 unit apart and each radius is 0.3, which leaves a gap of 0.4: the orbs
  // strike the part and not each other. The part must give an effect for each orb, not one for the
  // part.
  Orb({0.0f, 0.5f}, {10.0f, 0.0f});
  Orb({0.0f, -0.5f}, {10.0f, 0.0f});
  StepSeconds(0.6f);
  EXPECT_EQ(effects.size(), 2u);
}

}  // namespace
}  // namespace ranged_test
