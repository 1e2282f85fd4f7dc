// The throwables and the dual guns played the way a player plays them: a fighter tapped onto
// a side, the item's tab and button, a tap near the fighter; the fighter takes the item up,
// Battle, and what it throws or fires flies. Then whole battles: a Left fighter with dual
// machine guns and a Left stone thrower against two bare-handed Right fighters, over fixed
// seeds.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "fighter/character_controller.h"
#include "platform/random.h"
#include "ranged/double_gun.h"
#include "ranged/gun2d.h"
#include "ranged/stone_obj.h"
#include "sandbox/gameplay_fixture.h"
#include "sandbox/item_table.h"

namespace ranged_test {
namespace {

using game::CharacterController;
using game::Side;

constexpr float kFighterX = 8.0f;   // the fighter's distance from the middle, world units
constexpr float kItemGap = 3.0f;    // the item lands this far from the fighter, toward the middle
constexpr float kDropHeight = 3.0f; // both are tapped this high over the floor's top
constexpr float kTakeCapSeconds = 8.0f;

const game::ItemRow* RowNamed(const std::string& handler) {
  for (const game::ItemRow& row : game::ItemRows()) {
    if (row.handler == handler) return &row;
  }
  return nullptr;
}

struct Button {
  const char* handler;  // the gameplay panel's button
  const char* tab;      // the tab it lies on
  const char* flies;    // the Left object its use makes
};
const Button kButtons[] = {
    {"Rang_Javalin", "TabRanged", "Java_Thrown_L"},     {"Rang_Hatchet", "TabRanged", "Hatchet_Thrown_L"},
    {"Rang_Stone", "TabRanged", "stone_Thrown_L"},      {"Rang_Ninja", "TabRanged", "Ninja_Thrown_L"},
    {"A_Grenade", "TabMachines", "Grenade_Thrown_L"},   {"A_Moloto", "TabMachines", "Moloto_Thrown_L"},
    {"Rang_M1911", "TabRanged", "m1911_Shot_L"},        {"Rang_M249", "TabRanged", "m249_Shot_L"},
};

class ThrowableScenario : public sandbox_test::GameplayTest {
 protected:
  void SetUp() override {
    LoadGameplay();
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
  // The tab, the button, a tap in front of a fighter standing `x` from the middle.
  platform::Object* PlaceItem(const char* tab, const char* handler, Side side, float x = kFighterX) {
    const game::ItemRow* row = RowNamed(handler);
    if (!row) return nullptr;
    Click(ButtonNamed(tab));
    platform::Object& button = ButtonNamed(handler);
    DragIntoView(button);
    Click(button);
    if (!(manager->*row->flag)) return nullptr;
    const std::size_t before = controller->Roster(side).size();
    Tap({SideSign(side) * (x - kItemGap), kDropHeight});
    if (controller->Roster(side).size() != before + 1) return nullptr;
    return controller->Roster(side).back().Get();
  }
  bool TakesUp(const platform::Ref<CharacterController>& fighter) {
    return StepUntil([&] { return !fighter || fighter->isWeapon; }, static_cast<int>(kTakeCapSeconds / kFrame)) &&
           fighter;
  }
  std::set<std::uint64_t> seen_;  // serials of the objects NewObjectsNamed handed out
};

TEST_F(ThrowableScenario, EveryThrowableAndDualGunButtonPlacesAnItemAFighterTakesUpAndUses) {
  for (const Button& b : kButtons) {
    SCOPED_TRACE(b.handler);
    const platform::Ref<CharacterController> thrower(PlaceFighter(Side::Left));
    ASSERT_TRUE(PlaceFighter(Side::Right));
    StepSeconds(0.5f);
    ASSERT_NE(PlaceItem(b.tab, b.handler, Side::Left), nullptr) << "the tap placed the item";
    ASSERT_TRUE(TakesUp(thrower)) << "the fighter took it up";
    StepSeconds(0.5f);
    Click(ButtonNamed("BtnBattle"));
    EXPECT_TRUE(StepUntil([&] { return rt().FindByName(b.flies) != nullptr; }, static_cast<int>(10.0f / kFrame)))
        << b.flies << " flew";
    Click(ButtonNamed("BtnReset"));
    Step();
  }
}

// What one battle showed.
struct Outcome {
  int result = -1;                 // 1 green win, 0 red win, -1 nobody in time
  bool bothHandsFired = false;     // each dual gun shot at least once
  bool itemSilent = true;          // the hidden m249 item never armed its Gun2D
  bool stoneHit = false;           // a stone hurt a Right body part
  bool bareAfterThrow = false;     // the thrower was bare-handed 1 s after its first throw
  int bulletsToward = 0, bulletsAway = 0;  // the Left bullets by the side of x they flew to
};

class DualGunBattle : public ThrowableScenario {
 protected:
  // The objects named `name` not seen by an earlier call.
  std::vector<platform::Object*> NewObjectsNamed(const std::string& name) {
    std::vector<platform::Object*> found;
    for (const auto& o : runtime_->Objects()) {
      if (o->Name() == name && seen_.insert(o->Serial()).second) found.push_back(o.get());
    }
    return found;
  }

