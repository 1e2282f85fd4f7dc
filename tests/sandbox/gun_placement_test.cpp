// Every gun button of the gameplay panel, played the way a player plays it: a fighter tapped
// onto a side, the Ranged tab, the gun's button, a tap near the fighter; the fighter walks to
// the gun, takes it up and holds it. Then a whole battle: a Left fighter with a tapped
// machine gun against a bare-handed Right fighter, over fixed seeds.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "equipment/ranged_manager.h"
#include "fighter/character_controller.h"
#include "gameplay_fixture.h"
#include "platform/physics/fixed_joint.h"
#include "platform/random.h"
#include "ranged/gun2d.h"
#include "ranged/gun_templates.h"
#include "sandbox/item_table.h"

namespace sandbox_test {
namespace {

using game::CharacterController;
using game::Side;

constexpr float kFighterX = 8.0f;   // the fighter's distance from the middle, world units
constexpr float kItemGap = 4.0f;    // the gun lands this far from the fighter, toward the middle
constexpr float kDropHeight = 3.0f; // both are tapped this high over the floor's top
constexpr float kTakeCapSeconds = 8.0f;

// The button rows of the twelve held guns.
std::vector<const game::ItemRow*> GunRows() {
  std::vector<const game::ItemRow*> rows;
  for (const game::ItemRow& row : game::ItemRows()) {
    for (const char* stem : game::GunTemplateStems()) {
      if (row.leftName == std::string(stem) + "_L") rows.push_back(&row);
    }
  }
  return rows;
}
const game::ItemRow* RowNamed(const std::string& handler) {
  for (const game::ItemRow& row : game::ItemRows()) {
    if (row.handler == handler) return &row;
  }
  return nullptr;
}

class GunPlacementTest : public GameplayTest {
 protected:
  void SetUp() override {
    LoadGameplay();
    controller->isRewardTesla = false;  // the player has watched the tesla gun's video
    StepSeconds(0.5f);
  }
  static float SideSign(Side side) { return side == Side::Left ? -1.0f : 1.0f; }

  CharacterController* PlaceFighter(Side side, float x = kFighterX) {
    Click(ButtonNamed("TabFighters"));
    Click(ButtonNamed("Ragdoll_Xam"));
    Tap({SideSign(side) * x, kDropHeight});
    const auto& roster = controller->Roster(side);
    if (roster.empty() || !roster.back()) return nullptr;
    return roster.back()->GetInChildren<CharacterController>();
  }
  // The Ranged tab, the gun's button, a tap on the side; the placed gun.
  platform::Object* PlaceGun(const game::ItemRow& row, Side side) {
    Click(ButtonNamed("TabRanged"));
    platform::Object& button = ButtonNamed(std::string(row.handler));
    DragIntoView(button);
    Click(button);
    if (!(manager->*row.flag)) return nullptr;
    const std::size_t before = controller->Roster(side).size();
    Tap({SideSign(side) * (kFighterX - kItemGap), kDropHeight});
    if (controller->Roster(side).size() != before + 1) return nullptr;
    return controller->Roster(side).back().Get();
  }
};

TEST_F(GunPlacementTest, EveryGunButtonPlacesAGunThatAFighterOfEitherSideTakesUpAndHolds) {
  const std::vector<const game::ItemRow*> rows = GunRows();
  ASSERT_EQ(rows.size(), 12u);
  for (const game::ItemRow* row : rows) {
    for (Side side : {Side::Left, Side::Right}) {
      SCOPED_TRACE(std::string(row->handler) + (side == Side::Left ? " Left" : " Right"));
      CharacterController* fighter = PlaceFighter(side);
      ASSERT_NE(fighter, nullptr);
      const platform::Ref<CharacterController> alive(fighter);
      StepSeconds(0.5f);
      platform::Object* placed = PlaceGun(*row, side);
      ASSERT_NE(placed, nullptr) << "the tap placed the gun";
      EXPECT_EQ(placed->Name(), std::string(side == Side::Left ? row->leftName : row->rightName));
      const platform::Ref<platform::Object> gun(placed);
      const bool taken = StepUntil([&] { return !alive || alive->isWeapon; }, static_cast<int>(kTakeCapSeconds / kFrame));
      ASSERT_TRUE(alive);
      ASSERT_TRUE(taken) << "the fighter took the gun up";
      EXPECT_EQ(alive->ranged.Get(), gun.Get());
      StepSeconds(2.0f);
      ASSERT_TRUE(gun) << "the held gun stays";
      EXPECT_TRUE(gun->ActiveSelf());
      EXPECT_EQ(gun->Layer(), game::HeldWeaponLayer(side == Side::Left));
      EXPECT_FALSE(gun->GetAll<platform::FixedJoint>().empty()) << "fixed to the hands";
      EXPECT_TRUE(gun->Get<game::RangedManager>()->isPicked);
      Click(ButtonNamed("BtnReset"));
      Step();
    }
  }
}

// A Left fighter with a tapped machine gun against a bare-handed Right fighter, to the win
// panel. Returns 1 for a green win, 0 for a red one, -1 when nobody won in time.
class GunScenarioTest : public GunPlacementTest {
 protected:
  int Play(std::uint64_t seed) {
    platform::Random::Seed(seed);
    CharacterController* gunner = PlaceFighter(Side::Left);
    CharacterController* bare = PlaceFighter(Side::Right);
    if (!gunner || !bare) return -1;
    const platform::Ref<CharacterController> armed(gunner);
    StepSeconds(0.5f);
    if (!PlaceGun(*RowNamed("Rang_Machine"), Side::Left)) return -1;
    if (!StepUntil([&] { return !armed || armed->isWeapon; }, static_cast<int>(kTakeCapSeconds / kFrame))) return -1;
    StepSeconds(0.5f);
    Click(ButtonNamed("BtnBattle"));
    StepUntil([&] { return WinShown(); }, static_cast<int>(90.0f / kFrame));
    const int result = BannerResult();
    Click(ButtonNamed("BtnReset"));
    Step();
    return result;
  }
};

TEST_F(GunScenarioTest, AMachineGunnerMostlyBeatsABareHandedFighter) {
#ifdef LIMBCLASH_SANITIZED
  constexpr int kSeeds = 5, kNeeded = 4;
#else
  constexpr int kSeeds = 20, kNeeded = 15;
#endif
  const std::string results = PlaySeeds(kSeeds, [this](std::uint64_t seed) { return Play(seed); });
  EXPECT_GE(std::count(results.begin(), results.end(), 'W'), kNeeded) << results;
  std::printf("machine gun against bare hands: %s\n", results.c_str());
}

}  // namespace
}  // namespace sandbox_test
