// The claymore on the fake clock: inert before its side's battle start, its first poll 1 s
// after arming (also when placed during a battle), the mirrored circles of the two sides, its
// own side left alone, the push growing with the distance from the claymore, the part at its
// feet hurt but not pushed, machines pushed but not hurt, a part without a body hurt with the
// blast going on, its effects and their bang, and a claymore that never hears a battle.
#include <gtest/gtest.h>

#include <cmath>

#include "core/audio_manager.h"
#include "core/game_data.h"
#include "core/layers.h"
#include "hazard_fakes.h"
#include "machine_fixture.h"
#include "machines/blast.h"
#include "machines/blast_templates.h"
#include "machines/claymore.h"
#include "machines/hazard_templates.h"
#include "platform/physics/rigid_body.h"

namespace machines_test {
namespace {

using game::Claymore;
using platform::Vec2;

class ClaymoreTest : public MachineTest {
 protected:
  // Puts the managers in place before each test, so a claymore finds a GameManager to subscribe
  // to. Tests that must do without them use MachineTest directly.
  void SetUp() override { AddManagers(); }

  // A claymore of a side from its template at `at`, its first update run.
  Claymore& PlaceClaymore(bool left, Vec2 at = {0.0f, 2.0f}) {
    // No step is run here: the claymore's first update comes with the caller's next Step. Fields
    // changed right after this call are therefore in place before it can arm or poll.
    platform::Object* clay = rt().Instantiate(left ? "clay_L" : "clay_R", {at.x, at.y, 0.0f});
    EXPECT_NE(clay, nullptr);
    Claymore* claymore = clay->Get<Claymore>();
    EXPECT_NE(claymore, nullptr);
    return *claymore;
  }

  // The circle's centre of a claymore of this side at `at`.
  static Vec2 CentreOf(const Claymore& c, Vec2 at) {
    // Both sides store the same offset; the Left adds it and the Right subtracts it, in x and y
    // alike. With far (4, 1) and a claymore at (0, 2), for example, the centres are (4, 3) and
    // (-4, 1).
    const Vec2 far(c.far.x, c.far.y);
    return c.isLeft ? at + far : at - far;
  }

