// The crossbow, bow, magic staff, bazooka and book buttons played the way a player plays
// them: a fighter tapped onto a side, the Ranged tab, the item's button, a tap near the
// fighter; the fighter takes the item up, and in a battle the weapons shoot. Then the book's
// scenario: a Left fighter with a tapped book wins the first Right fighter over.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "fighter/blance.h"
#include "platform/physics/rigid_body.h"
#include "fighter/character_controller.h"
#include "sandbox/gameplay_fixture.h"

namespace ranged_test {
namespace {

using game::CharacterController;
using game::Side;

constexpr float kDropHeight = 3.0f;  // everything is tapped this high over the floor's top
constexpr float kTakeCapSeconds = 8.0f;

class SpecialPlacementTest : public sandbox_test::GameplayTest {
 protected:
  void SetUp() override {
    LoadGameplay();
    StepSeconds(0.5f);
  }
  CharacterController* PlaceFighter(float x) {
    Click(ButtonNamed("TabFighters"));
    Click(ButtonNamed("Ragdoll_Xam"));
    const Side side = x < 0 ? Side::Left : Side::Right;
    Tap({x, kDropHeight});
    const auto& roster = controller->Roster(side);
    if (roster.empty() || !roster.back()) return nullptr;
    return roster.back()->GetInChildren<CharacterController>();
  }
  // The Ranged tab, the item's button, a tap at `x`; the placed item.
  platform::Object* PlaceItem(const std::string& handler, float x) {
    Click(ButtonNamed("TabRanged"));
    platform::Object& button = ButtonNamed(handler);
    DragIntoView(button);
    Click(button);
    const Side side = x < 0 ? Side::Left : Side::Right;
    const std::size_t before = controller->Roster(side).size();
    Tap({x, kDropHeight});
    if (controller->Roster(side).size() != before + 1) return nullptr;
    return controller->Roster(side).back().Get();
  }
  bool TakesUp(const platform::Ref<CharacterController>& fighter) {
    return StepUntil([&] { return !fighter || fighter->isWeapon; }, static_cast<int>(kTakeCapSeconds / kFrame)) &&
           fighter;
  }
};

TEST_F(SpecialPlacementTest, EachButtonPlacesAnItemThatAFighterOfEitherSideTakesUpAndUses) {
  struct Case {
    const char* handler;
    const char* stem;  // the catalogue name
    const char* shot;  // what its shots are named ("" for the book)
    bool level;        // its first shot leaves closer to level than to steep
  };
  const Case cases[] = {
      {"Rang_Cross", "cross", "CrossBolt", true},
      {"Rang_Bow", "Bow", "Arrow", true},
      {"Rang_Magic", "Magic", "MagicOrb", true},
      // The bazooka reaches across the arena, so it fires as the battle starts, while a Right
      // holder's two-hand grip may still be settling: its first rocket can leave steeply.
      {"Rang_BZK", "Bzk", "BzkRocket", false},
      {"Rang_BookMagic", "bookMagic", "", false},
  };
  for (const Case& c : cases) {
    for (Side side : {Side::Left, Side::Right}) {
      const bool left = side == Side::Left;
      SCOPED_TRACE(std::string(c.handler) + (left ? " Left" : " Right"));
      const float sign = left ? -1.0f : 1.0f;
      CharacterController* placed = PlaceFighter(sign * 8.0f);
      ASSERT_NE(placed, nullptr);
      const platform::Ref<CharacterController> fighter(placed);
      StepSeconds(0.5f);
      platform::Object* item = PlaceItem(c.handler, sign * 4.0f);
      ASSERT_NE(item, nullptr);
      EXPECT_EQ(item->Name(), std::string(c.stem) + (left ? "_L" : "_R"));
      ASSERT_TRUE(TakesUp(fighter)) << "the fighter took it up";
      if (*c.shot == '\0') {
        EXPECT_TRUE(fighter->isBookMagic);
        EXPECT_TRUE(fighter->bookMagic->ActiveInHierarchy()) << "its own book shows";
      } else {
        EXPECT_EQ(fighter->ranged.Get(), item);
        // A bare-handed enemy across the arena, and the battle: the weapon shoots.
        ASSERT_NE(PlaceFighter(-sign * 30.0f), nullptr);
        StepSeconds(0.5f);
        Click(ButtonNamed("BtnBattle"));
        const std::string shot = std::string(c.shot) + (left ? "_L" : "_R");
        EXPECT_TRUE(StepUntil([&] { return rt().FindByName(shot) != nullptr; }, static_cast<int>(6.0f / kFrame)))
            << "no " << shot << " was shot";
        // It leaves toward the enemy, closer to level than to steep.
        if (platform::Object* first = rt().FindByName(shot)) {
          const platform::Vec2 v = first->Get<platform::RigidBody>()->Velocity();
          EXPECT_GT(v.x * -sign, 0.0f) << "toward the enemy";
          if (c.level) {
            EXPECT_LT(std::fabs(v.y), std::fabs(v.x)) << "not into the floor or the sky";
          }
        }
      }
      Click(ButtonNamed("BtnReset"));
      Step();
    }
  }
}

float Health(const CharacterController& f) {
  float sum = 0;
  for (const auto& part : f.body) sum += part->Get<game::Blance>()->healthy;
  return sum;
}

TEST_F(SpecialPlacementTest, ABookWinsTheFirstRightFighterOverWhoThenFightsItsOldAlly) {
  const platform::Ref<CharacterController> holder(PlaceFighter(-8.0f));
  ASSERT_TRUE(holder);
  StepSeconds(0.5f);
  ASSERT_NE(PlaceItem("Rang_BookMagic", -4.0f), nullptr);
  ASSERT_TRUE(TakesUp(holder));
  ASSERT_TRUE(holder->isBookMagic);
  // Two bare-handed Right fighters, too far off to swing at the holder before the change.
  const platform::Ref<CharacterController> first(PlaceFighter(14.0f));
  const platform::Ref<CharacterController> second(PlaceFighter(24.0f));
  ASSERT_TRUE(first && second);
  StepSeconds(0.5f);
  ASSERT_EQ(controller->value_Left, 1);
  ASSERT_EQ(controller->value_Right, 2);
  const float allyHealth = Health(*second);
  Click(ButtonNamed("BtnBattle"));
  StepSeconds(3.9f);
  EXPECT_FALSE(first->isPlayer_Left) << "not yet: the search at 1 s, the change 3 s later";
  StepSeconds(0.3f);
  ASSERT_TRUE(first->isPlayer_Left) << "about 4 s after Battle the first Right fighter is Left";
  EXPECT_FALSE(second->isPlayer_Left);
  EXPECT_EQ(controller->value_Left, 2);
  EXPECT_EQ(controller->value_Right, 1);
  EXPECT_TRUE(first->Effect1->ActiveSelf()) << "it glows";
  // It turns on its old ally.
  EXPECT_TRUE(StepUntil([&] { return !second || Health(*second) < allyHealth; }, static_cast<int>(25.0f / kFrame)))
      << "the converted fighter never hurt its old ally";
}

}  // namespace
}  // namespace ranged_test
