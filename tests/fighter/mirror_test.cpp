// Facing left is facing right seen in a mirror: a Right fighter stands as the mirror image of a
// Left one, the walk to the left is the walk to the right mirrored, and both walks cover the
// same ground. Any difference here gives one side an edge in every mirrored battle.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "battle_scene.h"
#include "platform/render/clip_player.h"

namespace fighter_test {
namespace {

using game::BodyPart;
using game::CharacterController;
using game::FighterKind;

class FacingMirror : public BattleTest, public ::testing::WithParamInterface<FighterKind> {};

std::string KindName(const ::testing::TestParamInfo<FighterKind>& info) {
  const std::string name = game::FighterTemplateName(info.param, true);
  return name.substr(0, name.find('_'));
}

TEST_P(FacingMirror, ARightFighterStandsAsTheMirrorImageOfALeftOne) {
  CharacterController& left = Place(GetParam(), true, {-10, 0.02f});
  CharacterController& right = Place(GetParam(), false, {10, 0.02f});
  StepSeconds(1.0f);
  const platform::Vec2 leftCentre = left.Body2->Position();
  const platform::Vec2 rightCentre = right.Body2->Position();
  for (int p = 0; p < game::kBodyPartCount; ++p) {
    const auto part = static_cast<BodyPart>(p);
    const platform::Vec2 l = left.PartBody(part)->Position() - leftCentre;
    const platform::Vec2 r = right.PartBody(part)->Position() - rightCentre;
    EXPECT_NEAR(r.x, -l.x, 0.02f) << "part " << p << ": the same distance ahead or behind";
    EXPECT_NEAR(r.y, l.y, 0.02f) << "part " << p;
    EXPECT_NEAR(right.PartBody(part)->Rotation(), -left.PartBody(part)->Rotation(), 0.5f) << "part " << p;
  }
}

TEST_P(FacingMirror, WalkingLeftAndWalkingRightCoverTheSameGround) {
  // Far apart, each walks at the other for a few seconds without meeting.
  const platform::Ref<CharacterController> left(&PlaceUnit(GetParam(), true, -40.0f));
  const platform::Ref<CharacterController> right(&PlaceUnit(GetParam(), false, 40.0f));
  manager->Btn_Battle();
  StepSeconds(1.0f);
  ASSERT_TRUE(left->IsWalking() && right->IsWalking());
  const float leftFrom = left->Body3->Position().x;
  const float rightFrom = right->Body3->Position().x;
  StepSeconds(5.0f);
  const float leftWay = left->Body3->Position().x - leftFrom;
  const float rightWay = rightFrom - right->Body3->Position().x;
  EXPECT_GT(leftWay, 8.0f);
  // The walk to the left plays its stride a touch faster (by the game's rule); the ground it
  // covers stays within 3 % of the walk to the right.
  EXPECT_NEAR(rightWay, leftWay, 0.03f * leftWay);
}

INSTANTIATE_TEST_SUITE_P(Kinds, FacingMirror, ::testing::ValuesIn(kKinds), KindName);

class WalkStride : public FighterTest {};

TEST_F(WalkStride, TheWalkLeftStrideIsTheWalkRightStrideMirrored) {
  MakeFloor();
  CharacterController& fighter = Place(FighterKind::Ragdoll, true, {0, 0.02f});
  const BodyPart legs[] = {BodyPart::UpLegLeft, BodyPart::UpLegRight, BodyPart::LowerLegLeft, BodyPart::LowerLegRight};
  for (float at : {0.05f, 0.1f, 0.17f, 0.25f, 0.3f, 0.38f}) {
    float toRight[4], toLeft[4];
    for (bool walkLeft : {false, true}) {
      fighter.anim->Rewind();
      fighter.anim->SetSpeed(game::WalkClipFor(walkLeft), 1.0f);
      fighter.anim->Play(game::WalkClipFor(walkLeft));
      fighter.anim->Advance(at);
      for (int n = 0; n < 4; ++n) (walkLeft ? toLeft : toRight)[n] = Part(fighter, legs[n]).targetRotation;
    }
    for (int n = 0; n < 4; ++n) {
      EXPECT_FLOAT_EQ(toLeft[n], -toRight[n]) << "leg part " << n << " at " << at << " s";
    }
    EXPECT_NE(toRight[0], 0.0f) << "the thigh swings at " << at << " s";
  }
}

}  // namespace
}  // namespace fighter_test
