// Skeleton: a three-bone table (body, arm under it, tail) with a swing, a one-shot and an
// override animation: values at and between keys, the short way round, loop wrap, the last
// frame held, a higher track over a lower one, an unknown name, re-initialising; events once
// per pass, in long frames and across wraps, a handler that replaces the track, a destroyed
// owner; an object parented to a bone follows it, also mirrored.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/render/skeleton.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/runtime.h"
#include "support/runtime_fixture.h"

namespace {

using platform::Keyframe;
using platform::Skeleton;
using platform::SkeletonAnimation;
using platform::SkeletonData;
using platform::SkeletonEvent;
using platform::TrackEntry;
using platform::Vec3;

std::shared_ptr<platform::Sprite> Block(int width, int height) {
  auto texture = std::make_shared<platform::Texture>(width, height);
  return platform::Sprite::Whole(texture, 10.0f);
}

std::shared_ptr<const SkeletonData> TestSkeleton() {
  auto data = std::make_shared<SkeletonData>();
  data->name = "test";
  data->bones = {
      {"body", "", {0, 1}, 0, {1, 1}, "", Block(20, 10), {0.5f, 0.5f}, 10, 2},
      {"arm", "body", {1, 0}, 10, {1, 1}, "", Block(10, 4), {0, 0.5f}, 10, 3},
      {"tail", "body", {-1, 0}, 0, {1, 1}, "", nullptr, {0.5f, 0.5f}, 100, 1},
  };
  SkeletonAnimation swing{"swing", 1.0f, {}, {{0.25f, "step"}, {1.0f, "end"}}};
  swing.bones.push_back({"arm", {{0, 0}, {0.5f, 90}, {1, 30}}, {{0, 0}, {1, 2}}, {}, {}, {}});
  swing.bones.push_back({"tail", {{0, 350}, {1, 10}}, {}, {}, {{0, 1}, {1, 3}}, {}});
  SkeletonAnimation lift{"lift", 0.5f, {}, {}};
  lift.bones.push_back({"arm", {{0, -45}, {0.5f, -45}}, {}, {}, {}, {}});
  SkeletonAnimation quick{"quick", 0.1f, {}, {{0.05f, "tick"}}};
  SkeletonAnimation pair{"pair", 1.0f, {}, {{0.6f, "late"}, {0.2f, "early"}}};
  data->animations = {swing, lift, quick, pair};
  return data;
}

// Records every event it hears; may act on one.
class Listener : public platform::Component {
 public:
  void OnEvent(const TrackEntry& entry, const SkeletonEvent& event) {
    heard.push_back(event.name);
    entries.push_back(entry);
    if (event.name == replaceOn && skeleton) skeleton->SetAnimation(entry.track, "lift", true);
  }
  std::vector<std::string> heard;
  std::vector<TrackEntry> entries;
  std::string replaceOn;
  Skeleton* skeleton = nullptr;
};

class RenderSkeleton : public testing_support::RuntimeTest {
 protected:
  RenderSkeleton() {
    InstallEngine();
    root_ = rt().CreateObject("Creature");
    skeleton_ = root_->Add<Skeleton>();
    skeleton_->SetData(TestSkeleton());
    listener_ = root_->Add<Listener>();
    listener_->skeleton = skeleton_;
    skeleton_->AddEventHandler(listener_, &Listener::OnEvent);
  }
  float Angle(const char* bone) const { return skeleton_->Bone(bone)->GetTransform().LocalEuler().z; }
  Vec3 Local(const char* bone) const { return skeleton_->Bone(bone)->GetTransform().LocalPosition(); }
  // The angle's distance from `expected` on the circle.
  static float AngleGap(float angle, float expected) {
    float d = std::fmod(std::fabs(angle - expected), 360.0f);
    return std::min(d, 360.0f - d);
  }