  // Only for parts that have a rigid body, since the pointer is not checked.
  static platform::RigidBody& BodyOf(FakePart& part) { return *part.Owner().Get<platform::RigidBody>(); }
};

TEST_F(ClaymoreTest, BeforeTheBattleAnEnemyInItsCircleSetsNothingOff) {
  for (bool left : {true, false}) {
    SCOPED_TRACE(left);
    const Vec2 at(left ? -30.0f : 30.0f, 2.0f);
    Claymore& clay = PlaceClaymore(left, at);
    FakePart& enemy = LoosePart(rt(), UnitLayer(!left), CentreOf(clay, at));
    // Three seconds is well past the 1 s first poll, so a claymore that had armed itself would
    // have gone off by now.
    StepSeconds(3.0f);
    EXPECT_TRUE(enemy.hits.empty());
    EXPECT_FALSE(clay.IsInvoking(&Claymore::CheckExplode));
    EXPECT_FALSE(clay.anim->Enabled()) << "its lamp does not blink";
    EXPECT_FALSE(clay.Owner().FindChild("Lamp")->ActiveSelf());
  }
  EXPECT_EQ(Count("clay_L") + Count("clay_R"), 2);
}

// Both ways of arming must give the same delay: by the battle start broadcast, and by the first
// update when the battle is already running.
TEST_F(ClaymoreTest, ItsFirstPollComesOneSecondAfterArming) {
  for (bool duringBattle : {false, true}) {
    SCOPED_TRACE(duringBattle);
    game->isBattle = duringBattle;
    // The rounds are 60 units apart, so the second claymore and its enemy are out of reach of the
    // first pair.
    const Vec2 at(duringBattle ? 30.0f : -30.0f, 2.0f);
    Claymore& clay = PlaceClaymore(true, at);
    FakePart& enemy = LoosePart(rt(), UnitLayer(false), CentreOf(clay, at));
    Step();  // its first update: a battle already running arms it here
    if (!duringBattle) StartBattle();
    const double armed = Now();
    // The pending call is inspected directly, so delay and period are checked without waiting for
    // the blast.
    const auto calls = clay.PendingCalls(&Claymore::CheckExplode);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_NEAR(calls[0].due - armed, Claymore::kFirstPoll, 1e-4);
    EXPECT_FLOAT_EQ(calls[0].period, Claymore::kPollPeriod);
    EXPECT_TRUE(clay.anim->Enabled()) << "its lamp blinks";
    StartBattle();
    // Without this rule a repeated battle start would leave two polling loops running on one
    // claymore.
    EXPECT_EQ(clay.PendingCalls(&Claymore::CheckExplode).size(), 1u) << "a second start arms nothing more";
    while (Now() + kFrame < armed + Claymore::kFirstPoll - 1e-4) Step();
    // The loop above stops while the next frame would reach the poll, so this is the last moment
    // before it and the single Step below must bring the blast.
    EXPECT_TRUE(enemy.hits.empty()) << "no poll before 1 s";
    Step();
    EXPECT_EQ(enemy.hits.size(), 1u) << "the first poll sets it off";
  }
}

TEST_F(ClaymoreTest, TheTwoSidesWatchMirroredCirclesWithOneFar) {
  struct Row {
    bool left;       // the claymore's side
    float sign;      // the enemy at position + sign x far
    bool goesOff;
  };
  const Row rows[] = {{true, 1.0f, true}, {true, -1.0f, false}, {false, -1.0f, true}, {false, 1.0f, false}};
  // Started before anything is placed, so each claymore arms in its own first update.
  StartBattle();
  float x = -60.0f;
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.left << " " << row.sign);
    const Vec2 at(x, 2.0f);
    x += 40.0f;
    Claymore& clay = PlaceClaymore(row.left, at);
    // The two possible centres are twice far.x apart. The extra 1 leaves room for the part's own
    // size: with far.x 5 and a radius of 4, for example, 10 is more than 5. Without this gap a
    // "does not go off" row could fail because of the template's numbers.
    ASSERT_GT(2.0f * std::abs(clay.far.x), clay.fieldoImpact + 1.0f) << "the mirrored spot must lie outside";
    FakePart& enemy = LoosePart(rt(), UnitLayer(!row.left), at + Vec2(clay.far.x, clay.far.y) * row.sign);
    StepSeconds(1.5f);
    EXPECT_EQ(enemy.hits.size(), row.goesOff ? 1u : 0u);
    EXPECT_EQ(Count(row.left ? "clay_L" : "clay_R"), row.goesOff ? 0 : 1);
    if (!row.goesOff) rt().Destroy(&clay.Owner());
    rt().Destroy(&enemy.Owner());  // thrown, it would fly into the next row's circle
  }
}

TEST_F(ClaymoreTest, ItsOwnSideNeitherSetsItOffNorIsHurt) {
  StartBattle();
  const Vec2 at(0.0f, 2.0f);
  Claymore& clay = PlaceClaymore(true, at);
  // It lies in the very centre of the circle for 2 s, through the first poll, so only the side
  // check can keep the claymore quiet.
  FakePart& own = LoosePart(rt(), UnitLayer(true), CentreOf(clay, at));
  StepSeconds(2.0f);
  EXPECT_EQ(Count("clay_L"), 1);
  FakePart& enemy = LoosePart(rt(), UnitLayer(false), CentreOf(clay, at) + Vec2(1.0f, 0.0f));
  // The claymore has been polling since its first second, so a short wait is enough for the new
  // enemy to be noticed.
  StepSeconds(0.3f);
  EXPECT_EQ(enemy.hits.size(), 1u);
  EXPECT_TRUE(own.hits.empty());
  // The own part is inside the blast as well, so an exact zero shows that it was left out of the
  // push and not merely spared the damage.
  EXPECT_EQ(glm::length(BodyOf(own).Velocity()), 0.0f);
}

