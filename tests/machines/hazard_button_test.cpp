// The land mine placed as a player places it: the Machines tab, its button, a tap on each
// half. It joins only that side's roster: no unit is counted, so Battle still waits.
#include <gtest/gtest.h>

#include <string>

#include "core/item_pictures.h"
#include "machines/land_mine_collider.h"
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

TEST_F(HazardButtons, TheLandMineButtonPlacesAMineOnEachSideThatCountsNoUnit) {
  for (Side side : {Side::Left, Side::Right}) {
    const bool left = side == Side::Left;
    SCOPED_TRACE(left);
    Click(ButtonNamed("TabMachines"));
    platform::Object& button = ButtonNamed("MC_Landmine");
    DragIntoView(button);
    Click(button);
    const std::size_t before = controller->Roster(side).size();
    Tap({left ? -8.0f : 8.0f, 3.0f});
    ASSERT_EQ(controller->Roster(side).size(), before + 1);
    platform::Object* placed = controller->Roster(side).back().Get();
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->Name(), left ? "landmine_L" : "landmine_R");
    EXPECT_NE(placed->Get<game::LandMineCollider>(), nullptr);
    EXPECT_EQ(controller->Count(side), 0);
    EXPECT_FALSE(game::ItemPictureOf(placed->Name()).empty());
  }
  StepSeconds(1.0f);
  EXPECT_EQ(LiveOnRoster(Side::Left), 1) << "it lies armed where it fell";
}

}  // namespace
}  // namespace machines_test