  platform::Object* root_ = nullptr;
  Skeleton* skeleton_ = nullptr;
  Listener* listener_ = nullptr;
};

TEST_F(RenderSkeleton, BonesAreNestedChildObjectsInTheSetupPoseWithTheirSprites) {
  platform::Object* body = skeleton_->Bone("body");
  platform::Object* arm = skeleton_->Bone("arm");
  ASSERT_NE(body, nullptr);
  ASSERT_NE(arm, nullptr);
  EXPECT_EQ(body->Parent(), root_);
  EXPECT_EQ(arm->Parent(), body);
  EXPECT_EQ(skeleton_->Bone("tail")->Parent(), body);
  EXPECT_EQ(skeleton_->Bone("wing"), nullptr);
  EXPECT_NEAR(Angle("arm"), 10.0f, 1e-3f);
  EXPECT_NEAR(arm->GetTransform().Position().x, 1.0f, 1e-4f);
  EXPECT_NEAR(arm->GetTransform().Position().y, 1.0f, 1e-4f);
  ASSERT_NE(arm->Get<platform::SpriteRenderer>(), nullptr);
  EXPECT_EQ(arm->Get<platform::SpriteRenderer>()->sortingOrder, 3);
  EXPECT_EQ(skeleton_->Bone("tail")->Get<platform::SpriteRenderer>(), nullptr);  // no picture
}

TEST_F(RenderSkeleton, TheTableOfPosesAtAndBetweenKeys) {
  ASSERT_TRUE(skeleton_->SetAnimation(0, "swing", true));
  struct Row {
    float advance;
    float arm;      // setup 10 + keyed
    float armX;     // setup 1 + keyed offset
    float tail;     // 350 to 10 the short way
    float tailSx;   // scale factor
  };
  const Row rows[] = {
      {0.0f, 10, 1.0f, 350, 1.0f},  {0.25f, 55, 1.5f, 355, 1.5f}, {0.25f, 100, 2.0f, 0, 2.0f},
      {0.25f, 70, 2.5f, 5, 2.5f},   {0.2f, 46, 2.9f, 9, 2.9f},
      {0.1f, 19, 1.1f, 351, 1.1f},  // the wrap: 1.05 is 0.05 into the next pass
  };
  float at = 0.0f;
  for (const Row& row : rows) {
    skeleton_->Advance(row.advance);
    at += row.advance;
    SCOPED_TRACE(at);
    EXPECT_LT(AngleGap(Angle("arm"), row.arm), 0.01f);
    EXPECT_NEAR(Local("arm").x, row.armX, 1e-3f);
    EXPECT_LT(AngleGap(Angle("tail"), row.tail), 0.01f);
    EXPECT_NEAR(skeleton_->Bone("tail")->GetTransform().LocalScale().x, row.tailSx, 1e-3f);
    EXPECT_NEAR(skeleton_->Bone("tail")->GetTransform().LocalScale().y, 1.0f, 1e-3f);  // not keyed
  }
}

TEST_F(RenderSkeleton, AOneShotHoldsItsLastFrameAndFiresItsEndOnce) {
  skeleton_->SetAnimation(0, "swing", false);
  skeleton_->Advance(0.9f);
  skeleton_->Advance(0.3f);
  EXPECT_LT(AngleGap(Angle("arm"), 40.0f), 0.01f);
  skeleton_->Advance(2.0f);
  EXPECT_LT(AngleGap(Angle("arm"), 40.0f), 0.01f);
  EXPECT_EQ(listener_->heard, (std::vector<std::string>{"step", "end"}));
  TrackEntry entry;
  ASSERT_TRUE(skeleton_->Current(0, entry));
  EXPECT_FLOAT_EQ(entry.time, 1.0f);
}

TEST_F(RenderSkeleton, AHigherTrackOverridesTheBonesItKeysOnly) {
  skeleton_->SetAnimation(1, "lift", true);
  skeleton_->SetAnimation(0, "swing", true);
  skeleton_->Advance(0.5f);
  EXPECT_LT(AngleGap(Angle("arm"), -35.0f), 0.01f);  // lift's -45 over swing's 90
  EXPECT_NEAR(Local("arm").x, 2.0f, 1e-3f);           // swing still moves what lift leaves
  EXPECT_LT(AngleGap(Angle("tail"), 0.0f), 0.01f);
}

TEST_F(RenderSkeleton, AnUnknownNameLeavesTheTrackAsItWas) {
  skeleton_->SetAnimation(1, "swing", true);
  skeleton_->Advance(0.25f);
  EXPECT_FALSE(skeleton_->SetAnimation(1, "fly", true));
  EXPECT_FALSE(skeleton_->SetAnimation(1, "fly", true));  // logged once, refused again
  TrackEntry entry;
  ASSERT_TRUE(skeleton_->Current(1, entry));
  EXPECT_EQ(entry.animation, "swing");
  EXPECT_FLOAT_EQ(entry.time, 0.25f);
}

TEST_F(RenderSkeleton, SettingTheSameNameStartsItOverAndClearingKeepsThePose) {
  skeleton_->SetAnimation(1, "swing", true);
  skeleton_->Advance(0.5f);
  skeleton_->SetAnimation(1, "swing", true);
  TrackEntry entry;
  ASSERT_TRUE(skeleton_->Current(1, entry));
  EXPECT_FLOAT_EQ(entry.time, 0.0f);
  skeleton_->Advance(0.5f);
  skeleton_->ClearTracks();
  EXPECT_FALSE(skeleton_->Current(1, entry));
  skeleton_->Advance(0.5f);
  EXPECT_LT(AngleGap(Angle("arm"), 100.0f), 0.01f);  // the bones keep their pose
}

TEST_F(RenderSkeleton, InitialiseGivesTheSetupPoseWithNoTracksAndKeepsTheHandlers) {
  skeleton_->SetAnimation(1, "swing", true);
  skeleton_->Advance(0.5f);
  skeleton_->Initialize();
  TrackEntry entry;
  EXPECT_FALSE(skeleton_->Current(1, entry));
  EXPECT_NEAR(Angle("arm"), 10.0f, 1e-3f);
  EXPECT_NEAR(Local("arm").x, 1.0f, 1e-4f);
  EXPECT_NEAR(Angle("tail"), 0.0f, 1e-3f);
  listener_->heard.clear();
  skeleton_->SetAnimation(1, "swing", true);
  skeleton_->Advance(0.3f);
  EXPECT_EQ(listener_->heard, (std::vector<std::string>{"step"}));
  // SetToSetupPose moves the bones only.
  skeleton_->SetToSetupPose();
  EXPECT_NEAR(Angle("arm"), 10.0f, 1e-3f);
  EXPECT_TRUE(skeleton_->Current(1, entry));
}

TEST_F(RenderSkeleton, EventsFireOncePerPassInTimeOrderAlsoInLongFramesAndAcrossWraps) {
  struct Row {
    const char* animation;
    std::vector<float> advances;
    std::vector<std::string> heard;
  };
  const Row rows[] = {
      {"swing", {0.1f, 0.1f, 0.1f, 0.1f}, {"step"}},                   // once, in the frame that passes it
      {"swing", {0.9f, 0.4f}, {"step", "end", "step"}},                // end of the pass, then the next pass
      {"swing", {2.3f}, {"step", "end", "step", "end", "step"}},       // one long frame, two wraps
      {"pair", {0.7f}, {"early", "late"}},                             // time order, not table order
      {"quick", {0.37f}, {"tick", "tick", "tick", "tick"}},            // a short loop wraps several times
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.animation);
    listener_->heard.clear();
    skeleton_->SetAnimation(2, row.animation, true);
    for (float step : row.advances) skeleton_->Advance(step);
    EXPECT_EQ(listener_->heard, row.heard);
  }
  ASSERT_FALSE(listener_->entries.empty());
  EXPECT_EQ(listener_->entries.back().track, 2);
  EXPECT_EQ(listener_->entries.back().animation, "quick");
  EXPECT_TRUE(listener_->entries.back().loop);
}

