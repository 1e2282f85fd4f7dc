// ClipPlayer: a small clip table drives a child's rotation, swaps a sprite and fires events.
#include <gtest/gtest.h>

#include "platform/render/clip_player.h"
#include "platform/render/render_service.h"
#include "platform/render/sprite_renderer.h"
#include "support/runtime_fixture.h"

using platform::Clip;
using platform::ClipPlayer;

namespace {

// Counts clip events by handler.
class Counter : public platform::Component {
 public:
  void Hit() { ++hits; }
  void Done() { ++done; }
  int hits = 0;
  int done = 0;
};

// Builds a one-second clip that turns the hand from 0 to 90 degrees at the middle and back to 30
// at the end. Values between keys are linear: 45 at 0.25 s and 60 at 0.75 s. The looping form has
// its own name, so one player can hold both.
std::shared_ptr<Clip> Swing(bool loop) {
  auto clip = std::make_shared<Clip>();
  clip->name = loop ? "swing-loop" : "swing";
  clip->length = 1.0f;
  clip->loop = loop;
  // The path starts below the player's object: the player is on "Fighter", whose child "Arm" holds
  // "Hand".
  clip->properties.push_back({"Arm/Hand", "rotation.z", {{0.0f, 0.0f}, {0.5f, 90.0f}, {1.0f, 30.0f}}});
  clip->events = {{0.25f, "ClipTest.Hit"}, {1.0f, "ClipTest.Done"}};
  return clip;
}

class RenderClip : public testing_support::RuntimeTest {
 protected:
  RenderClip() {
    // The clip's events carry only these names, so the handlers must be registered before a clip
    // plays. The Counter sits on the same object as the player.
    platform::ClipHandlers::Register<Counter>("ClipTest.Hit", &Counter::Hit);
    platform::ClipHandlers::Register<Counter>("ClipTest.Done", &Counter::Done);
    platform::Object* root = rt().CreateObject("Fighter");
    platform::Object* arm = rt().CreateObject("Arm", root);
    hand_ = rt().CreateObject("Hand", arm);
    player_ = root->Add<ClipPlayer>();
    counter_ = root->Add<Counter>();
    player_->AddClip(Swing(false));
    player_->AddClip(Swing(true));
  }
  float HandAngle() const { return hand_->GetTransform().LocalEuler().z; }

