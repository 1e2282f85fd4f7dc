// A mount in the gameplay scene, played as a player plays it: a Left Ragdoll and a sword
// tapped in front of it, then a Left horse within the mount search's 15 units, two
// bare-handed Right Ragdolls across the arena, then Battle. The fighter takes up the sword,
// then the horse, rides it into the enemy and fights from the seat; whichever falls first,
// the battle ends with a win panel and counts that equal the units still standing.
#include <gtest/gtest.h>

#include "fighter/character_controller.h"
#include "pets/pet_manager.h"
#include "sandbox/gameplay_fixture.h"

namespace pets_test {
namespace {

constexpr int kBattleFrameCap = 60 * 90;  // a simulated minute and a half
constexpr float kTapHeight = 8.0f;        // taps this high over the floor; things drop

class MountScenario : public sandbox_test::GameplayTest {
 protected:
  void SetUp() override {
    LoadGameplay();
    StepSeconds(0.5f);
  }
  void PlaceFighter(float x) {
    Click(ButtonNamed("TabFighters"));
    Click(ButtonNamed("Ragdoll_Xam"));
    Tap({x, kTapHeight});
  }
  void PlaceItem(const char* tab, const char* button, float x) {
    Click(ButtonNamed(tab));
    platform::Object& item = ButtonNamed(button);
    DragIntoView(item);
    Click(item);
    Tap({x, kTapHeight});
  }
  // Units alive on a side: fighters not dead and creatures not dead, still in the scene.
  int LiveUnits(game::Side side) {
    int live = 0;
    for (const auto& unit : controller->Roster(side)) {
      if (!unit) continue;
      if (const auto* f = unit->Get<game::CharacterController>()) live += f->isDie ? 0 : 1;
      if (const auto* p = unit->Get<game::PetManager>()) live += p->isDie ? 0 : 1;
    }
    return live;
  }
};

TEST_F(MountScenario, AFighterRidesAHorseIntoTheEnemyAndTheBattleEnds) {
  PlaceFighter(-16.0f);
  PlaceItem("TabMelee", "Stab_Sword", -13.0f);
  auto fighters = rt().FindAll<game::CharacterController>();
  ASSERT_EQ(fighters.size(), 1u);
  game::CharacterController& rider = *fighters.front();
  ASSERT_TRUE(StepUntil([&] { return rider.isStabbing; }, 60 * 10)) << "the sword is taken up";
  PlaceItem("TabCreatures", "Pet_Horse", -6.0f);
  auto mounts = rt().FindAll<game::PetManager>();
  ASSERT_EQ(mounts.size(), 1u);
  game::PetManager& horse = *mounts.front();
  const platform::Ref<platform::Object> horseRoot(&horse.Owner());
  ASSERT_TRUE(StepUntil([&] { return rider.isPetMounts; }, 60 * 10)) << "the horse is taken up";
  EXPECT_EQ(horse.player.Get(), &rider);
  StepSeconds(0.5f);
  PlaceFighter(14.0f);
  PlaceFighter(18.0f);
  ASSERT_EQ(controller->value_Left, 2);
  ASSERT_EQ(controller->value_Right, 2);
  StepSeconds(1.0f);

  const float start = horse.Owner().GetTransform().Position().x;
  Click(ButtonNamed("BtnBattle"));
  ASSERT_TRUE(manager->isBattle);
  // The charge: the horse carries its rider toward the enemy and stops where it fights.
  ASSERT_TRUE(StepUntil([&] { return !horseRoot || horse.Owner().GetTransform().Position().x > start + 10.0f; }, 60 * 10));
  ASSERT_TRUE(horseRoot);
  EXPECT_NEAR(rider.Body3->Position().x, horse.Owner().GetTransform().Position().x, 1.0f) << "carried on the seat";
  // The battle runs to its end.
  const bool ended = StepUntil([&] { return WinShown(); },
                               kBattleFrameCap);
  ASSERT_TRUE(ended) << "Left " << controller->value_Left << ", Right " << controller->value_Right;
  StepSeconds(1.5f);
  EXPECT_EQ(controller->value_Left, LiveUnits(game::Side::Left));
  EXPECT_EQ(controller->value_Right, LiveUnits(game::Side::Right));
  if (!horseRoot) {
    EXPECT_FALSE(rider.isPetMounts) << "a rider whose mount fell fights on foot";
  }
}

}  // namespace
}  // namespace pets_test