TEST_F(RenderSkeleton, AHandlerReplacingTheTrackStopsTheOldEntrysLaterEventsThatFrame) {
  listener_->replaceOn = "step";
  skeleton_->SetAnimation(1, "swing", true);
  skeleton_->Advance(2.5f);  // would pass step, end, step, end, step
  EXPECT_EQ(listener_->heard, (std::vector<std::string>{"step"}));
  TrackEntry entry;
  ASSERT_TRUE(skeleton_->Current(1, entry));
  EXPECT_EQ(entry.animation, "lift");
  EXPECT_FLOAT_EQ(entry.time, 0.0f);
}

TEST_F(RenderSkeleton, ADestroyedOwnersHandlerIsSkippedAndAnotherStillHears) {
  platform::Object* other = rt().CreateObject("Other");
  auto* second = other->Add<Listener>();
  skeleton_->AddEventHandler(second, &Listener::OnEvent);
  rt().Destroy(listener_);
  Step();
  skeleton_->SetAnimation(1, "swing", true);
  skeleton_->Advance(0.3f);
  EXPECT_EQ(second->heard, (std::vector<std::string>{"step"}));
}

TEST_F(RenderSkeleton, TheFrameStepUsesScaledTimeAndADisabledSkeletonStandsStill) {
  skeleton_->SetAnimation(1, "swing", true);
  Step(18);  // past the step at a quarter second
  EXPECT_EQ(listener_->heard, (std::vector<std::string>{"step"}));
  skeleton_->SetEnabled(false);
  Step(60);
  EXPECT_EQ(listener_->heard.size(), 1u);
  skeleton_->SetEnabled(true);
  root_->SetActive(false);
  Step(60);
  EXPECT_EQ(listener_->heard.size(), 1u);
}