  platform::Object* hand_ = nullptr;
  ClipPlayer* player_ = nullptr;
  Counter* counter_ = nullptr;
};

TEST_F(RenderClip, PropertyReachesEachKeyframeAtItsTime) {
  player_->Play("swing");
  const struct {
    float advance;
    float angle;
  } steps[] = {{0.25f, 45.0f}, {0.25f, 90.0f}, {0.25f, 60.0f}, {0.25f, 30.0f}, {0.5f, 30.0f}};
  for (const auto& s : steps) {
    player_->Advance(s.advance);
    EXPECT_NEAR(HandAngle(), s.angle, 1e-3f) << "at " << player_->ClipTime("swing");
  }
  EXPECT_FALSE(player_->IsPlaying("swing")) << "a clip that does not loop stops at its end";
}

TEST_F(RenderClip, SpeedZeroHoldsAndPlayThenSpeedZeroShowsTheFirstFrame) {
  // An angle that the clip does not contain, so reading 0 afterwards proves that the first frame
  // was written although the clip's time never moved.
  hand_->GetTransform().SetLocalEuler({0, 0, 200});
  player_->Play("swing");
  player_->SetSpeed("swing", 0.0f);
  Step(30);
  EXPECT_NEAR(HandAngle(), 0.0f, 1e-3f) << "first frame applied";
  EXPECT_EQ(player_->ClipTime("swing"), 0.0f);
  EXPECT_EQ(counter_->hits, 0);
  player_->SetSpeed("swing", 2.0f);
  player_->Advance(0.25f);  // 0.5 s of clip
  EXPECT_NEAR(HandAngle(), 90.0f, 1e-3f);
}

TEST_F(RenderClip, EventsFireOncePerPassAndLoopWraps) {
  player_->Play("swing-loop");
  for (int i = 0; i < 10; ++i) player_->Advance(0.1f);  // exactly one pass
  EXPECT_EQ(counter_->hits, 1);
  EXPECT_EQ(counter_->done, 1);
  EXPECT_TRUE(player_->IsPlaying("swing-loop"));
  for (int i = 0; i < 25; ++i) player_->Advance(0.1f);  // 2.5 passes more: the hit at 0.25 of the half pass too
  // In all 35 steps make 3.5 s of clip: hits at 0.25, 1.25, 2.25 and 3.25, ends at 1, 2 and 3, and
  // half a pass left over.
  EXPECT_EQ(counter_->hits, 4);
  EXPECT_EQ(counter_->done, 3);
  EXPECT_NEAR(player_->ClipTime("swing-loop"), 0.5f, 1e-3f);
  // The tolerance is wider than for the time because the angle changes by 180 degrees per second
  // before the peak and 120 after it, which magnifies the rounding of many small steps.
  EXPECT_NEAR(HandAngle(), 90.0f, 1e-2f);
}

TEST_F(RenderClip, PlayStopsOtherClipsAndRewindRestarts) {
  player_->Play("swing-loop");
  player_->Advance(0.5f);
  player_->Play("swing");
  EXPECT_FALSE(player_->IsPlaying("swing-loop"));
  EXPECT_TRUE(player_->IsPlaying("swing"));
  player_->Advance(0.5f);
  // Rewind sets the time back to 0; the angle is checked only after the next Play, which applies
  // the first frame over the 90 degrees reached before.
  player_->Rewind();
  EXPECT_EQ(player_->ClipTime("swing"), 0.0f);
  player_->Play("swing");
  EXPECT_NEAR(HandAngle(), 0.0f, 1e-3f);
}

TEST_F(RenderClip, UnknownNameDoesNothing) {
  hand_->GetTransform().SetLocalEuler({0, 0, 12});
  player_->Play("no-such-clip");
  // The second call shows that a repeated unknown name is as harmless as the first; the angle of
  // 12 set by hand must survive both calls and the frames after them.
  player_->Play("no-such-clip");
  EXPECT_FALSE(player_->IsPlaying());
  Step(5);
  EXPECT_NEAR(HandAngle(), 12.0f, 1e-3f);
}

TEST_F(RenderClip, DisabledPlayerStandsStill) {
  player_->Play("swing");
  player_->SetEnabled(false);
  Step(30);
  EXPECT_EQ(player_->ClipTime("swing"), 0.0f);
  player_->SetEnabled(true);
  // Fifteen frames are a quarter second. The 30 frames spent disabled are not made up, or the time
  // would be 0.75.
  Step(15);
  EXPECT_NEAR(player_->ClipTime("swing"), 0.25f, 1e-3f);
}

TEST_F(RenderClip, SpriteTrackSwapsTheSprite) {
  auto first = platform::Sprite::Whole(std::make_shared<platform::Texture>(2, 2));
  auto second = platform::Sprite::Whole(std::make_shared<platform::Texture>(4, 4));
  auto* renderer = hand_->Add<platform::SpriteRenderer>(first);
  auto blink = std::make_shared<Clip>();
  blink->name = "blink";
  blink->length = 0.5f;
  blink->sprites.push_back({"Arm/Hand", {{0.0f, first}, {0.2f, second}}});
  player_->AddClip(blink);
  player_->Play("blink");
  EXPECT_EQ(renderer->sprite, first);
  // Sprites switch at their key and are not blended: 0.25 s is past the key at 0.2, so the second
  // one shows. The checks compare pointers, not pictures.
  player_->Advance(0.25f);
  EXPECT_EQ(renderer->sprite, second);
}

}  // namespace