TEST_F(ClaymoreTest, ABodyTwiceAsFarGainsTwiceTheSpeedAndEveryPartTakesTheFullDamage) {
  StartBattle();
  const Vec2 at(0.0f, 2.0f);
  Claymore& clay = PlaceClaymore(true, at);
  // Half the offset puts one part midway and the other at the full far.x, distances of d and 2d.
  // Both get the same last argument, so only the distance differs between them.
  const float d = clay.far.x * 0.5f;
  const int force = clay.force;  // the claymore is gone once it went off
  FakePart& near = LoosePart(rt(), UnitLayer(false), at + Vec2(d, 0.0f), 2.0f);
  FakePart& farther = LoosePart(rt(), UnitLayer(false), at + Vec2(2.0f * d, 0.0f), 2.0f);
  ASSERT_TRUE(StepUntil([&] { return !near.hits.empty(); }, 120));
  Step();  // the push acts in the next physics step
  const Vec2 vNear = BodyOf(near).Velocity();
  const Vec2 vFar = BodyOf(farther).Velocity();
  EXPECT_GT(vNear.x, 0.5f) << "pushed away from the claymore";
  // The push grows with distance instead of fading, so the farther part must be twice as fast,
  // within 2 percent.
  EXPECT_NEAR(vFar.x, 2.0f * vNear.x, 0.02f * vFar.x);
  // Both parts lie at the claymore's own height, so the push has no vertical share.
  EXPECT_NEAR(vNear.y, 0.0f, 1e-3f);
  for (FakePart* part : {&near, &farther}) {
    ASSERT_EQ(part->hits.size(), 1u);
    EXPECT_EQ(part->hits[0].damage, game::kBlastDamage);
    EXPECT_EQ(part->hits[0].force, force);
  }
}

TEST_F(ClaymoreTest, APartAtItsFeetIsNotPushedButTakesItsThousand) {
  StartBattle();
  const Vec2 at(0.0f, 2.0f);
  Claymore& clay = PlaceClaymore(true, at);
  // The circle is centred at the offset and not on the claymore, so its radius must exceed the
  // length of far to take in the claymore itself. With far (4, 3), for example, the length is 5
  // and the radius becomes 6.
  clay.fieldoImpact = glm::length(Vec2(clay.far.x, clay.far.y)) + 1.0f;  // the circle takes in its own spot
  FakePart& underfoot = LoosePart(rt(), UnitLayer(false), at);
  ASSERT_TRUE(StepUntil([&] { return !underfoot.hits.empty(); }, 120));
  Step();
  EXPECT_EQ(underfoot.hits[0].damage, 1000);
  // The part lies exactly at the claymore's position, so there is no distance and no direction to
  // push along; the damage does not depend on either.
  EXPECT_EQ(glm::length(BodyOf(underfoot).Velocity()), 0.0f);
}

TEST_F(ClaymoreTest, AMachineInTheCircleIsPushedAndKeepsItsHealthAPartWithoutABodyIsStillHit) {
  StartBattle();
  const Vec2 at(0.0f, 1.0f);
  Claymore& clay = PlaceClaymore(true, at);
  const Vec2 centre = CentreOf(clay, at);
  game::MachineManager& canon = Place("canon", false, centre.x, 1.0f);
  const float health = canon.Healthy;
  // The last argument of 0 makes the part without a body. It is there to show that the blast
  // neither skips its damage nor stops at it.
  FakePart& bodiless = LoosePart(rt(), UnitLayer(false), centre + Vec2(-1.0f, 1.0f), 0.0f);
  FakePart& after = LoosePart(rt(), UnitLayer(false), centre + Vec2(1.0f, 2.0f));
  Step(2);  // the canon settles on the floor
  ASSERT_TRUE(StepUntil([&] { return !after.hits.empty(); }, 120));
  Step();
  // A machine takes the push but not the damage, so its health is compared with the value read
  // before the blast.
  EXPECT_FLOAT_EQ(canon.Healthy, health);
  EXPECT_GT(canon.Owner().Get<platform::RigidBody>()->Velocity().x, 0.0f) << "pushed all the same";
  EXPECT_EQ(bodiless.hits.size(), 1u);
  EXPECT_EQ(after.hits.size(), 1u) << "the blast went on";
  EXPECT_EQ(Count("clay_L"), 0);
}

