// Tap placement on the gameplay scene's two halves: the 0.4 s tap limit, the press point,
// presses and releases over the interface, the campaign charge and its notice, the fighter
// limit of 15 units, and what each placement group registers and broadcasts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameplay_fixture.h"

namespace {

using game::SelectionBlock;
using game::Side;
using sandbox_test::GameplayTest;
using sandbox_test::kStandInMark;

// World units: a negative x lies over the Left half and a positive x over the Right, so the sign
// decides which roster a tap fills.
constexpr platform::Vec2 kLeftPoint{-10.0f, 8.0f};
constexpr platform::Vec2 kRightPoint{10.0f, 8.0f};

TEST_F(GameplayTest, TapOfAtMostFourTenthsPlacesLongerDoesNot) {
  struct Case {
    float hold;  // seconds between press and release
    bool placed;
  };
  // 0.40 pins the limit as inclusive and 0.41 is just past it; the outer two cases show that the
  // result does not flip again further away.
  const Case cases[] = {{0.05f, true}, {0.40f, true}, {0.41f, false}, {1.0f, false}};
  LoadGameplay();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hold);
    Select(&SelectionBlock::isBow);
    // Bows from earlier cases stay on the roster, so each case is judged by growth: the second
    // goes from 1 to 2 and counts as 1. The sizes are unsigned, so a roster that shrank would wrap
    // to a huge number and fail.
    const std::size_t before = controller->listObject_Left.size();
    Tap(kLeftPoint, c.hold);
    EXPECT_EQ(controller->listObject_Left.size() - before, c.placed ? 1u : 0u);
  }
}

TEST_F(GameplayTest, PlacementStandsAtThePressPointUnrotatedWhereverTheReleaseIs) {
  // A still stand-in for the bow, so the placed object is read where it was put, before any
  // fall (the game's own bow drops to the floor).
  const std::string bowName = "Bow_L";
  // The factory ignores its spawn argument and sets no position itself, so the position checked
  // below has to come from the placement. The name is captured by value, so the stored callback
  // does not depend on the local string.
  rt().RegisterTemplate(bowName, [bowName](platform::Runtime& r, const platform::Spawn&) {
    return r.CreateObject(kStandInMark + bowName);
  });
  LoadGameplay();
  Select(&SelectionBlock::isBow);
  // The release at (-3, 14) is also over the Left half and 0.2 s is within the limit. An object
  // placed at the release point would still join the Left roster, so only the position checks
  // below can tell the two apart.
  TapScreen(ScreenOf(kLeftPoint), 0.2f, ScreenOf({-3.0f, 14.0f}));
  ASSERT_EQ(controller->listObject_Left.size(), 1u);
  platform::Object* bow = controller->listObject_Left[0].Get();
  ASSERT_NE(bow, nullptr);
  EXPECT_EQ(bow->Name(), std::string(kStandInMark) + "Bow_L");
  const platform::Vec3 at = bow->GetTransform().Position();
  // The point goes from world to screen and back, which costs some rounding, hence the tolerance;
  // z does not depend on that trip and is compared exactly.
  EXPECT_NEAR(at.x, kLeftPoint.x, 1e-3f);
  EXPECT_NEAR(at.y, kLeftPoint.y, 1e-3f);
  EXPECT_EQ(at.z, 0.0f);
  const platform::Quat turn = bow->GetTransform().Rotation();
  // For a unit quaternion, w = 1 leaves nothing for the other parts, which means no rotation.
  EXPECT_FLOAT_EQ(turn.w, 1.0f);
  EXPECT_EQ(leftHalf->mousePosition.z, 0.0f);
  EXPECT_TRUE(controller->listObject_Right.empty());
}

TEST_F(GameplayTest, ReleaseOverTheInterfacePlacesNothing) {
  LoadGameplay();
  Select(&SelectionBlock::isBow);
  // Released over a fighter button: no click either, since the press began on the arena.
  TapScreen(ScreenOf(kLeftPoint), 0.1f, ScreenOf(ButtonNamed("Android_Xam")));
  EXPECT_TRUE(controller->listObject_Left.empty());
  // Had the release counted as a click on the fighter button, the selection would have moved off
  // the bow.
  EXPECT_TRUE(manager->isBow);
}

TEST_F(GameplayTest, PressOverTheInterfaceKeepsTheLastAcceptedPress) {
  LoadGameplay();
  Select(&SelectionBlock::isBow);
  Tap(kLeftPoint);
  ASSERT_EQ(controller->listObject_Left.size(), 1u);
  const platform::Vec3 kept = leftHalf->mousePosition;
  const double keptTime = leftHalf->touch0StartTime;
  // The wait makes an overwritten press time show up as a difference. It also puts the coming
  // release over a second after the kept press, beyond the 0.4 s limit, so that release places
  // nothing.
  StepSeconds(1.0f);
  // A press on the Left count box (over the Left half), released on the arena at once.
  TapScreen(ScreenOf(ButtonNamed("CountLeft")), 0.1f, ScreenOf(kLeftPoint));
  EXPECT_EQ(controller->listObject_Left.size(), 1u);
  EXPECT_EQ(leftHalf->mousePosition, kept);
  EXPECT_EQ(leftHalf->touch0StartTime, keptTime);
}

