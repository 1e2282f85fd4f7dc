// The placement burst drawn: on every map, a tap that places an item shows the burst's warm
// sparks round the press point in the frame drawn right after, through the arena's real
// drawing (the backdrop, the map's scenery, the world) into an off-screen software renderer.
#include <gtest/gtest.h>

#include <cstdint>

#include "../platform/render_canvas.h"
#include "gameplay_fixture.h"
#include "platform/render/render_service.h"

namespace {

using sandbox_test::GameplayTest;

constexpr int kWidth = 1280, kHeight = 720;
constexpr platform::Vec2 kPressPoint{-10.0f, 8.0f};
constexpr int kAround = 60;  // pixels each way round the press point

// Pixels of the burst's warm white-to-amber sparks in the square round `centre`.
int SparkPixels(const render_testing::Canvas& canvas, platform::Vec2 centre) {
  int sparks = 0;
  const int cx = static_cast<int>(centre.x), cy = kHeight - static_cast<int>(centre.y);
  for (int y = std::max(0, cy - kAround); y < std::min(kHeight, cy + kAround); ++y) {
    for (int x = std::max(0, cx - kAround); x < std::min(kWidth, cx + kAround); ++x) {
      const std::uint32_t p = canvas.Pixel(x, y);
      const int r = static_cast<int>(p >> 24), g = static_cast<int>((p >> 16) & 255), b = static_cast<int>((p >> 8) & 255);
      if (r > 240 && g > 160 && b > 20 && b < 230 && r - b > 25) ++sparks;
    }
  }
  return sparks;
}

class PlacementBurstTest : public GameplayTest, public ::testing::WithParamInterface<int> {};

TEST_P(PlacementBurstTest, ATapShowsTheBurstRoundThePressPoint) {
  rt().SetScreenSize(kWidth, kHeight);
  game::GameData::SetMapIndex(GetParam());
  LoadGameplay();
  render_testing::Canvas canvas(kWidth, kHeight);
  platform::RenderService& render = platform::RenderService::Of(rt());
  canvas.Draw(render);
  const platform::Vec2 centre = ScreenOf(kPressPoint);
  const int before = SparkPixels(canvas, centre);

  Click(ButtonNamed("Ragdoll_Xam"));
  Tap(kPressPoint);
  ASSERT_NE(rt().FindByName(game::kSpawnEffectTemplate), nullptr);
  canvas.Draw(render);
  EXPECT_GT(SparkPixels(canvas, centre), before + 40) << "no sparks round the press point";
}

INSTANTIATE_TEST_SUITE_P(Maps, PlacementBurstTest, ::testing::Range(0, 6));

}  // namespace