  Outcome Play(std::uint64_t seed) {
    Outcome out;
    platform::Random::Seed(seed);
    const platform::Ref<CharacterController> gunner(PlaceFighter(Side::Left, 6.0f));
    const platform::Ref<CharacterController> thrower(PlaceFighter(Side::Left, 10.0f));
    if (!PlaceFighter(Side::Right, 6.0f) || !PlaceFighter(Side::Right, 9.0f)) return out;
    StepSeconds(0.5f);
    platform::Object* item = PlaceItem("TabRanged", "Rang_M249", Side::Left, 6.0f);
    if (!item || !TakesUp(gunner)) return out;
    const platform::Ref<platform::Object> marker(item);
    if (!PlaceItem("TabRanged", "Rang_Stone", Side::Left, 10.0f) || !TakesUp(thrower)) return out;
    StepSeconds(0.5f);
    std::vector<platform::Ref<game::DoubleGun>> hands;
    for (game::DoubleGun* gun : gunner->Owner().GetAllInChildren<game::DoubleGun>(true)) hands.emplace_back(gun);
    if (hands.size() != 2) return out;
    Click(ButtonNamed("BtnBattle"));
    double firstThrow = -1;
    const int cap = static_cast<int>(90.0f / kFrame);
    for (int frame = 0; frame < cap && !WinShown(); ++frame) {
      Step();
      const double now = rt().GetClock().time;
      if (marker && !marker->Get<game::Gun2D>()->Fires(game::FireRoutine::None)) out.itemSilent = false;
      for (platform::Object* bullet : NewObjectsNamed("m249_Shot_L")) {
        const float vx = bullet->Get<platform::RigidBody>()->Velocity().x;
        (vx > 0.0f ? out.bulletsToward : out.bulletsAway) += 1;
      }
      for (game::StoneObj* stone : rt().FindAll<game::StoneObj>()) {
        if (firstThrow < 0) firstThrow = now;
        if (stone->damage > 0) out.stoneHit = true;
      }
      if (firstThrow >= 0 && !out.bareAfterThrow && now >= firstThrow + 1.0 && thrower) {
        out.bareAfterThrow = !thrower->isWeapon;
      }
    }
    out.bothHandsFired = hands[0] && hands[1] && hands[0]->direction != 0 && hands[1]->direction != 0;
    out.result = BannerResult();
    Click(ButtonNamed("BtnReset"));
    Step();
    return out;
  }
};

TEST_F(DualGunBattle, DualMachineGunsAndAStoneThrowerMostlyBeatTwoBareHandedFighters) {
#ifdef LIMBCLASH_SANITIZED
  constexpr int kSeeds = 5, kNeeded = 4;
#else
  constexpr int kSeeds = 20, kNeeded = 15;
#endif
  const std::string results = PlaySeeds(kSeeds, [this](std::uint64_t seed) {
    const Outcome o = Play(seed);
    EXPECT_TRUE(o.bothHandsFired);
    EXPECT_TRUE(o.itemSilent) << "the hidden item never fires";
    EXPECT_TRUE(o.stoneHit);
    EXPECT_TRUE(o.bareAfterThrow);
    EXPECT_GT(o.bulletsToward, 0);
    EXPECT_GE(o.bulletsToward, 9 * o.bulletsAway) << "the Left guns fire at the Right side";
    return o.result;
  });
  EXPECT_GE(std::count(results.begin(), results.end(), 'W'), kNeeded) << results;
  std::printf("dual machine guns and a stone thrower against two bare-handed: %s\n", results.c_str());
}

}  // namespace
}  // namespace ranged_test
