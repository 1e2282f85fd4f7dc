// Reach that lands: a fighter whose enemy stands anywhere within its reach cast, or just
// beyond it, walks in between its swings until they land; one that lost its sword arm walks
// in to hurt by contact; and a mirrored battle of swords on both sides ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle_scene.h"
#include "equipment/melee_templates.h"
#include "fighter/melee_grip.h"
#include "platform/random.h"
#include "platform/scene/object.h"

namespace fighter_test {
namespace {

using game::CharacterController;
using game::FighterKind;
using game::ItemTypeStabbing;

constexpr float kBareSwingCycle = 2.0f;  // seconds: swing pose, recovery, restart, with bare fists

float Health(const CharacterController& f) {
  float sum = 0;
  for (const auto& part : f.body) {
    if (part) sum += part->Get<game::Blance>()->healthy;
  }
  return sum;
}

// The reach cast's own measure: from Body3 along the line to the first enemy part.
float GapAhead(CharacterController& f) {
  const platform::Vec2 from = f.Body3->Position();
  const platform::RaycastHit hit =
      platform::PhysicsWorld::Of(f.GetRuntime()).LineCast(from, {from.x + 100.0f, from.y}, f.layer_R);
  return hit ? hit.distance : -1.0f;
}

struct ReachCase {
  ItemTypeStabbing kind;  // Point_2: bare fists
  float share;            // of the reach cast's length, where the enemy stands
};

std::string CaseName(const ReachCase& c) {
  const std::string weapon = c.kind == ItemTypeStabbing::Point_2 ? "bare" : game::MeleeTemplateName(c.kind, true);
  return weapon + (c.share < 1.0f ? "_within" : "_beyond");
}

class ReachTable : public BattleTest, public ::testing::WithParamInterface<ReachCase> {};

// A still enemy (its own loop is not started) stands at 90% or 110% of the fighter's reach
// cast. Within it the swings start at once and the fighter closes in between them; beyond it
// the fighter first walks up. Either way a hit lands within a few swing cycles.
TEST_P(ReachTable, AStillEnemyAtTheReachIsHitWithinAFewSwings) {
  const ReachCase c = GetParam();
  platform::Random::Seed(4242);
  CharacterController& f = PlaceUnit(FighterKind::Ragdoll, true, 0.0f);
  CharacterController& enemy = PlaceUnit(FighterKind::Ragdoll, false, 30.0f);
  if (c.kind != ItemTypeStabbing::Point_2) {
    f.Pick_Stabbing(rt().Instantiate(game::MeleeTemplateName(c.kind, true), {0, 3, 0}));
  }
  StepSeconds(0.5f);
  const float want = c.share * f.limitX1;
  platform::Vec3 at = enemy.GetTransform().Position();
  at.x += want - GapAhead(f);
  enemy.GetTransform().SetPosition(at);
  StepSeconds(0.3f);
  const float gap = GapAhead(f);
  ASSERT_NEAR(gap, want, 0.3f);
  ASSERT_EQ(gap < f.limitX1, c.share < 1.0f) << "the reach cast sees the enemy only within its length";

  const float cycle = c.kind == ItemTypeStabbing::Point_2 ? kBareSwingCycle : 1.0f + f.speed_Stabbing;
  const float deadline = (c.share < 1.0f ? 4.0f : 6.0f) * cycle;
  const float health = Health(enemy);
  const float x0 = f.GetTransform().Position().x;
  f.Battle_L();
  float landed = -1.0f;
  for (float t = 0; t < deadline && landed < 0; t += kFrame) {
    Step(1);
    if (Health(enemy) < health) landed = t;
  }
  SCOPED_TRACE("gap " + std::to_string(gap) + ", reach " + std::to_string(f.limitX1));
  EXPECT_GE(landed, 0.0f) << "no hit within " << deadline << " s";
  if (c.share > 1.0f) {
    EXPECT_GT(f.GetTransform().Position().x - x0, 0.1f * gap) << "walked in";
  }
}

std::vector<ReachCase> AllCases() {
  std::vector<ReachCase> cases;
  for (int k = 0; k < game::kItemTypeStabbingCount; ++k) {
    for (float share : {0.9f, 1.1f}) cases.push_back({static_cast<ItemTypeStabbing>(k), share});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Kinds, ReachTable, ::testing::ValuesIn(AllCases()),
                         [](const auto& info) { return CaseName(info.param); });

// A sword fighter stands where its blade lands, 2.5 units from its enemy, when its sword
// forearm is cut off: with nothing left to land a swing, it walks in again within one search.
class LostSwordArm : public BattleTest {};

TEST_F(LostSwordArm, AFighterThatLostItsSwordArmWalksIn) {
  CharacterController& f = PlaceUnit(FighterKind::Ragdoll, true, 0.0f);
  CharacterController& enemy = PlaceUnit(FighterKind::Ragdoll, false, 30.0f);
  f.Pick_Stabbing(rt().Instantiate(game::MeleeTemplateName(ItemTypeStabbing::Sword, true), {0, 3, 0}));
  StepSeconds(0.5f);
  platform::Vec3 at = enemy.GetTransform().Position();
  at.x += 2.5f - GapAhead(f);
  enemy.GetTransform().SetPosition(at);
  StepSeconds(0.3f);
  f.Battle_L();
  StepSeconds(0.6f);
  ASSERT_FALSE(f.IsWalking()) << "the blade lands from here";
  Part(f, game::BodyPart::LowerHandRight).Break_Body(false);
  const float x0 = f.GetTransform().Position().x;
  StepSeconds(0.3f + 2 * kFrame);
  EXPECT_TRUE(f.IsWalking());
  EXPECT_GT(f.GetTransform().Position().x - x0, 0.05f) << "toward the enemy";
}

// ---- A battle of swords ends

#ifdef LIMBCLASH_SANITIZED
constexpr int kSwordSeeds = 1;
#else
constexpr int kSwordSeeds = 2;
#endif
constexpr float kSwordBattleCap = 240.0f;

class SwordBattle : public BattleTest {};

// Five a side (Ragdoll, Android, Bambo, Bone, Ragdoll), every fighter with a sword, mirrored:
// one side falls before the cap.
TEST_F(SwordBattle, AMirroredFiveAgainstFiveOfSwordsEnds) {
  constexpr FighterKind kLine[] = {FighterKind::Ragdoll, FighterKind::Android, FighterKind::Bambo, FighterKind::Bone,
                                   FighterKind::Ragdoll};
  for (int seed = 1; seed <= kSwordSeeds; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    platform::Random::Seed(static_cast<std::uint64_t>(seed) * 6007u);
    std::vector<platform::Ref<CharacterController>> sides[2];
    for (int n = 0; n < 5; ++n) {
      const float offset = 4.0f + 3.0f * static_cast<float>(n);
      for (bool left : {true, false}) {
        CharacterController& f = PlaceUnit(kLine[n], left, left ? -offset : offset);
        f.Pick_Stabbing(rt().Instantiate(game::MeleeTemplateName(ItemTypeStabbing::Sword, left),
                                         {left ? -offset : offset, 3, 0}));
        sides[left ? 0 : 1].emplace_back(&f);
      }
    }
    StepSeconds(0.7f);
    manager->Btn_Battle();
    auto standing = [](const std::vector<platform::Ref<CharacterController>>& side) {
      int n = 0;
      for (const auto& f : side) n += f && !f->isDie ? 1 : 0;
      return n;
    };
    float t = 0;
    for (; t < kSwordBattleCap && standing(sides[0]) > 0 && standing(sides[1]) > 0; t += kFrame) Step(1);
    EXPECT_LT(t, kSwordBattleCap) << standing(sides[0]) << " Left and " << standing(sides[1]) << " Right still stand";
    for (platform::Object* obj : rt().FindAllWithTag(game::kTagPlayerLeft)) rt().Destroy(obj);
    for (platform::Object* obj : rt().FindAllWithTag(game::kTagPlayerRight)) rt().Destroy(obj);
    manager->isBattle = false;
    Step(2);
  }
}

}  // namespace
}  // namespace fighter_test
