// The fighting creatures in the gameplay scene, played as a player plays them: a Left
// dragon, wolf, eagle and three-barrelled toilet from the Creatures page against four Right
// Ragdolls, then Battle. The breath, the bites, the talons and the bullets come out and hurt
// the fighters, the fighters hurt the creatures back, a win panel opens and each side's
// count equals what still lives on it.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "fighter/character_controller.h"
#include "core/toilet_shot.h"
#include "pets/pet_manager.h"
#include "sandbox/gameplay_fixture.h"

namespace pets_test {
namespace {

using game::ItemTypePet;

constexpr int kBattleFrameCap = 60 * 180;  // three simulated minutes

class PetsBattleScenario : public sandbox_test::GameplayTest {
 protected:
  void SetUp() override {
    LoadGameplay();
    StepSeconds(0.5f);
  }
  int Live(bool left) {
    int live = 0;
    for (auto* pet : rt().FindAll<game::PetManager>()) live += (pet->isLeft == left && !pet->isDie) ? 1 : 0;
    for (auto* fighter : rt().FindAll<game::CharacterController>()) {
      live += (fighter->isPlayer_Left == left && !fighter->isDie) ? 1 : 0;
    }
    return live;
  }
};

TEST_F(PetsBattleScenario, FourCreaturesAgainstFourRagdollsFightToAWinPanel) {
  Click(ButtonNamed("TabCreatures"));
  const std::pair<const char*, platform::Vec2> creatures[] = {
      {"Pet_Toilet3", {-22.0f, 2.0f}}, {"Pet_Dragon", {-16.0f, 2.0f}},
      {"Pet_Wolf", {-9.0f, 2.0f}},     {"Pet_Eagle", {-12.0f, 10.0f}}};
  for (const auto& [button, at] : creatures) {
    Click(ButtonNamed(button));
    Tap(at);
  }
  Click(ButtonNamed("TabFighters"));
  Click(ButtonNamed("Ragdoll_Xam"));
  for (float x : {8.0f, 12.0f, 16.0f, 20.0f}) Tap({x, 2.0f});
  ASSERT_EQ(controller->value_Left, 4);
  ASSERT_EQ(controller->value_Right, 4);
  std::map<ItemTypePet, platform::Ref<game::PetManager>> pets;
  for (auto* pet : rt().FindAll<game::PetManager>()) pets[pet->itemTypePet] = platform::Ref<game::PetManager>(pet);
  ASSERT_EQ(pets.size(), 4u);
  std::map<ItemTypePet, int> startHealth;
  for (auto& [kind, pet] : pets) startHealth[kind] = pet->Healthy;
  StepSeconds(1.0f);  // they land

  Click(ButtonNamed("BtnBattle"));
  ASSERT_TRUE(manager->isBattle);
  // What each creature put out during the battle: its attack object on, the toilet's shots.
  std::map<ItemTypePet, bool> struck;
  bool shotSeen = false;
  bool fightersHurt = false;
  const bool ended = StepUntil(
      [&] {
        for (auto& [kind, pet] : pets) {
          if (!pet) continue;
          if (platform::Object* attack = pet->effect_Fire.Get(); attack && attack->ActiveSelf()) struck[kind] = true;
        }
        shotSeen = shotSeen || rt().FindByName(game::kToiletShotLeft) != nullptr;
        for (auto* fighter : rt().FindAll<game::CharacterController>()) fightersHurt = fightersHurt || fighter->isDie;
        return WinShown();
      },
      kBattleFrameCap);
  ASSERT_TRUE(ended) << "no win panel; left " << controller->value_Left << " right " << controller->value_Right;
  EXPECT_TRUE(struck[ItemTypePet::Dragon]) << "the breath";
  EXPECT_TRUE(struck[ItemTypePet::Wolf]) << "the bite";
  EXPECT_TRUE(struck[ItemTypePet::Eagle]) << "the talons";
  EXPECT_TRUE(shotSeen) << "the toilet's bullets";
  EXPECT_TRUE(fightersHurt) << "a fighter fell";
  bool foughtBack = false;  // a creature lost health (or died) to the fighters
  for (auto& [kind, pet] : pets) foughtBack = foughtBack || !pet || pet->Healthy < startHealth[kind];
  EXPECT_TRUE(foughtBack);
  StepSeconds(1.5f);  // the dead go
  EXPECT_EQ(controller->value_Left, Live(true));
  EXPECT_EQ(controller->value_Right, Live(false));
}

}  // namespace
}  // namespace pets_test
