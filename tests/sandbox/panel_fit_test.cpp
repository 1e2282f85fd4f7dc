// The gameplay panel on screens of every shape the game meets (4:3 to 21:9, and square):
// every shown button of the panel lies inside the screen and overlaps no other, in sandbox
// and in campaign mode, and the first tutorial hint's bubble covers no button.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gameplay_fixture.h"
#include "platform/ui/canvas.h"
#include "platform/ui/scroll_list.h"

namespace {

using platform::Object;
using platform::Vec2;

struct ScreenBox {
  Vec2 lo, hi;
  [[nodiscard]] bool Empty() const { return hi.x - lo.x < 0.5f || hi.y - lo.y < 0.5f; }
};

ScreenBox BoxOf(const Object& element) {
  Vec2 c[4];
  element.Get<platform::RectTransform>()->ScreenCorners(c);
  ScreenBox box{c[0], c[0]};
  for (const Vec2& p : c) {
    box.lo = glm::min(box.lo, p);
    box.hi = glm::max(box.hi, p);
  }
  return box;
}

ScreenBox Intersect(const ScreenBox& a, const ScreenBox& b) { return {glm::max(a.lo, b.lo), glm::min(a.hi, b.hi)}; }

// What a button shows of itself: its box cut by every scroll list's viewport around it.
ScreenBox VisiblePart(const Object& button) {
  ScreenBox box = BoxOf(button);
  for (const Object* up = button.Parent(); up; up = up->Parent()) {
    if (up->Get<platform::ScrollList>()) box = Intersect(box, BoxOf(*up));
  }
  return box;
}

struct Shape {
  int width, height;
};

class PanelFitTest : public sandbox_test::GameplayTest, public ::testing::WithParamInterface<Shape> {
 protected:
  // The shown buttons of the gameplay canvas with what shows of each.
  std::vector<std::pair<std::string, ScreenBox>> ShownButtons() {
    std::vector<std::pair<std::string, ScreenBox>> shown;
    for (platform::Button* button : rt().FindAll<platform::Button>()) {
      const ScreenBox box = VisiblePart(button->Owner());
      if (!box.Empty()) shown.emplace_back(button->Owner().Name(), box);
    }
    return shown;
  }

  void ExpectInsideAndApart(const char* mode) {
    SCOPED_TRACE(mode);
    const Shape shape = GetParam();
    const auto buttons = ShownButtons();
    ASSERT_GE(buttons.size(), 10u);
    constexpr float kSlack = 0.5f;  // pixels of rounding
    for (const auto& [name, box] : buttons) {
      EXPECT_GE(box.lo.x, -kSlack) << name;
      EXPECT_GE(box.lo.y, -kSlack) << name;
      EXPECT_LE(box.hi.x, static_cast<float>(shape.width) + kSlack) << name;
      EXPECT_LE(box.hi.y, static_cast<float>(shape.height) + kSlack) << name;
    }
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      for (std::size_t j = i + 1; j < buttons.size(); ++j) {
        const ScreenBox both = Intersect(buttons[i].second, buttons[j].second);
        EXPECT_TRUE(both.Empty()) << buttons[i].first << " overlaps " << buttons[j].first;
      }
    }
  }
};

TEST_P(PanelFitTest, EveryShownButtonLiesOnScreenAndApartFromTheOthers) {
  const Shape shape = GetParam();
  rt().SetScreenSize(shape.width, shape.height);
  LoadGameplay(/*campaign=*/false, /*tutorialDone=*/true);
  Step(2);  // the screen fit, then the layout
  ExpectInsideAndApart("sandbox");

  game::GameData::SetLevelUnlock(3);  // one tab open, four locked
  LoadGameplay(/*campaign=*/true, /*tutorialDone=*/true);
  Step(2);
  ExpectInsideAndApart("campaign");
  // The coin display and its button sit on screen above the bottom row, clear of Reset.
  const Object& coins = *panel->objCoin;
  ASSERT_TRUE(coins.ActiveInHierarchy());
  const ScreenBox coinBox = BoxOf(coins);
  EXPECT_GE(coinBox.lo.x, 0.0f);
  EXPECT_TRUE(Intersect(coinBox, BoxOf(ButtonNamed("BtnReset"))).Empty());
  EXPECT_TRUE(Intersect(coinBox, BoxOf(ButtonNamed("BtnSetting"))).Empty());
}

TEST_P(PanelFitTest, TheFirstHintsBubbleCoversNoButton) {
  const Shape shape = GetParam();
  rt().SetScreenSize(shape.width, shape.height);
  LoadGameplay(/*campaign=*/false, /*tutorialDone=*/false);
  Step(3);
  const Object* bubble = controller->hint1->FindChild("Bubble");
  ASSERT_TRUE(bubble && bubble->ActiveInHierarchy());
  const ScreenBox bubbleBox = BoxOf(*bubble);
  EXPECT_GE(bubbleBox.lo.x, 0.0f);
  EXPECT_LE(bubbleBox.hi.x, static_cast<float>(shape.width));
  for (const auto& [name, box] : ShownButtons()) {
    EXPECT_TRUE(Intersect(bubbleBox, box).Empty()) << "the hint's bubble covers " << name;
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, PanelFitTest,
                         ::testing::Values(Shape{1280, 720}, Shape{1920, 1080}, Shape{2400, 1080}, Shape{1300, 1000},
                                           Shape{2160, 1440}, Shape{2048, 1536}, Shape{1080, 1080}, Shape{2000, 1200},
                                           Shape{2340, 1080}, Shape{2520, 1080}, Shape{1280, 800}),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
