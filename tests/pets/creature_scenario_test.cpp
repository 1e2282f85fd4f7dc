// A creature in the gameplay scene, played as a player plays it: a Left creature of the
// Dragon kind (it does not attack yet) from the Creatures page and a Right ragdoll from the
// Fighters page, tapped 10 units apart, then Battle. The ragdoll finds the creature by its
// tag, walks up and wears it down with its bare hands until it dies; the creature's root
// goes a second later, the Left count drops once and the red win panel shows.
#include <gtest/gtest.h>

#include "fighter/character_controller.h"
#include "pets/pet_manager.h"
#include "sandbox/gameplay_fixture.h"
#include "test_creature.h"

namespace pets_test {
namespace {

constexpr int kBattleFrameCap = 60 * 60;  // a simulated minute at 60 frames a second
constexpr int kCreatureHealth = 150;      // five bare-handed contacts of 30 and one more

class CreatureScenario : public sandbox_test::GameplayTest {
 protected:
  void SetUp() override {
    // The Dragon button's Left template is the test creature until the real one comes.
    RegisterTestCreature(rt(), "dragon_L", {game::ItemTypePet::Dragon, true, kCreatureHealth});
    LoadGameplay();
    StepSeconds(0.5f);
  }
};

TEST_F(CreatureScenario, ARagdollWearsDownALeftCreatureWithBareHandsAndTheRedSideWins) {
  Click(ButtonNamed("TabCreatures"));
  Click(ButtonNamed("Pet_Dragon"));
  Tap({-5.0f, 2.0f});
  Click(ButtonNamed("TabFighters"));
  Click(ButtonNamed("Ragdoll_Xam"));
  Tap({5.0f, 2.0f});
  ASSERT_EQ(controller->value_Left, 1);
  ASSERT_EQ(controller->value_Right, 1);
  auto pets = rt().FindAll<game::PetManager>();
  ASSERT_EQ(pets.size(), 1u);
  game::PetManager& pet = *pets.front();
  const platform::Ref<platform::Object> root(&pet.Owner());
  EXPECT_EQ(pet.Owner().Tag(), game::kTagPlayerLeft);
  StepSeconds(1.0f);  // they land

  Click(ButtonNamed("BtnBattle"));
  ASSERT_TRUE(manager->isBattle);
  const bool died = StepUntil([&] { return pet.isDie; }, kBattleFrameCap);
  ASSERT_TRUE(died) << "the creature still has " << pet.Healthy;
  EXPECT_LT(pet.Healthy, 0);
  EXPECT_EQ(controller->value_Left, 1) << "counted off only when it goes";
  StepSeconds(0.9f);
  EXPECT_TRUE(root) << "the root stays a second";
  StepSeconds(0.2f);
  EXPECT_FALSE(root);
  EXPECT_EQ(controller->value_Left, 0);
  EXPECT_EQ(controller->value_Right, 1);
  EXPECT_TRUE(controller->panelRedWin->ActiveSelf());
  EXPECT_FALSE(controller->panelGreenWin->ActiveSelf());
  StepSeconds(2.0f);
  EXPECT_EQ(controller->value_Left, 0) << "once";
}

}  // namespace
}  // namespace pets_test
