// The ballista bolt: its arc between a launch point and a target read anew each frame, its
// end on the target, what it does when either end is gone, and what it sticks to.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "platform/physics/box_collider.h"
#include "ranged/arrow_ballisa.h"
#include "strike_fixture.h"

namespace ranged_test {
namespace {

using game::ArrowBallisa;
using platform::Vec2;

class BoltTest : public StrikeTest {
 protected:
  // Launch point and target as bare objects; the bolt starts at the launch point.
  ArrowBallisa& Bolt(Vec2 from, Vec2 to) {
    launch = rt().CreateObject("LaunchPoint");
    launch->GetTransform().SetPosition2D(from);
    target = rt().CreateObject("Target");
    target->GetTransform().SetPosition2D(to);
    platform::Object* obj = Box("Bolt", from, {1.5f, 0.3f}, true, platform::BodyType::Kinematic);
    auto* bolt = obj->Add<ArrowBallisa>();
    bolt->player = launch;
    bolt->target = target;
    bolt->speed = 10.0f;
    return *bolt;
  }
  platform::Vec3 At(const ArrowBallisa& bolt) const { return bolt.GetTransform().Position(); }

  platform::Object* launch = nullptr;
  platform::Object* target = nullptr;
};

TEST_F(BoltTest, WithBothEndsAtRestItFliesOneParabolaPeakingAtLaunchHeightMidway) {
  ArrowBallisa& bolt = Bolt({0.0f, 1.0f}, {20.0f, 3.0f});
  Step();
  const float h = bolt.launchHeight;
  EXPECT_GE(h, 2.0f);
  EXPECT_LT(h, 25.0f);
  EXPECT_EQ(h, std::floor(h)) << "a whole number";
  float peakGap = 1e9f;
  for (int frame = 0; frame < 200 && At(bolt).x < 19.99f; ++frame) {
    Step();
    const platform::Vec3 p = At(bolt);
    const float line = 1.0f + (3.0f - 1.0f) * p.x / 20.0f;
    const float arc = h * p.x * (p.x - 20.0f) / (20.0f * (20.0f * -0.25f));
    EXPECT_NEAR(p.y, line + arc, 1e-3f) << "x " << p.x;
    if (std::fabs(p.x - 10.0f) < peakGap) peakGap = std::fabs(p.x - 10.0f);
    if (std::fabs(p.x - 10.0f) < 1e-3f) {
      EXPECT_NEAR(p.y, 2.0f + h, 1e-3f);
    }
  }
  EXPECT_LT(peakGap, 0.2f);
  // It ends on the target and follows it.
  Step();
  EXPECT_NEAR(At(bolt).x, 20.0f, 1e-4f);
  EXPECT_NEAR(At(bolt).y, 3.0f, 1e-4f);
  target->GetTransform().SetPosition2D({20.05f, 4.0f});
  Step();
  EXPECT_NEAR(At(bolt).x, 20.05f, 1e-4f);
  EXPECT_NEAR(At(bolt).y, 4.0f, 1e-4f);
}

TEST_F(BoltTest, TargetGoneDestroysItThatFrameLaunchPointGoneLeavesItWhereItIs) {
  ArrowBallisa& bolt = Bolt({0.0f, 0.0f}, {20.0f, 0.0f});
  StepSeconds(0.3f);
  rt().Destroy(launch);
  Step();
  const platform::Vec3 stayed = At(bolt);
  StepSeconds(0.5f);
  EXPECT_EQ(At(bolt), stayed);
  const platform::Ref<ArrowBallisa> alive(&bolt);
  rt().Destroy(target);
  Step();  // the target goes at the end of this frame
  ASSERT_TRUE(alive);
  Step();  // the bolt sees it gone and goes at the end of this one
  EXPECT_FALSE(alive);
}

TEST_F(BoltTest, LaunchPointAndTargetAtOneXCloseInLevelAtTheTargetsHeight) {
  ArrowBallisa& bolt = Bolt({5.0f, 0.0f}, {5.0f, 10.0f});
  bolt.GetTransform().SetPosition2D({0.0f, 0.0f});
  for (int i = 0; i < 40; ++i) {
    Step();
    ASSERT_FALSE(std::isnan(At(bolt).y));
    EXPECT_NEAR(At(bolt).y, 10.0f, 1e-4f);
  }
  EXPECT_NEAR(At(bolt).x, 5.0f, 1e-4f);
}

TEST_F(BoltTest, WhatItSticksTo) {
  enum class Parent { Struck, Bone, None };
  struct Case {
    const char* name;
    std::function<void(platform::Object&)> dress;
    Parent parent;
  };
  const Case cases[] = {
      {"mount", [](platform::Object& o) {
         platform::Object* bone = o.GetRuntime().CreateObject("bone2", &o);
         o.Add<FakeMount>()->bone = bone;
       }, Parent::Bone},
      {"body part", [](platform::Object& o) { o.Add<FakePart>(); }, Parent::Struck},
      {"machine", [](platform::Object& o) { o.Add<FakeMachine>(); }, Parent::Struck},
      {"hit-box", [](platform::Object& o) { o.Add<FakeHitBox>(); }, Parent::Struck},
      {"mount and body part: the last re-parenting stands", [](platform::Object& o) {
         platform::Object* bone = o.GetRuntime().CreateObject("bone2", &o);
         o.Add<FakeMount>()->bone = bone;
         o.Add<FakePart>();
       }, Parent::Struck},
      {"mount without a bone: in place", [](platform::Object& o) { o.Add<FakeMount>(); }, Parent::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ArrowBallisa& bolt = Bolt({0.0f, 0.0f}, {30.0f, 0.0f});
    bolt.launchHeight = 0.0f;
    platform::Object* struck = Box("Struck", {6.0f, 0.0f}, {1.0f, 20.0f});
    c.dress(*struck);
    // Start, then fly level (the start draws a height; flatten it for a straight run).
    Step();
    bolt.launchHeight = 0.0f;
    StepSeconds(1.0f);
    ASSERT_TRUE(bolt.isRun);
    EXPECT_TRUE(bolt.Owner().Get<platform::BoxCollider>()->IsTrigger());
    const platform::Object* parent = bolt.Owner().Parent();
    switch (c.parent) {
      case Parent::Struck: EXPECT_EQ(parent, struck); break;
      case Parent::Bone: EXPECT_EQ(parent, struck->Get<FakeMount>()->bone.Get()); break;
      case Parent::None: EXPECT_EQ(parent, nullptr); break;
    }
    // Stuck, it flies no more and rides what it struck.
    const platform::Vec3 before = At(bolt);
    struck->GetTransform().SetPosition2D({6.0f, 8.0f});
    Step(2);
    if (c.parent == Parent::None) {
      EXPECT_EQ(At(bolt), before);
    } else {
      EXPECT_NEAR(At(bolt).y, before.y + 8.0f, 1e-3f);
    }
    rt().Destroy(&bolt.Owner());
    rt().Destroy(struck);
    rt().Destroy(launch);
    rt().Destroy(target);
    Step();
  }
}

}  // namespace
}  // namespace ranged_test
