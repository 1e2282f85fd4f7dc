// A Left Ragdoll holding a sword against a bare-handed Right Ragdoll, over fixed seeds: the
// armed one wins most duels (bare-handed against bare-handed, the Left one wins about a
// quarter of these seeds). A duel ends when one of them dies or after a minute.
#include <gtest/gtest.h>

#include <string>

#include "battle_scene.h"
#include "equipment/melee_templates.h"
#include "platform/random.h"

namespace fighter_test {
namespace {

using game::CharacterController;
using game::FighterKind;

#ifdef LIMBCLASH_SANITIZED
constexpr int kSeeds = 5;
constexpr int kNeededWins = 4;
#else
constexpr int kSeeds = 20;
constexpr int kNeededWins = 15;
#endif

class ArmedDuel : public BattleTest {
 protected:
  // 1: the armed Left fighter won, -1: the Right one, 0: nobody died.
  int Fight(std::uint64_t seed) {
    platform::Random::Seed(seed);
    CharacterController& armed = PlaceUnit(FighterKind::Ragdoll, true, -6.0f);
    CharacterController& bare = PlaceUnit(FighterKind::Ragdoll, false, 6.0f);
    armed.Pick_Stabbing(rt().Instantiate(game::MeleeTemplateName(game::ItemTypeStabbing::Sword, true), {-6, 3, 0}));
    StepSeconds(0.5f);
    EXPECT_TRUE(armed.isWeapon);
    const platform::Ref<CharacterController> a(&armed), b(&bare);
    manager->Btn_Battle();
    for (float t = 0; t < 60.0f; t += kFrame) {
      Step(1);
      if (b && b->isDie) return 1;
      if (a && a->isDie) return -1;
    }
    return 0;
  }
};

TEST_F(ArmedDuel, ASwordBeatsBareHandsMostOfTheTime) {
  int wins = 0;
  std::string record;
  for (int seed = 1; seed <= kSeeds; ++seed) {
    const int result = Fight(static_cast<std::uint64_t>(seed) * 7919u);
    wins += result > 0 ? 1 : 0;
    record += result > 0 ? 'W' : (result < 0 ? 'L' : '-');
    // A fresh arena for the next duel.
    for (platform::Object* obj : rt().FindAllWithTag(game::kTagPlayerLeft)) rt().Destroy(obj);
    for (platform::Object* obj : rt().FindAllWithTag(game::kTagPlayerRight)) rt().Destroy(obj);
    manager->isBattle = false;
    Step(2);
  }
  EXPECT_GE(wins, kNeededWins) << record;
}

}  // namespace
}  // namespace fighter_test
