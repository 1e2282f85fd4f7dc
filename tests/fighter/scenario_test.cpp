// A whole bare-handed duel: a Left and a Right Ragdoll 12 units apart, started by the Battle
// button. They walk together, trade blows, limbs break, one dies, and its side counts one
// unit fewer 4 s later, when its body is removed.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "battle_scene.h"

namespace fighter_test {
namespace {

using game::CharacterController;
using game::FighterKind;

struct Watch {
  platform::Ref<CharacterController> fighter;
  float startHealth = 0;
  bool hurt = false;       // some part lost health
  bool lostLimb = false;   // some part fell off and vanished
  float diedAt = -1;       // game seconds since Battle, or -1
};

float Health(const CharacterController& f) {
  float sum = 0;
  for (const auto& part : f.body) sum += part->Get<game::Blance>()->healthy;
  return sum;
}

class Duel : public BattleTest {};

TEST_F(Duel, TwoRagdollsWalkTogetherTradeBlowsLoseLimbsAndOneDies) {
  std::array<Watch, 2> sides;
  sides[0].fighter = &PlaceUnit(FighterKind::Ragdoll, true, -6.0f);
  sides[1].fighter = &PlaceUnit(FighterKind::Ragdoll, false, 6.0f);
  for (Watch& w : sides) w.startHealth = Health(*w.fighter);
  ASSERT_EQ(controller->value_Left, 1);
  ASSERT_EQ(controller->value_Right, 1);

  manager->Btn_Battle();
  ASSERT_TRUE(manager->isBattle);
  float now = 0;
  float closestGap = 1e9f;
  int firstDead = -1;
  // One frame, watching both fighters.
  auto frame = [&] {
    Step(1);
    now += kFrame;
    if (sides[0].fighter && sides[1].fighter) {
      closestGap = std::min(closestGap, std::abs(sides[1].fighter->Body1->Position().x - sides[0].fighter->Body1->Position().x));
    }
    for (int s = 0; s < 2; ++s) {
      Watch& w = sides[static_cast<std::size_t>(s)];
      if (!w.fighter) continue;
      w.hurt = w.hurt || Health(*w.fighter) < w.startHealth;
      for (const auto& part : w.fighter->body) w.lostLimb = w.lostLimb || !part->ActiveInHierarchy();
      if (w.fighter->isDie && w.diedAt < 0) {
        w.diedAt = now;
        if (firstDead < 0) firstDead = s;
      }
    }
  };
  while (firstDead < 0 && now < 60.0f) frame();
  ASSERT_GE(firstDead, 0) << "nobody died within a minute";
  EXPECT_LT(closestGap, 3.0f) << "they walked together";
  EXPECT_TRUE(sides[0].hurt && sides[1].hurt) << "both took blows";

  // The dead one's side still counts it for 4 s; then its removal counts it down once.
  Watch& dead = sides[static_cast<std::size_t>(firstDead)];
  auto count = [&] { return firstDead == 0 ? controller->value_Left : controller->value_Right; };
  while (now < dead.diedAt + 3.9f) frame();
  EXPECT_EQ(count(), 1);
  EXPECT_TRUE(dead.fighter) << "the body lies there until its removal";
  while (now < dead.diedAt + 4.1f) frame();
  EXPECT_EQ(count(), 0);
  EXPECT_FALSE(dead.fighter) << "the body was removed";
  EXPECT_TRUE(sides[0].lostLimb || sides[1].lostLimb) << "a limb broke off";
}

}  // namespace
}  // namespace fighter_test