TEST_F(RenderSkeleton, AnObjectParentedToABoneFollowsItMirroredByScaleAndByATurnAboutY) {
  platform::Object* arrow = rt().CreateObject("Arrow");
  arrow->GetTransform().SetPosition({3, 1, 0});  // 2 along the arm from its joint at (1, 1)
  arrow->SetParent(skeleton_->Bone("arm"));
  skeleton_->SetAnimation(1, "lift", true);
  skeleton_->Advance(0.1f);  // the arm at 10 - 45 = -35 degrees
  // The arrow was 2 along the arm at its setup angle of 10 degrees; the arm has turned by
  // -45 from there.
  const platform::Vec2 plain = arrow->GetTransform().Position2D();
  EXPECT_NEAR(plain.x, 1.0f + 2.0f * std::cos(-45.0f * 3.14159265f / 180.0f), 1e-3f);
  EXPECT_NEAR(plain.y, 1.0f + 2.0f * std::sin(-45.0f * 3.14159265f / 180.0f), 1e-3f);

  struct Mirror {
    const char* how;
    Vec3 scale;
    Vec3 euler;
  };
  const Mirror mirrors[] = {{"scale (-10, 10, 10)", {-10, 10, 10}, {0, 0, 0}}, {"a turn about y", {1, 1, 1}, {0, 180, 0}}};
  for (const Mirror& m : mirrors) {
    SCOPED_TRACE(m.how);
    root_->GetTransform().SetLocalScale(m.scale);
    root_->GetTransform().SetLocalEuler(m.euler);
    const float size = m.scale.y;
    const platform::Vec2 seen = arrow->GetTransform().Position2D();
    EXPECT_NEAR(seen.x, -plain.x * size, 1e-2f);
    EXPECT_NEAR(seen.y, plain.y * size, 1e-2f);
    // The bone itself mirrors the same way.
    const platform::Vec2 joint = skeleton_->Bone("arm")->GetTransform().Position2D();
    EXPECT_NEAR(joint.x, -1.0f * size, 1e-3f);
    EXPECT_NEAR(joint.y, 1.0f * size, 1e-3f);
  }
}

}  // namespace
