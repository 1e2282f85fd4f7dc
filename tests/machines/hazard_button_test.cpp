// The land mine, the trap and the claymore placed as a player places them: the
// Machines tab, its button, a tap on each half. Each joins only that side's
// roster: no unit is counted, so Battle still waits.
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "core/item_pictures.h"
#include "machines/claymore.h"
#include "machines/land_mine_collider.h"
#include "machines/trap_colider.h"
#include "sandbox/gameplay_fixture.h"

namespace machines_test {
namespace {

using game::Side;

class HazardButtons : public sandbox_test::GameplayTest {
protected:
  void SetUp() override {
    LoadGameplay();
    StepSeconds(0.5f);
  }
};

struct HazardButton {
  const char *button;
  const char *stem;
  bool (*armed)(const platform::Object &);
};
const HazardButton kButtons[] = {
    {"MC_Landmine", "landmine",
     [](const platform::Object &o) {
       return o.Get<game::LandMineCollider>() != nullptr;
     }},
    {"MC_Trap", "trap",
     [](const platform::Object &o) {
       return o.Get<game::TrapColider>() != nullptr;
     }},
    {"MC_Clay", "clay",
     [](const platform::Object &o) {
       return o.Get<game::Claymore>() != nullptr;
     }},
};

TEST_F(HazardButtons, EachHazardButtonPlacesItOnEachSideAndItCountsNoUnit) {
  for (const HazardButton &b : kButtons) {
    for (Side side : {Side::Left, Side::Right}) {
      const bool left = side == Side::Left;
      SCOPED_TRACE(std::string(b.stem) + (left ? "_L" : "_R"));
      Click(ButtonNamed("TabMachines"));
      platform::Object &button = ButtonNamed(b.button);
      DragIntoView(button);
      Click(button);
      const std::size_t before = controller->Roster(side).size();
      Tap({left ? -8.0f : 8.0f, 3.0f});
      ASSERT_EQ(controller->Roster(side).size(), before + 1);
      platform::Object *placed = controller->Roster(side).back().Get();
      ASSERT_NE(placed, nullptr);
      EXPECT_EQ(placed->Name(), std::string(b.stem) + (left ? "_L" : "_R"));
      EXPECT_TRUE(b.armed(*placed));
      EXPECT_EQ(controller->Count(side), 0);
      EXPECT_FALSE(game::ItemPictureOf(placed->Name()).empty());
    }
  }
  StepSeconds(1.0f);
  EXPECT_EQ(LiveOnRoster(Side::Left), static_cast<int>(std::size(kButtons)))
      << "they lie armed where they fell";
}

} // namespace
} // namespace machines_test
