// Body-part damage: the 32 thresholds, a Ragdoll head that is wounded or broken, the hit
// sound throttle, the push, armor health, the effect once-marks, the bleed-out start.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "core/audio_manager.h"
#include "fighter/pixel_color.h"
#include "fighter/wound_marks.h"
#include "fighter_scene.h"

namespace fighter_test {
namespace {

using game::BodyPart;
using game::FighterKind;
using game::PartGroup;
using game::WoundStage;

// W / B of every group and kind (Bone: no W), in PartGroup order.
struct ThresholdRow {
  FighterKind kind;
  PartGroup group;
  float wounded;  // 0 for none
  float broken;
};
// Flattens two tables into one row per group and kind: the row index is the PartGroup, the column
// index the position in kKinds. For example w[0][0] = 260 and b[0][0] = 130 become the Ragdoll
// head's row. Reordering PartGroup or kKinds would silently pair numbers with the wrong part.
std::vector<ThresholdRow> AllThresholds() {
  const float w[8][3] = {{260, 650, 390},    {988, 2600, 1235}, {1235, 3250, 1482}, {865, 2275, 988},
                         {309, 813, 309},    {247, 650, 247},   {371, 1300, 618},   {185, 975, 556}};
  const float b[8][4] = {{130, 325, 195, 130},  {494, 1300, 618, 394}, {618, 1625, 741, 518},
                         {433, 1138, 494, 333}, {155, 407, 155, 155},  {124, 325, 124, 124},
                         {186, 650, 309, 186},  {93, 488, 278, 93}};
  std::vector<ThresholdRow> rows;
  for (int g = 0; g < game::kPartGroupCount; ++g) {
    for (int k = 0; k < 4; ++k) {
      // w has only three columns, so the k < 3 test keeps the fourth kind from reading past the
      // row and gives it 0, the mark for "no wounded stage".
      rows.push_back({kKinds[k], static_cast<PartGroup>(g), k < 3 ? w[g][k] : 0.0f, b[g][k]});
    }
  }
  return rows;
}

TEST(WoundThresholds, AllThirtyTwoAtExactlyWExactlyBAndJustAbove) {
  const auto rows = AllThresholds();
  ASSERT_EQ(rows.size(), 32u);
  for (const ThresholdRow& r : rows) {
    SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(r.kind) << " group " << static_cast<int>(r.group));
    // StageFor takes the health that is left, and both limits are inclusive. For the Ragdoll head,
    // 130 and 80 are Broken, 130.5 and 260 are Wounded, and 260.5 is None. The half-point steps
    // are exact in a float, so rounding can't blur the limit.
    EXPECT_EQ(game::StageFor(r.kind, r.group, r.broken), WoundStage::Broken);
    EXPECT_EQ(game::StageFor(r.kind, r.group, r.broken - 50.0f), WoundStage::Broken);
    if (r.wounded > 0) {
      EXPECT_EQ(game::StageFor(r.kind, r.group, r.wounded), WoundStage::Wounded);
      EXPECT_EQ(game::StageFor(r.kind, r.group, r.broken + 0.5f), WoundStage::Wounded);
      EXPECT_EQ(game::StageFor(r.kind, r.group, r.wounded + 0.5f), WoundStage::None);
    } else {
      // Without a wounded band the stage drops straight from None to Broken, so half a point above
      // the broken limit must already be None.
      EXPECT_EQ(game::StageFor(r.kind, r.group, r.broken + 0.5f), WoundStage::None);
    }
  }
}

// Walks the size of the first texture, so both must have the same dimensions. A pixel counts once
// however far its colour moved.
int ChangedPixels(const platform::Texture& before, const platform::Texture& after) {
  int changed = 0;
  for (int y = 0; y < before.Height(); ++y) {
    for (int x = 0; x < before.Width(); ++x) changed += before.GetPixel(x, y) == after.GetPixel(x, y) ? 0 : 1;
  }
  return changed;
}

class Damage : public FighterTest {};

TEST_F(Damage, ARagdollHeadHitInsideItsWoundedBandPaintsBleedsAndShowsTheBleedEffect) {
  game::CharacterController& fighter = Place(FighterKind::Ragdoll, true);
  game::Blance& head = Part(fighter, BodyPart::Head);
  // 300 - 40 lands exactly on the wounded limit of 260, so this also proves that the limit is
  // inclusive through the whole damage path.
  head.healthy = 300;
  // Painting changes the part's texture in place, so the comparison needs a copy taken before the
  // hit.
  const auto before = head.texture->Copy();
  const auto uploads = head.texture->Version();
  head.TakeDamage(40, 0);
  EXPECT_FLOAT_EQ(head.healthy, 260);
  EXPECT_GT(ChangedPixels(*before, *head.texture), 0);
  EXPECT_EQ(head.texture->Version(), uploads + 1) << "one upload per handler call";
  EXPECT_TRUE(fighter.isHealAll);
  // The list reached from one part holds the fighter's parts, so a wound to the head has to flag
  // them all.
  for (const auto& part : head.blance) EXPECT_TRUE(part->isReduceHeal);
  EXPECT_EQ(head.valueEffect, 2) << "bleed effect shown";
  EXPECT_FALSE(fighter.isDie);
}

TEST_F(Damage, ARagdollHeadHitToItsBrokenThresholdTearsAndKillsWithoutBleeding) {
  game::CharacterController& fighter = Place(FighterKind::Ragdoll, true);
  game::Blance& head = Part(fighter, BodyPart::Head);
  head.healthy = 300;
  // 300 - 170 = 130 is the broken limit itself. The hit jumps over the wounded band, which is why
  // the bleeding flag must still be false afterwards.
  head.TakeDamage(170, 0);
  EXPECT_FLOAT_EQ(head.healthy, 130);
  EXPECT_TRUE(fighter.isDie);
  EXPECT_FALSE(fighter.isHealAll);
  EXPECT_EQ(head.valueEffect, 2) << "the death shows the bleed effect on the part that killed";
  // The tear's cut columns are clear through the whole rectangle.
  for (int x : {0, 1, 2, 12, 13}) {
    for (int y = 41; y <= 54; ++y) EXPECT_EQ(head.texture->GetPixel(x, y).a, 0.0f) << x << "," << y;
  }
}

TEST_F(Damage, TwoPartsHitInOneFramePlayOneHitSoundAndHoldItForThreeSeconds) {
  game::CreateAudioManager(rt());
  game::AudioManager& audio = game::AudioManager::Instance();
  game::CharacterController& fighter = Place(FighterKind::Android, true);
  Part(fighter, BodyPart::Body2).TakeDamage_Stab(1, 0);
  EXPECT_TRUE(audio.hAndroid->IsPlaying());
  EXPECT_TRUE(fighter.isHit);
  // Stopped by hand, so that a later IsPlaying() can only be true because a new hit started the
  // sound.
  audio.hAndroid->Stop();
  Part(fighter, BodyPart::UpHandLeft).TakeDamage(1, 0);
  EXPECT_FALSE(audio.hAndroid->IsPlaying()) << "the second part stays silent";
  // 2.9 s and then 0.2 s more put the two checks on either side of the three-second hold, at 2.9 s
  // and 3.1 s.
  StepSeconds(2.9f);
  EXPECT_TRUE(fighter.isHit);
  StepSeconds(0.2f);
  EXPECT_FALSE(fighter.isHit);
  Part(fighter, BodyPart::Head).TakeDamage(1, 0);
  EXPECT_TRUE(audio.hAndroid->IsPlaying()) << "three seconds on, a hit sounds again";
}

TEST_F(Damage, ABoneMeleeHitIsSilentAndAProjectileHitSoundsLikeARagdoll) {
  game::CreateAudioManager(rt());
  game::AudioManager& audio = game::AudioManager::Instance();
  game::CharacterController& fighter = Place(FighterKind::Bone, false);
  Part(fighter, BodyPart::Body1).TakeDamage_Stab(1, 0);
  EXPECT_FALSE(audio.hRagdoll->IsPlaying());
  // The silent melee hit sets isHit as well, and that would mute the next hit. Clearing it lets
  // the projectile hit be judged on its own.
  fighter.isHit = false;
  Part(fighter, BodyPart::Body1).TakeDamage(1, 0);
  EXPECT_TRUE(audio.hRagdoll->IsPlaying());
}

// Pushes in a world without gravity, so any motion is the push's.
struct PushCase {
  bool left;
  BodyPart part;
  float expectedSign;  // of the part's x velocity; 0 for no push
};

class PushTable : public FighterTest, public ::testing::WithParamInterface<PushCase> {};

// Zero damage with a force of 2000 separates the push from wounds. A fighter placed as left must
// move toward negative x when hit on head or torso, one placed as right toward positive x.
TEST_P(PushTable, HeadAndTorsoArePushedAgainstTheirFacingLimbsAreNot) {
  const PushCase c = GetParam();
  platform::PhysicsWorld::Of(rt()).SetGravity({0, 0});
  game::CharacterController& fighter = Place(FighterKind::Ragdoll, c.left, {0, 5});
  game::Blance& part = Part(fighter, c.part);
  part.TakeDamage(0, 2000);
  // The velocity is read only after the world has stepped, since the push shows up through the
  // physics simulation.
  Step(2);
  const float vx = part.rb->Velocity().x;
  if (c.expectedSign == 0.0f) {
    EXPECT_NEAR(vx, 0.0f, 1e-3f);
  } else {
    // Multiplying by the expected sign lets one check serve both directions: a velocity of -0.5
    // with sign -1 gives 0.5, while motion the wrong way gives a negative product and fails.
    EXPECT_GT(vx * c.expectedSign, 0.01f);
  }
}

INSTANTIATE_TEST_SUITE_P(
    ByFacing, PushTable,
    ::testing::Values(PushCase{true, BodyPart::Body2, -1}, PushCase{false, BodyPart::Body2, +1},
                      PushCase{true, BodyPart::Head, -1}, PushCase{false, BodyPart::Body3, +1},
                      PushCase{true, BodyPart::UpHandLeft, 0}, PushCase{false, BodyPart::LowerLegRight, 0}));

TEST_F(Damage, ArmorRaisesEveryPartOfTheFighter) {
  game::CharacterController& fighter = Place(FighterKind::Bambo, false);
  std::vector<float> before;
  // Saved in the order of the part list and read back below by BodyPart value, so the list must
  // follow the enum's order.
  for (const auto& part : Part(fighter, BodyPart::Head).blance) before.push_back(part->healthy);
  // The two pickups are given to different parts on purpose. Each must reach the whole fighter, so
  // every part gains 500 + 20 = 520.
  Part(fighter, BodyPart::UpLegLeft).TakeDamage_Armor(500);
  Part(fighter, BodyPart::Body1).TakeDamage_Shield(20);
  for (int p = 0; p < game::kBodyPartCount; ++p) {
    EXPECT_FLOAT_EQ(Part(fighter, static_cast<BodyPart>(p)).healthy, before[p] + 520.0f);
  }
}

TEST_F(Damage, ALeftBamboLimbsWoundEffectUsesTheSharedMarkARightOnesItsOwn) {
  for (bool left : {true, false}) {
    // Both fighters stand in the same scene, so they are placed ten units apart.
    game::CharacterController& fighter = Place(FighterKind::Bambo, left, {left ? -5.0f : 5.0f, 0});
    game::Blance& arm = Part(fighter, BodyPart::UpHandRight);
    arm.healthy = 309;  // the next hit of 1 lands in the wounded band
    arm.TakeDamage_Stab(1, 0);
    // 309 - 1 = 308 is under the wounded limit of 309 and well above the broken one of 155. The
    // value 2 means the effect was shown, and the other mark must stay 0.
    EXPECT_EQ(arm.valueEffect, left ? 2 : 0);
    EXPECT_EQ(arm.value2, left ? 0 : 2);
  }
}

TEST_F(Damage, ABonePartShowsItsSmallEffectOnceAndNeverPaints) {
  game::CharacterController& fighter = Place(FighterKind::Bone, true);
  game::Blance& arm = Part(fighter, BodyPart::LowerHandLeft);
  EXPECT_EQ(arm.texture, nullptr);
  // The effect is added as a child object, so two hits that add one child prove that the mark
  // stops the second.
  const std::size_t children = arm.Owner().ChildCount();
  arm.TakeDamage_Stab(10, 0);
  arm.TakeDamage_Stab(10, 0);
  EXPECT_EQ(arm.Owner().ChildCount(), children + 1);
  EXPECT_EQ(arm.valueEffect, 2);
  EXPECT_TRUE(fighter.isHit) << "a silent Bone hit still holds the hit sound";
}

TEST_F(Damage, TheBambosHeadHandlerPaintsItsEveryHitMarkEvenForNoDamage) {
  game::CharacterController& fighter = Place(FighterKind::Bambo, true);
  game::Blance& head = Part(fighter, BodyPart::Head);
  const float health = head.healthy;
  const auto version = head.texture->Version();
  // Calls the handler directly instead of going through TakeDamage, so the mark and its single
  // upload can't come from any other step of the damage path.
  head.Head_BamBo(0);
  EXPECT_FLOAT_EQ(head.healthy, health);
  EXPECT_EQ(head.texture->Version(), version + 1);
  for (int x = 26; x <= 29; ++x) {
    for (int y = 30; y <= 36; ++y) EXPECT_EQ(head.texture->GetPixel(x, y), head.red3a);
  }
}

TEST_F(Damage, TwoFightersFromOneTemplateArePaintedIndependently) {
  game::CharacterController& first = Place(FighterKind::Android, true, {-4, 0});
  game::CharacterController& second = Place(FighterKind::Android, true, {4, 0});
  game::Blance& hurt = Part(first, BodyPart::Body2);
  game::Blance& spared = Part(second, BodyPart::Body2);
  // Ends the test at once if the texture is shared, because the pixel comparisons below would then
  // mean nothing.
  ASSERT_NE(hurt.texture, spared.texture);
  // One copy serves as the baseline for both fighters, as they start from the same artwork.
  const auto before = spared.texture->Copy();
  hurt.healthy = 3300;
  // 3300 - 100 = 3200 falls just under the Android's wounded limit of 3250 for this part, enough
  // to paint a wound.
  hurt.TakeDamage_Stab(100, 0);
  EXPECT_EQ(ChangedPixels(*before, *spared.texture), 0);
  EXPECT_GT(ChangedPixels(*before, *hurt.texture), 0);
}

TEST_F(Damage, ALowerLegWoundAlsoPaintsTheOverlayOnItsSide) {
  game::CharacterController& fighter = Place(FighterKind::Ragdoll, true);
  game::Blance& shin = Part(fighter, BodyPart::LowerLegLeft);
  const auto leftBefore = shin.pixel_L->texture->Copy();
  const auto rightBefore = shin.pixel_R->texture->Copy();
  shin.healthy = 190;
  // 190 - 10 = 180 lies between the broken limit of 93 and the wounded limit of 185. The left
  // shin's wound must reach the left overlay and leave the right one untouched.
  shin.TakeDamage_Stab(10, 0);
  EXPECT_GT(ChangedPixels(*leftBefore, *shin.pixel_L->texture), 0);
  EXPECT_EQ(ChangedPixels(*rightBefore, *shin.pixel_R->texture), 0);
}

TEST_F(Damage, TheBleedOutStartsOncePerFighterAndEmptiesTheReserve) {
  game::CharacterController& fighter = Place(FighterKind::Android, true);
  game::Blance& torso = Part(fighter, BodyPart::Body1);
  const float reserve = torso.healthyAll;
  EXPECT_GT(reserve, 0.0f);
  torso.TakeHeal();
  // The repeated call checks that a bleed-out already under way tolerates a second start and still
  // runs to the fighter's death.
  torso.TakeHeal();
  Step(1);
  EXPECT_LT(torso.healthyAll, reserve);
  EXPECT_TRUE(StepUntil([&] { return fighter.isDie; }, 2000));
}

}  // namespace
}  // namespace fighter_test
