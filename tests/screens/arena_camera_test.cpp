// The gameplay scene's camera: its first frame unchanged on three screen shapes, the wheel
// over the catalogue zooming the arena while the page stays, the sky's cut kept to the start
// framing when a map spawns again after a zoom, and a round played as a player plays it
// after a zoom and a pan: placements land under the pointer and the battle ends.
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/image.h"
#include "sandbox/gameplay_fixture.h"
#include "screens/bg_manager.h"
#include "screens/camera_controller.h"

namespace {

using platform::Vec2;
using sandbox_test::GameplayTest;

class ArenaCameraTest : public GameplayTest {
 protected:
  platform::Camera& MainCamera() { return *platform::Camera::Main(rt()); }
  Vec2 ScreenMiddle() {
    return {static_cast<float>(rt().ScreenWidth()) * 0.5f, static_cast<float>(rt().ScreenHeight()) * 0.5f};
  }
  void Wheel(float notches, Vec2 at) {
    input().MoveMouse(at);
    input().ScrollWheel(notches);
    Step();
  }
};

struct ScreenShape {
  int width, height;
};

class ArenaFirstFrameTest : public ArenaCameraTest, public testing::WithParamInterface<ScreenShape> {};

TEST_P(ArenaFirstFrameTest, TheStartFramingIsTheWidestViewTheBoundsAllow) {
  rt().SetScreenSize(GetParam().width, GetParam().height);
  LoadGameplay();
  Step(2);
  const platform::Camera& camera = MainCamera();
  EXPECT_EQ(camera.orthographicSize, game::kArenaViewHalfHeight);
  EXPECT_EQ(camera.GetTransform().Position(), platform::Vec3(game::kArenaViewCentre.x, game::kArenaViewCentre.y, -10));
  // Zoomed out further, the bounds give the start framing back.
  Wheel(-1.0f, ScreenMiddle());
  EXPECT_NEAR(camera.orthographicSize, game::kArenaViewHalfHeight, 2e-3f);
  EXPECT_NEAR(camera.GetTransform().Position().y, game::kArenaViewCentre.y, 3e-3f);
}

INSTANTIATE_TEST_SUITE_P(Screens, ArenaFirstFrameTest,
                         testing::Values(ScreenShape{1280, 720}, ScreenShape{1920, 1080}, ScreenShape{2400, 1080}),
                         [](const testing::TestParamInfo<ScreenShape>& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

TEST_F(ArenaCameraTest, WheelOverTheCatalogueZoomsTheArenaAndThePageStays) {
  LoadGameplay();
  Click(ButtonNamed("TabMelee"));
  platform::ScrollList* page = nullptr;
  for (platform::ScrollList* list : rt().FindAll<platform::ScrollList>()) page = list->MaxOffset().x > 0 ? list : page;
  ASSERT_NE(page, nullptr);
  page->SetOffset({page->MaxOffset().x * 0.5f, 0.0f});
  const Vec2 offset = page->Offset();
  Wheel(1.0f, ScreenOf(page->Owner()));
  Wheel(-1.0f, ScreenOf(page->Owner()));
  Wheel(1.0f, ScreenOf(page->Owner()));
  EXPECT_EQ(page->Offset(), offset);
  EXPECT_FLOAT_EQ(MainCamera().orthographicSize, game::kArenaViewHalfHeight * 0.5f);
}

TEST_F(ArenaCameraTest, AMapSpawnedAgainAfterAZoomCutsTheSkyAsAtTheStart) {
  LoadGameplay();
  const platform::Image* sky = game::BGManager::Instance()->bg.Get();
  ASSERT_NE(sky, nullptr);
  const platform::PixelRect start = sky->sprite->rect;
  Wheel(1.0f, {300.0f, 300.0f});
  Wheel(1.0f, {300.0f, 300.0f});
  ASSERT_LT(MainCamera().orthographicSize, game::kArenaViewHalfHeight);
  rt().Instantiate("map1", {0, 0, 0});
  Step();
  const platform::PixelRect again = sky->sprite->rect;
  EXPECT_EQ(again.x, start.x);
  EXPECT_EQ(again.y, start.y);
  EXPECT_EQ(again.width, start.width);
  EXPECT_EQ(again.height, start.height);
}

TEST_F(ArenaCameraTest, AfterAZoomAndAPanPlacementsLandUnderThePointerAndTheBattleEnds) {
  LoadGameplay();
  // Zoom in over the arena's middle, then drag it a little: nothing is selected, nothing placed.
  Wheel(1.0f, ScreenMiddle());
  const platform::Vec3 before = MainCamera().GetTransform().Position();
  const Vec2 from = ScreenMiddle() + Vec2{0.0f, -40.0f};
  input().MoveMouse(from);
  input().PressMouse(0, from);
  Step();
  for (int i = 1; i <= 5; ++i) {
    input().MoveMouse(from + Vec2{12.0f * static_cast<float>(i), 6.0f * static_cast<float>(i)});
    Step();
  }
  input().ReleaseMouse(0, from + Vec2{60.0f, 30.0f});
  Step();
  const platform::Vec3 panned = MainCamera().GetTransform().Position();
  EXPECT_LT(panned.x, before.x);
  EXPECT_LT(panned.y, before.y);
  EXPECT_FLOAT_EQ(MainCamera().orthographicSize, game::kArenaViewHalfHeight * 0.5f);
  EXPECT_EQ(LiveOnRoster(game::Side::Left) + LiveOnRoster(game::Side::Right), 0);

  // A Left and a Right Ragdoll, each tapped where the zoomed view shows its half.
  Click(ButtonNamed("Ragdoll_Xam"));
  const float w = static_cast<float>(rt().ScreenWidth());
  const float h = static_cast<float>(rt().ScreenHeight());
  for (const Vec2 at : {Vec2{w * 0.3f, h * 0.45f}, Vec2{w * 0.7f, h * 0.45f}}) {
    const platform::Vec3 under = MainCamera().ScreenToWorld({at.x, at.y, 0});
    const bool left = under.x < 0.0f;
    TapScreen(at, 0.1f, at);
    const auto& roster = controller->Roster(left ? game::Side::Left : game::Side::Right);
    ASSERT_EQ(roster.size(), 1u);
    ASSERT_TRUE(roster[0]);
    // Placed at the press point, before it had time to fall far.
    const platform::Vec3 placed = roster[0]->GetTransform().Position();
    EXPECT_NEAR(placed.x, under.x, 0.05f);
    EXPECT_NEAR(placed.y, under.y, 0.5f);
  }
  ASSERT_EQ(controller->value_Left, 1);
  ASSERT_EQ(controller->value_Right, 1);

  StepSeconds(1.0f);
  Click(ButtonNamed("BtnBattle"));
  ASSERT_TRUE(manager->isBattle);
  const bool won = StepUntil(
      [this] { return WinShown(); }, 120 * 60);
  EXPECT_TRUE(won) << "no side won within two minutes";
}

}  // namespace
