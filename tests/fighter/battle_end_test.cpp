// Battles that end: a dead body falls limp and lies on the floor, a dead fighter stays still
// until it is removed, a fighter that stopped with its enemy still in line but out of reach
// walks again, fighters who lost their forearms and shins still hurt each other by contact,
// a loose limb hurts nobody, and mirrored duels are won about equally by both sides.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "battle_scene.h"
#include "core/item_tags.h"
#include "platform/physics/contact.h"
#include "equipment/melee_templates.h"
#include "platform/random.h"
#include "platform/scene/object.h"

namespace fighter_test {
namespace {

using game::BodyPart;
using game::CharacterController;
using game::FighterKind;

float Health(const CharacterController& f) {
  float sum = 0;
  for (const auto& part : f.body) {
    if (part) sum += part->Get<game::Blance>()->healthy;
  }
  return sum;
}

class BattleEnd : public BattleTest {
 protected:
  // Runs until one of the two dies or `limit` seconds pass: the side that won (1 Left,
  // -1 Right), kBothFell when both fell in one frame, kStillFighting when both still live.
  static constexpr int kBothFell = 0;
  static constexpr int kStillFighting = 2;
  int FightUntilOneDies(const platform::Ref<CharacterController>& left, const platform::Ref<CharacterController>& right,
                        float limit) {
    for (float t = 0; t < limit; t += kFrame) {
      Step(1);
      const bool leftDead = !left || left->isDie;
      const bool rightDead = !right || right->isDie;
      if (leftDead || rightDead) return leftDead == rightDead ? kBothFell : (rightDead ? 1 : -1);
    }
    return kStillFighting;
  }
  void ClearArena() {
    for (platform::Object* obj : rt().FindAllWithTag(game::kTagPlayerLeft)) rt().Destroy(obj);
    for (platform::Object* obj : rt().FindAllWithTag(game::kTagPlayerRight)) rt().Destroy(obj);
    manager->isBattle = false;
    Step(2);
  }
};

// ---- Dead bodies

TEST_F(BattleEnd, EachBodyKindKilledStandingLiesOnTheFloorWithinTwoSeconds) {
  for (FighterKind kind : kKinds) {
    for (bool byHead : {true, false}) {
      SCOPED_TRACE(std::string(game::FighterTemplateName(kind, true)) + (byHead ? " head blow" : " Die"));
      CharacterController& f = PlaceUnit(kind, true, 0.0f);
      StepSeconds(1.0f);
      const float standing = f.Body1->Position().y;
      ASSERT_GT(standing, 2.0f) << "stands before";
      if (byHead) {
        Part(f, BodyPart::Head).TakeDamage_Stab(100000, 0);
      } else {
        f.Die();
      }
      ASSERT_TRUE(f.isDie);
      StepSeconds(2.0f);
      EXPECT_LT(f.Body1->Position().y, standing * 0.5f) << "lies down";
      ClearArena();
    }
  }
}


// A war hammer against bare hands, both ways, on seed 501: a fighter whose limbs broke bleeds
// out, and the duel ends.
TEST_F(BattleEnd, TheSeed501HammerDuelEnds) {
  for (bool armedLeft : {true, false}) {
    SCOPED_TRACE(armedLeft ? "hammer Left" : "hammer Right");
    platform::Random::Seed(501);
    const platform::Ref<CharacterController> left(&PlaceUnit(FighterKind::Ragdoll, true, -6.0f));
    const platform::Ref<CharacterController> right(&PlaceUnit(FighterKind::Ragdoll, false, 6.0f));
    CharacterController& armed = armedLeft ? *left : *right;
    armed.Pick_Stabbing(rt().Instantiate(game::MeleeTemplateName(game::ItemTypeStabbing::Hammer, armedLeft),
                                         {armedLeft ? -6.0f : 6.0f, 3, 0}));
    StepSeconds(0.5f);
    ASSERT_TRUE(armed.isWeapon);
    manager->Btn_Battle();
    const int winner = FightUntilOneDies(left, right, 60.0f);
    EXPECT_TRUE(winner == 1 || winner == -1) << winner;
    ClearArena();
  }
}

// ---- A dead fighter stays still

TEST_F(BattleEnd, AFighterKilledMidWalkNeitherMovesNorTurnsNorSwingsUntilRemoved) {
  CharacterController& dying = PlaceUnit(FighterKind::Ragdoll, true, -8.0f);
  PlaceUnit(FighterKind::Ragdoll, false, 8.0f);
  const platform::Ref<CharacterController> body(&dying);
  manager->Btn_Battle();
  StepSeconds(1.5f);
  ASSERT_TRUE(dying.IsWalking()) << "walking toward the enemy";
  Part(dying, BodyPart::Head).TakeDamage_Stab(100000, 0);
  ASSERT_TRUE(dying.isDie);
  const platform::Vec3 root = dying.GetTransform().Position();
  const float facing = dying.body[1]->GetTransform().LocalScale().x;
  // The living enemy walks up to the body; the dead fighter's search and reach cast still run.
  float widestArm = 0;
  for (float t = 0; t < 3.9f; t += kFrame) {
    Step(1);
    ASSERT_TRUE(body);
    EXPECT_EQ(dying.GetTransform().Position(), root) << "at " << t << " s";
    for (const auto& part : dying.body) EXPECT_EQ(part->GetTransform().LocalScale().x, facing) << "at " << t << " s";
    for (BodyPart arm : {BodyPart::UpHandRight, BodyPart::LowerHandRight, BodyPart::UpHandLeft, BodyPart::LowerHandLeft}) {
      widestArm = std::max(widestArm, std::fabs(Part(dying, arm).targetRotation));
    }
  }
  EXPECT_LE(widestArm, 10.0f) << "no swing pose, only the recovery's";
  EXPECT_LT(std::fabs(dying.Body3->Position().x - root.x), 20.0f);
  StepSeconds(0.3f);
  EXPECT_FALSE(body) << "removed 4 s after death";
}

// ---- A fighter stopped by a limb loss walks again

struct RestartCase {
  const char* name;
  float enemyX;      // the Left fighter stands at 0
  bool walksAgain;
};

class RestartTable : public BattleEnd, public ::testing::WithParamInterface<RestartCase> {};

TEST_P(RestartTable, AOneLeggedFighterWalksAgainWithinOneSearchOnlyWhenOutOfReach) {
  const RestartCase c = GetParam();
  CharacterController& f = PlaceUnit(FighterKind::Ragdoll, true, 0.0f);
  CharacterController& enemy = PlaceUnit(FighterKind::Ragdoll, false, c.enemyX);
  f.Battle_L();  // the enemy's own loop is not started: it stands where it is
  StepSeconds(0.6f);
  Part(f, BodyPart::LowerLegLeft).Break_Body(true);
  const float gap = enemy.Body3->Position().x - f.Body3->Position().x;
  SCOPED_TRACE("gap " + std::to_string(gap));
  const float x0 = f.GetTransform().Position().x;
  StepSeconds(0.3f + 2 * kFrame);
  const float moved = f.GetTransform().Position().x - x0;
  if (c.walksAgain) {
    EXPECT_TRUE(f.IsWalking());
    EXPECT_GT(moved, 0.05f) << "toward the enemy";
  } else {
    EXPECT_FALSE(f.IsWalking());
    EXPECT_FLOAT_EQ(moved, 0.0f);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, RestartTable,
                         ::testing::Values(RestartCase{"enemy_ten_units_away", 10.0f, true},
                                           RestartCase{"enemy_in_reach", 1.6f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- An enemy down below the fighter

struct UnderfootCase {
  const char* name;
  float enemyX;   // the Left fighter stands on a block, 2 units up, at 0
  bool killed;    // the enemy below is dead
  bool walks;
};

class UnderfootTable : public BattleEnd, public ::testing::WithParamInterface<UnderfootCase> {};

// The enemy search casts along the line of the fighter's Body3. An enemy that lost its legs
// sits on the floor with its head below that line, even more so for a fighter standing up on
// something (on the fallen enemy itself, in a crowded fight): nobody is in line, yet the enemy
// is right there.
TEST_P(UnderfootTable, AFighterWalksAtALivingEnemyDownNearbyBelowItsLine) {
  const UnderfootCase c = GetParam();
  platform::Object* block = rt().CreateObject("Block");
  block->SetTag(game::kTagGround);
  block->SetLayer(game::kLayerGround);
  block->GetTransform().SetPosition2D({0.0f, 1.0f});
  block->Add<platform::BoxCollider>(platform::Vec2(6.0f, 2.0f));
  CharacterController& f = PlaceUnit(FighterKind::Ragdoll, true, 0.0f);
  f.GetTransform().SetPosition({0.0f, 2.02f, 0.0f});
  CharacterController& enemy = PlaceUnit(FighterKind::Ragdoll, false, c.enemyX);
  Part(enemy, BodyPart::UpLegLeft).Break_Body(true);
  Part(enemy, BodyPart::UpLegRight).Break_Body(false);
  if (c.killed) Part(enemy, BodyPart::Head).TakeDamage_Stab(100000, 0);
  StepSeconds(1.5f);
  ASSERT_LT(enemy.Head->Position().y + 1.0f, f.Body3->Position().y) << "the enemy is down below the line";
  f.Battle_L();  // the enemy's own loop is not started
  StepSeconds(0.7f);
  const float x0 = f.GetTransform().Position().x;
  StepSeconds(0.35f);
  const float moved = f.GetTransform().Position().x - x0;
  if (c.walks) {
    EXPECT_GT(moved, 0.3f) << "walked at the enemy below";
  } else {
    EXPECT_FLOAT_EQ(moved, 0.0f) << "stood, as with nobody in line";
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, UnderfootTable,
                         ::testing::Values(UnderfootCase{"living_enemy_near", 4.5f, false, true},
                                           UnderfootCase{"dead_enemy_near", 4.5f, true, false},
                                           UnderfootCase{"living_enemy_far", 30.0f, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Contact damage without forearms and shins

TEST_F(BattleEnd, FightersWithoutForearmsAndShinsStillHurtEachOtherByContact) {
  CharacterController& left = PlaceUnit(FighterKind::Ragdoll, true, 0.0f);
  CharacterController& right = PlaceUnit(FighterKind::Ragdoll, false, 30.0f);
  const BodyPart lost[] = {BodyPart::LowerHandLeft, BodyPart::LowerHandRight, BodyPart::LowerLegLeft,
                           BodyPart::LowerLegRight};
  for (CharacterController* f : {&left, &right}) {
    for (BodyPart p : lost) Part(*f, p).Break_Body(static_cast<int>(p) % 2 == 0);
  }
  Step(1);  // a lost part keeps its tag until the contacts of the frame it fell in are heard
  // The fallen parts carry no tag; what is left of the arms and legs carries its side's.
  for (BodyPart p : lost) EXPECT_STREQ(right.PartBody(p)->Owner().Tag().c_str(), game::kTagNone);
  EXPECT_STREQ(right.UpHandRight->Owner().Tag().c_str(), game::HitTagA(true));
  EXPECT_STREQ(right.UpLegLeft->Owner().Tag().c_str(), game::HitTagB(true));
  EXPECT_STREQ(left.UpHandLeft->Owner().Tag().c_str(), game::HitTagA(false));

  // A touch of what is left costs 30 (an upper arm) or 50 (an upper leg); a fallen forearm, nothing.
  struct Touch {
    BodyPart part;
    float loss;
  };
  for (const Touch& touch : {Touch{BodyPart::UpHandRight, 30}, Touch{BodyPart::UpLegLeft, 50},
                             Touch{BodyPart::LowerHandRight, 0}, Touch{BodyPart::LowerLegLeft, 0}}) {
    game::Blance& struck = Part(left, BodyPart::Body2);
    const float before = struck.healthy;
    platform::Object& other = right.PartBody(touch.part)->Owner();
    platform::Contact contact;
    contact.collider = other.Get<platform::Collider>();
    contact.object = &other;
    struck.OnContactEnter(contact);
    EXPECT_FLOAT_EQ(before - struck.healthy, touch.loss) << static_cast<int>(touch.part);
  }

  // Pressed together, they hurt each other.
  StepSeconds(2.5f);
  const float leftHealth = Health(left), rightHealth = Health(right);
  platform::Vec3 at = right.GetTransform().Position();
  at.x = left.GetTransform().Position().x + 0.6f;
  right.GetTransform().SetPosition(at);
  StepSeconds(0.5f);
  EXPECT_LT(Health(left), leftHealth);
  EXPECT_LT(Health(right), rightHealth);
}

// Two forearms strike each other and both break. Each hears the contact in turn; the one
// that hears second is still struck by a forearm that broke a moment earlier in the same
// clash, so the side that happens to hear first is not the only one hurt.
TEST_F(BattleEnd, AClashBreaksBothForearmsWhicheverHearsFirst) {
  CharacterController& left = PlaceUnit(FighterKind::Ragdoll, true, 0.0f);
  CharacterController& right = PlaceUnit(FighterKind::Ragdoll, false, 30.0f);
  game::Blance& leftFist = Part(left, BodyPart::LowerHandRight);
  game::Blance& rightFist = Part(right, BodyPart::LowerHandRight);
  for (game::Blance* fist : {&leftFist, &rightFist}) fist->healthy = 10.0f;  // one blow breaks it
  const auto touch = [](game::Blance& struck, game::Blance& striker) {
    platform::Contact contact;
    contact.collider = striker.Owner().Get<platform::Collider>();
    contact.object = &striker.Owner();
    struck.OnContactEnter(contact);
  };
  touch(leftFist, rightFist);
  touch(rightFist, leftFist);
  EXPECT_FLOAT_EQ(leftFist.healthy, -20.0f);
  EXPECT_FLOAT_EQ(rightFist.healthy, -20.0f) << "struck by the forearm that broke first";
  Step(1);
  EXPECT_STREQ(leftFist.Owner().Tag().c_str(), game::kTagNone) << "the broken forearms hurt nobody from now on";
  EXPECT_STREQ(rightFist.Owner().Tag().c_str(), game::kTagNone);
}

// ---- Fair sides

#ifdef LIMBCLASH_SANITIZED
constexpr int kFairSeeds = 1;     // one duel: it ends
constexpr int kFairNeededWins = 0;
#else
constexpr int kFairSeeds = 20;
constexpr int kFairNeededWins = 6;
#endif

TEST_F(BattleEnd, MirroredBareHandedDuelsAreWonByBothSides) {
  int wins[2] = {0, 0};
  std::string record;
  for (int seed = 1; seed <= kFairSeeds; ++seed) {
    platform::Random::Seed(static_cast<std::uint64_t>(seed) * 104729u);
    const platform::Ref<CharacterController> left(&PlaceUnit(FighterKind::Ragdoll, true, -6.0f));
    const platform::Ref<CharacterController> right(&PlaceUnit(FighterKind::Ragdoll, false, 6.0f));
    manager->Btn_Battle();
    // Both falling in one frame (two bleed-outs started by one clash) ends it too, with no winner.
    const int winner = FightUntilOneDies(left, right, 120.0f);
    EXPECT_NE(winner, kStillFighting) << "seed " << seed << " ended";
    if (winner == 1 || winner == -1) ++wins[winner > 0 ? 0 : 1];
    record += winner == 1 ? 'L' : (winner == -1 ? 'R' : (winner == kBothFell ? '=' : '-'));
    ClearArena();
  }
  EXPECT_GE(wins[0], kFairNeededWins) << record;
  EXPECT_GE(wins[1], kFairNeededWins) << record;
}

}  // namespace
}  // namespace fighter_test
