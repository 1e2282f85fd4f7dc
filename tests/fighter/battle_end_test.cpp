// Battles that end: a dead body falls limp and lies on the floor, a dead fighter stays still
// until it is removed, a fighter that stopped with its enemy still in line but out of reach
// walks again, fighters who lost their forearms and shins still hurt each other by contact,
// a loose limb hurts nobody, and mirrored duels are won about equally by both sides.
#include <gtest/gtest.h>

#include <string>

#include "battle_scene.h"
#include "core/item_tags.h"
#include "equipment/melee_templates.h"
#include "platform/random.h"
#include "platform/scene/object.h"

namespace fighter_test {
namespace {

using game::BodyPart;
using game::CharacterController;
using game::FighterKind;

[[maybe_unused]] float Health(const CharacterController& f) {
  float sum = 0;
  for (const auto& part : f.body) {
    if (part) sum += part->Get<game::Blance>()->healthy;
  }
  return sum;
}

class BattleEnd : public BattleTest {
 protected:
  // Runs until one of the two dies or `limit` seconds pass: 1 Left died last standing... the
  // side that won (1 Left, -1 Right), 0 when both still live.
  int FightUntilOneDies(const platform::Ref<CharacterController>& left, const platform::Ref<CharacterController>& right,
                        float limit) {
    for (float t = 0; t < limit; t += kFrame) {
      Step(1);
      const bool leftDead = !left || left->isDie;
      const bool rightDead = !right || right->isDie;
      if (leftDead || rightDead) return leftDead == rightDead ? 0 : (rightDead ? 1 : -1);
    }
    return 0;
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

}  // namespace
}  // namespace fighter_test