TEST_F(ClaymoreTest, ItsBlastShowsForOneSecondAndItsSidesSprayForTwoAtItsOwnPosition) {
  StartBattle();
  for (bool left : {true, false}) {
    SCOPED_TRACE(left);
    const Vec2 at(left ? -20.0f : 20.0f, 2.0f);
    Claymore& clay = PlaceClaymore(left, at);
    LoosePart(rt(), UnitLayer(!left), CentreOf(clay, at));
    const char* spray = left ? game::kBlastSprayLeft : game::kBlastSprayRight;
    // Waiting for the blast to appear makes the times below count from the explosion and not from
    // the placing.
    ASSERT_TRUE(StepUntil([&] { return Count(game::kBlastEffect) == 1; }, 120));
    EXPECT_EQ(Count(spray), 1);
    EXPECT_EQ(Count(left ? game::kBlastSprayRight : game::kBlastSprayLeft), 0);
    platform::Object* blast = rt().FindByName(game::kBlastEffect);
    // The effect belongs at the claymore and not at the centre of its circle, which lies the far
    // offset away.
    EXPECT_NEAR(glm::length(blast->GetTransform().Position2D() - at), 0.0f, 1e-4f);
    // At 1.1 s the 1 s blast is gone and the 2 s spray is still up; at 2.1 s the spray is gone
    // too, so the other side's round starts with no effects left over.
    StepSeconds(1.1f);
    EXPECT_EQ(Count(game::kBlastEffect), 0);
    EXPECT_EQ(Count(spray), 1);
    StepSeconds(1.0f);
    EXPECT_EQ(Count(spray), 0);
  }
}

TEST_F(ClaymoreTest, UnsetEffectsAreSkippedAndTheBlastStillGoes) {
  StartBattle();
  const Vec2 at(0.0f, 2.0f);
  Claymore& clay = PlaceClaymore(true, at);
  // A default TemplateRef names no template. Both are cleared before the first poll, so the blast
  // has nothing to instantiate.
  clay.effect = game::TemplateRef();
  clay.effectL = game::TemplateRef();
  FakePart& enemy = LoosePart(rt(), UnitLayer(false), CentreOf(clay, at));
  StepSeconds(1.2f);
  EXPECT_EQ(enemy.hits.size(), 1u);
  EXPECT_EQ(Count("clay_L"), 0);
  EXPECT_EQ(Count(game::kBlastEffect) + Count(game::kBlastSprayLeft), 0);
}

TEST_F(ClaymoreTest, ARemovedClaymoreIsNotCalledByTheBattleStart) {
  Claymore& clay = PlaceClaymore(true);
  // The claymore subscribes in its first update, so one step is needed before the count can be 1.
  Step();
  EXPECT_EQ(game->m_StartAction_L.Count(), 1u);
  rt().Destroy(&clay.Owner());
  Step();
  // Destruction must take the subscription with it, or the battle start below would call into an
  // object that no longer exists.
  EXPECT_EQ(game->m_StartAction_L.Count(), 0u);
  StartBattle();
  StepSeconds(1.5f);
  EXPECT_EQ(Count("clay_L"), 0);
}

TEST_F(MachineTest, TheBlastsBangThroughTheSoundServiceOnlyWhileSoundIsOn) {
  game::CreateAudioManager(rt());
  const game::AudioManager& audio = game::AudioManager::Instance();
  auto anyPlaying = [&] {
    // Any source may carry the bang, so the whole list is searched, and empty entries are skipped.
    for (const auto& source : audio.listFxSound) {
      if (source && source->IsPlaying()) return true;
    }
    return false;
  };
  for (const char* effect : {game::kBlastEffect, game::kLandMineBlast}) {
    for (bool on : {true, false}) {
      SCOPED_TRACE(testing::Message() << effect << " " << on);
      // Silences what the previous round started; otherwise a bang still sounding could pass for a
      // new one in the rounds with sound off.
      for (const auto& source : audio.listFxSound) source->Stop();
      // Set before the effect is created, because the setting has to be in force when the bang is
      // due.
      game::GameData::SetSound(on);
      rt().Instantiate(effect, {0.0f, 2.0f, 0.0f});
      Step();
      EXPECT_EQ(anyPlaying(), on);
    }
  }
}

// Built on MachineTest, whose tests add managers themselves, so the claymore finds no GameManager.
// The enemy sits at its centre for 3 s, long enough for an armed claymore to go off.
TEST_F(MachineTest, WithoutAGameManagerAClaymoreNeverArms) {
  platform::Object* clay = rt().Instantiate("clay_L", {0.0f, 2.0f, 0.0f});
  const Claymore& claymore = *clay->Get<Claymore>();
  FakePart& enemy = LoosePart(rt(), UnitLayer(false), claymore.Centre());
  StepSeconds(3.0f);
  EXPECT_TRUE(enemy.hits.empty());
  EXPECT_EQ(Count("clay_L"), 1);
}

}  // namespace
}  // namespace machines_test