TEST_F(GameplayTest, CampaignChargesThePriceAndRefusesWhenTheBalanceIsShort) {
  LoadGameplay(/*campaign=*/true);
  game::GameData::SetCoin(100);
  int finds = 0;
  manager->m_FindGun_L.Add([&finds] { ++finds; });
  // The price equals the balance, so this covers the edge where 100 coins just suffice and leave
  // 0.
  Select(&SelectionBlock::isBow, 100);
  Tap(kLeftPoint);
  EXPECT_EQ(controller->listObject_Left.size(), 1u);
  EXPECT_EQ(game::GameData::Coin(), 0);
  EXPECT_EQ(controller->txt_Coin->GetText(), "0");
  EXPECT_FALSE(controller->panelLimitCoin->ActiveSelf());
  EXPECT_EQ(finds, 1);

  // The bow is still selected at 100 coins, now against a balance of 0.
  Tap(kLeftPoint);
  EXPECT_EQ(controller->listObject_Left.size(), 1u);
  EXPECT_TRUE(controller->panelLimitCoin->ActiveSelf());
  EXPECT_EQ(game::GameData::Coin(), 0);
  EXPECT_EQ(finds, 2);  // the fighters still look for what lies on their side
}

TEST_F(GameplayTest, SandboxPlacementIsFree) {
  LoadGameplay();
  game::GameData::SetCoin(50);
  // The price is above the 50 coins held, so a charge or a balance check would show here.
  Select(&SelectionBlock::isShield_Iron, 100);
  Tap(kRightPoint);
  EXPECT_EQ(controller->listObject_Right.size(), 1u);
  EXPECT_EQ(game::GameData::Coin(), 50);
  EXPECT_FALSE(controller->panelLimitCoin->ActiveSelf());
}

TEST_F(GameplayTest, FourteenFightersAndAMountMakeFifteenAndTheNextFighterIsRefused) {
  LoadGameplay();
  Select(&SelectionBlock::isRagdoll_Xam);
  for (int i = 0; i < 14; ++i) {
    // ActionEquids is called without a tap, so the press point is set by hand. It runs from x = -4
    // to x = -30 in steps of 2, which keeps the fighters apart and all on the Left.
    leftHalf->mousePosition = {-4.0f - 2.0f * static_cast<float>(i), 2.0f, 0.0f};
    leftHalf->ActionEquids();
  }
  EXPECT_EQ(controller->value_Left, 14);
  Select(&SelectionBlock::isHorse);
  // The mount goes to the last point of the loop and counts as one unit: 14 + 1 = 15.
  leftHalf->ActionEquids();
  EXPECT_EQ(controller->value_Left, 15);
  Step();

  Select(&SelectionBlock::isRagdoll_Xam);
  Tap(kLeftPoint);
  EXPECT_EQ(controller->value_Left, 15);
  EXPECT_EQ(controller->listObject_Left.size(), 15u);
  EXPECT_TRUE(controller->panelLimitHumanGreen->ActiveSelf());
  EXPECT_FALSE(controller->panelLimitHumanRed->ActiveSelf());

  // Only fighters are held back: another mount still joins.
  Select(&SelectionBlock::isHorse);
  Tap(kLeftPoint);
  // The count may pass 15 this way, so code reading it must not take 15 as its maximum.
  EXPECT_EQ(controller->value_Left, 16);
  // The other side is not full.
  Select(&SelectionBlock::isRagdoll_Xam);
  Tap(kRightPoint);
  EXPECT_EQ(controller->value_Right, 1);
}

