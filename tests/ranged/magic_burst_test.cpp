// The staff's burst: it hurts each body part it covers once, only in its first moments, and
// goes after its life.
#include <gtest/gtest.h>

#include "platform/physics/circle_collider.h"
#include "ranged/magic_burst.h"
#include "strike_fixture.h"

namespace ranged_test {
namespace {

class MagicBurstTest : public StrikeTest {
 protected:
  game::MagicBurst& Burst(platform::Vec2 at) {
    platform::Object* obj = rt().CreateObject("Burst");
    obj->GetTransform().SetPosition2D(at);
    obj->Add<platform::RigidBody>(platform::BodyType::Kinematic);
    obj->Add<platform::CircleCollider>(1.2f)->SetTrigger(true);
    auto* burst = obj->Add<game::MagicBurst>();
    burst->damage_Min = 90;
    burst->damage_Max = 91;
    burst->hurtSeconds = 0.15f;
    burst->lifeSeconds = 0.6f;
    return *burst;
  }
};

TEST_F(MagicBurstTest, ItHurtsEachCoveredPartOnceOnlyAtFirstAndThenGoes) {
  platform::Object* covered = Part({0.5f, 0.0f});
  platform::Object* second = Part({-0.5f, 0.0f});
  platform::Object* late = Part({6.0f, 0.0f});
  const platform::Ref<game::MagicBurst> burst(&Burst({0.0f, 0.0f}));
  StepSeconds(0.3f);
  ASSERT_EQ(covered->Get<FakePart>()->hits.size(), 1u);
  EXPECT_EQ(covered->Get<FakePart>()->hits[0].damage, 90);
  EXPECT_EQ(covered->Get<FakePart>()->hits[0].force, 0);
  EXPECT_EQ(second->Get<FakePart>()->hits.size(), 1u);
  // A part that comes into it once its moment has passed is not hurt.
  late->GetTransform().SetPosition2D({0.0f, 0.5f});
  StepSeconds(0.1f);
  EXPECT_TRUE(late->Get<FakePart>()->hits.empty());
  StepSeconds(0.3f);
  EXPECT_FALSE(burst) << "gone after its life";
  EXPECT_EQ(covered->Get<FakePart>()->hits.size(), 1u);
}

}  // namespace
}  // namespace ranged_test