TEST_F(GameplayTest, EachGroupPlacesItsSidesTemplateRegistersAndBroadcasts) {
  struct Case {
    bool SelectionBlock::*flag;
    const char* left;
    const char* right;
    bool unit;
    platform::Signal game::GameManager::*findLeft;  // nullptr: nothing fires
    platform::Signal game::GameManager::*findRight;
  };
  using GM = game::GameManager;
  // Both names are written out because a pair need not share a stem, as with stormbreaker_L and
  // stormbreake_R. They are compared exactly, so they must match the template names letter for
  // letter.
  const Case cases[] = {
      {&SelectionBlock::isBow, "Bow_L", "Bow_R", false, &GM::m_FindGun_L, &GM::m_FindGun_R},
      {&SelectionBlock::isStormbreaker, "stormbreaker_L", "stormbreake_R", false, &GM::m_FindStab_L, &GM::m_FindStab_R},
      {&SelectionBlock::isArmor_Persian, "armor_Persion_L", "armor_Persion_R", false, &GM::m_FindArmor_L,
       &GM::m_FindArmor_R},
      {&SelectionBlock::isShield_Roman, "shield_Roman_L", "shield_Roman_R", false, &GM::m_FindShile_L,
       &GM::m_FindShile_R},
      {&SelectionBlock::isCamera, "camera_L", "camera_R", false, &GM::m_FindXmen_L, &GM::m_FindXmen_R},
      {&SelectionBlock::isBomb, "bomb_L", "bomb_R", false, &GM::m_FindBomb_L, &GM::m_FindBomb_R},
      {&SelectionBlock::isElephants, "ele_L", "ele_R", true, &GM::m_FindPet_L, &GM::m_FindPet_R},
      {&SelectionBlock::isDragon, "dragon_L", "dragon_R", true, nullptr, nullptr},
      {&SelectionBlock::isPanzer, "panzer_L", "panzer_R", true, nullptr, nullptr},
      {&SelectionBlock::isClay, "clay_L", "clay_R", false, nullptr, nullptr},
  };
  using Broadcast = platform::Signal GM::*;
  // Listening to all the find signals, not just the expected one, also catches a broadcast to the
  // wrong side or group.
  const Broadcast everyFind[] = {&GM::m_FindStab_L,  &GM::m_FindStab_R,  &GM::m_FindGun_L,   &GM::m_FindGun_R,
                                 &GM::m_FindPet_L,   &GM::m_FindPet_R,   &GM::m_FindArmor_L, &GM::m_FindArmor_R,
                                 &GM::m_FindShile_L, &GM::m_FindShile_R, &GM::m_FindXmen_L,  &GM::m_FindXmen_R,
                                 &GM::m_FindBomb_L,  &GM::m_FindBomb_R};
  LoadGameplay();
  std::vector<Broadcast> fired;
  std::size_t rosterAtFire = 0;
  // Handlers are added once, before the cases; adding them per case would record one broadcast
  // several times.
  for (Broadcast b : everyFind) {
    (manager->*b).Add([&fired, &rosterAtFire, b, this] {
      fired.push_back(b);
      // The roster total is taken during the broadcast, to show that the new object is registered
      // before the listeners search for it.
      rosterAtFire = controller->listObject_Left.size() + controller->listObject_Right.size();
    });
  }
  for (const Case& c : cases) {
    for (const bool left : {true, false}) {
      SCOPED_TRACE(std::string(left ? c.left : c.right));
      const Side side = left ? Side::Left : Side::Right;
      Select(c.flag);
      // Cleared after the selection, so that only what the tap itself fires is counted.
      fired.clear();
      const int countBefore = controller->Count(side);
      const std::size_t rosterBefore = controller->Roster(side).size();
      Tap(left ? kLeftPoint : kRightPoint);
      // This must stop the test on failure, since back() on an empty roster is undefined.
      ASSERT_EQ(controller->Roster(side).size(), rosterBefore + 1);
      const platform::Object* placed = controller->Roster(side).back().Get();
      ASSERT_NE(placed, nullptr);
      // The game's own template where one is registered, else the fixture's stand-in.
      const std::string name = left ? c.left : c.right;
      EXPECT_TRUE(placed->Name() == name || placed->Name() == std::string(kStandInMark) + name) << placed->Name();
      EXPECT_EQ(controller->Count(side) - countBefore, c.unit ? 1 : 0);
      const Broadcast expected = left ? c.findLeft : c.findRight;
      // A null member pointer tests as false, so the dragon, panzer and clay rows require complete
      // silence.
      if (expected) {
        ASSERT_EQ(fired.size(), 1u);
        EXPECT_EQ(fired[0], expected);
        EXPECT_EQ(rosterAtFire, controller->listObject_Left.size() + controller->listObject_Right.size());
      } else {
        EXPECT_TRUE(fired.empty());
      }
    }
  }
}

TEST_F(GameplayTest, NothingSelectedPlacesNothingAndTheEffectGoesAfterOneSecond) {
  LoadGameplay();
  Tap(kLeftPoint);
  EXPECT_TRUE(controller->listObject_Left.empty());
  EXPECT_EQ(rt().FindByName(game::kSpawnEffectTemplate), nullptr);

  Select(&SelectionBlock::isBow);
  Tap(kLeftPoint);
  // Checked first, because the final null check would also pass if the effect had never appeared.
  ASSERT_NE(rt().FindByName(game::kSpawnEffectTemplate), nullptr);
  StepSeconds(0.8f);
  EXPECT_NE(rt().FindByName(game::kSpawnEffectTemplate), nullptr);
  // 0.8 s and then 1.1 s in total bracket the one-second life without depending on the exact
  // frame.
  StepSeconds(0.3f);
  EXPECT_EQ(rt().FindByName(game::kSpawnEffectTemplate), nullptr);
}

}  // namespace
