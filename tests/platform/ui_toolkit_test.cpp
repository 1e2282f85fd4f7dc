// The interface toolkit: canvas scaling, buttons, pointer-over-interface, fills, colours.
#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_list.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_service.h"
#include "support/runtime_fixture.h"

using namespace platform;

namespace {

// Drives the interface toolkit through a runtime that holds an Input service and a UiService. The
// tests build a canvas with elements, feed pointer events to `input_`, and call Step() so the
// services act on them before the results are read. Layout, raycast and property checks query the
// objects directly, with no step in between. `input_` and `ui_` point at services registered with
// the runtime, so the fixture does not delete them.
class UiTest : public testing_support::RuntimeTest {
 protected:
  UiTest() {
    input_ = &rt().AddService<Input>(rt());
    ui_ = &rt().AddService<UiService>(rt());
    rt().SetScreenSize(1920, 1080);
  }

  // A full-screen canvas made for 1920x1080.
  Object* MakeCanvas() {
    Object* root = CreateUiObject(rt(), "Canvas", nullptr);
    root->Add<Canvas>();
    return root;
  }
  // An element of `size` centred at `centre` (canvas units, from the lower-left corner).
  Object* MakeElement(Object* parent, const char* name, Vec2 centre, Vec2 size) {
    Object* o = CreateUiObject(rt(), name, parent);
    auto* rect = o->Get<RectTransform>();
    // With both anchors on the parent's lower-left corner the anchor box has no size, so
    // `sizeDelta` is the element's whole size and `anchoredPosition` counts from that corner.
    rect->anchorMin = rect->anchorMax = {0, 0};
    rect->anchoredPosition = centre;
    rect->sizeDelta = size;
    return o;
  }
  // Press and release go into separate steps, so the interface sees the button held for one step
  // and let go in the next. The click handlers have run by the time this returns.
  void Click(Vec2 at) {
    input_->PressMouse(0, at);
    Step();
    input_->ReleaseMouse(0, at);
    Step();
  }

  Input* input_ = nullptr;
  UiService* ui_ = nullptr;
};

TEST(CanvasScaler, ScaleFactorTable) {
  struct Case {
    Vec2 screen;
    float match;
    float factor;
  };
  // A match of 0 takes the width ratio and 1 the height ratio: 2400/1920 = 1.25 and 1080/1080 = 1.
  // At 1280x720 both ratios are 2/3, so the match makes no difference.
  const Case cases[] = {
      {{1280, 720}, 0.0f, 2.0f / 3.0f},  {{1280, 720}, 1.0f, 2.0f / 3.0f}, {{2400, 1080}, 0.0f, 1.25f},
      {{2400, 1080}, 1.0f, 1.0f},        {{1920, 1080}, 0.5f, 1.0f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Canvas::ScaleFactorFor(c.screen, {1920, 1080}, c.match), c.factor, 1e-5f)
        << c.screen.x << "x" << c.screen.y << " match " << c.match;
  }
}

TEST_F(UiTest, MatchValueIsClampedAndUsedAtRunTime) {
  Canvas* canvas = MakeCanvas()->Get<Canvas>();
  rt().SetScreenSize(2400, 1080);
  // No step follows the setter: the scale factor must reflect the new match and the new screen
  // size at once.
  canvas->SetMatchWidthOrHeight(1.0f);
  EXPECT_NEAR(canvas->ScaleFactor(), 1.0f, 1e-5f);
  canvas->SetMatchWidthOrHeight(0.0f);
  EXPECT_NEAR(canvas->ScaleFactor(), 1.25f, 1e-5f);
  // Out-of-range values are pulled to the nearest end of 0..1, so 7 reads back as exactly 1 and -2
  // as exactly 0.
  canvas->SetMatchWidthOrHeight(7.0f);
  EXPECT_EQ(canvas->MatchWidthOrHeight(), 1.0f);
  canvas->SetMatchWidthOrHeight(-2.0f);
  EXPECT_EQ(canvas->MatchWidthOrHeight(), 0.0f);
}

TEST_F(UiTest, AnchorsPivotAndRotationPlaceTheRect) {
  Object* root = MakeCanvas();
  rt().SetScreenSize(960, 540);  // canvas scale 0.5
  Object* panel = CreateUiObject(rt(), "Panel", root);
  auto* rect = panel->Get<RectTransform>();
  rect->anchorMin = rect->anchorMax = {1, 1};  // upper-right corner
  rect->pivot = {1, 1};
  rect->sizeDelta = {200, 100};
  Vec2 corners[4];
  rect->ScreenCorners(corners);
  // Corner 0 is the lower-left and corner 2 the upper-right. At scale 0.5 the 200x100 panel covers
  // 100x50 pixels, and its pivot sits on the screen corner (960, 540), so it starts at (860, 490).
  EXPECT_NEAR(corners[0].x, 860, 1e-3f);
  EXPECT_NEAR(corners[0].y, 490, 1e-3f);
  EXPECT_NEAR(corners[2].x, 960, 1e-3f);
  EXPECT_NEAR(corners[2].y, 540, 1e-3f);
  // A quarter turn (counter-clockwise) about the pivot swings the rect from the left of
  // the pivot to below-right of it.
  EXPECT_TRUE(rect->ContainsScreenPoint({900, 520}));
  // The turn maps an offset (x, y) from the pivot to (-y, x), so the panel now covers x 960..1010
  // and y 440..540. The point (980, 500) lies inside although it is past the screen's right edge:
  // the containment test does not clip to the screen.
  panel->GetTransform().SetLocalEuler({0, 0, 90});
  EXPECT_TRUE(rect->ContainsScreenPoint({980, 500}));
  EXPECT_FALSE(rect->ContainsScreenPoint({900, 520}));
}

TEST_F(UiTest, ButtonClicksOnlyWhileInteractable) {
  Object* root = MakeCanvas();
  Object* o = MakeElement(root, "Button", {500, 500}, {200, 100});
  o->Add<Image>();
  auto* button = o->Add<Button>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  Step();

  Click({500, 500});
  EXPECT_EQ(clicks, 1);
  button->SetInteractable(false);
  Click({500, 500});
  EXPECT_EQ(clicks, 1);
  // Enabled again before the next click, so that a miss can only come from the position and not
  // from the disabled state.
  button->SetInteractable(true);
  Click({900, 900});  // beside it
  EXPECT_EQ(clicks, 1);
  // Pressed on it, released elsewhere: no click.
  input_->PressMouse(0, {500, 500});
  Step();
  input_->ReleaseMouse(0, {1500, 500});
  Step();
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, PressTintsTheButtonImage) {
  Object* root = MakeCanvas();
  Object* o = MakeElement(root, "Button", {500, 500}, {200, 100});
  auto* image = o->Add<Image>();
  image->color = Color{1, 0, 0, 1};  // set at run time, kept under the tint
  auto* button = o->Add<Button>();
  Step();
  input_->PressMouse(0, {500, 500});
  Step();
  EXPECT_TRUE(button->IsPressed());
  // The image's own red is 1, so a lower drawn red shows that the press tint was applied on top,
  // while `color` itself stays as it was set.
  EXPECT_LT(image->DrawColor().r, 1.0f);
  EXPECT_EQ(image->color, (Color{1, 0, 0, 1}));
  input_->ReleaseMouse(0, {500, 500});
  Step();
  // Exact equality: one step after the release no trace of the tint may remain in the drawn
  // colour.
  EXPECT_EQ(image->DrawColor(), (Color{1, 0, 0, 1}));
}

// A handler hides the panel its own button sits on.
class ClosePanel : public Component {
 public:
  // Runs from inside the button's click, and switches off the object that the button is a child of
  // while the remaining listeners are still to be called.
  void Close(int code) {
    closedWith = code;
    Owner().SetActive(false);
  }
  int closedWith = 0;
};

TEST_F(UiTest, HandlerBoundWithArgumentsMayHideItsOwnPanel) {
  Object* root = MakeCanvas();
  Object* panel = MakeElement(root, "Panel", {960, 540}, {800, 600});
  panel->Add<Image>();
  auto* closer = panel->Add<ClosePanel>();
  Object* o = MakeElement(panel, "Close", {400, 300}, {100, 100});
  o->Add<Image>();
  auto* button = o->Add<Button>();
  button->onClick.Bind(closer, &ClosePanel::Close, 7);
  int after = 0;
  // Added after the bound handler, so it counts whether the listeners that follow still run once
  // the panel has been hidden.
  button->onClick.AddListener([&] { ++after; });
  Step();

  // The panel's centre is (960, 540); the button sits at its pivot frame's (400, 300)
  // from the lower-left corner of the panel: (560 + 400, 240 + 300).
  Click({960, 540});
  EXPECT_EQ(closer->closedWith, 7);
  EXPECT_FALSE(panel->ActiveSelf());
  EXPECT_EQ(after, 1);
  EXPECT_FALSE(button->IsPressed());
  EXPECT_FALSE(ui_->IsOverUI({960, 540}));
}

TEST_F(UiTest, PointerOverUiSeesOnlyRaycastTargets) {
  EXPECT_FALSE(PointerOverUI());  // no canvas at all
  Object* root = MakeCanvas();
  Object* background = MakeElement(root, "Background", {960, 540}, {1920, 1080});
  // This image covers the whole screen, so if it took raycasts the pointer at (1000, 800) would
  // count as over the interface.
  background->Add<Image>()->raycastTarget = false;
  Object* panel = MakeElement(root, "Panel", {300, 300}, {200, 200});
  panel->Add<Image>();
  Object* label = MakeElement(root, "Label", {1500, 300}, {200, 200});
  label->Add<Text>()->SetText("Battle");

  struct Case {
    Vec2 pointer;
    bool over;
  };
  const Case cases[] = {{{300, 300}, true}, {{1000, 800}, false}, {{1500, 300}, false}};
  for (const Case& c : cases) {
    input_->MoveMouse(c.pointer);
    Step();
    EXPECT_EQ(PointerOverUI(), c.over) << c.pointer.x << "," << c.pointer.y;
  }
  // A touch counts as a pointer too (no mouse on a phone).
  input_->SetMousePresent(false);
  // The mouse was last at (1500, 300), over the label, which does not count. A true result can
  // therefore only come from the touch on the panel.
  input_->TouchDown(1, {300, 300});
  Step();
  EXPECT_TRUE(PointerOverUI());
  // An inactive canvas is not there.
  root->SetActive(false);
  // The touch is still down and no step has run since the canvas was switched off, so the query
  // has to look at the current active state.
  EXPECT_FALSE(PointerOverUI());
}

TEST_F(UiTest, RaycastListsTopmostFirst) {
  Object* root = MakeCanvas();
  Object* back = MakeElement(root, "Back", {500, 500}, {400, 400});
  back->Add<Image>();
  Object* front = MakeElement(root, "Front", {500, 500}, {100, 100});
  front->Add<Image>();
  // Both elements cover the point. The later sibling is drawn on top and so comes first in the
  // list.
  const auto hits = ui_->Raycast({500, 500});
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(&hits[0]->Owner(), front);
  EXPECT_EQ(&hits[1]->Owner(), back);
}

TEST_F(UiTest, FillAmountIsClamped) {
  Object* root = MakeCanvas();
  auto* image = MakeElement(root, "Bar", {100, 100}, {100, 10})->Add<Image>();
  const std::pair<float, float> cases[] = {{-0.5f, 0.0f}, {0.25f, 0.25f}, {1.0f, 1.0f}, {3.0f, 1.0f}};
  for (const auto& [set, read] : cases) {
    image->SetFillAmount(set);
    EXPECT_EQ(image->FillAmount(), read) << set;
  }
}

TEST_F(UiTest, HtmlColourParsedAndBadOneKeepsTheColour) {
  Object* root = MakeCanvas();
  auto* text = MakeElement(root, "Label", {100, 100}, {100, 10})->Add<Text>();
  EXPECT_TRUE(text->SetColorHtml("#FF8000"));
  EXPECT_NEAR(text->color.g, 128.0f / 255.0f, 1e-6f);
  // The short form doubles each digit, so the alpha digit 8 becomes 0x88 = 136.
  EXPECT_TRUE(text->SetColorHtml("#0f08"));
  EXPECT_NEAR(text->color.a, 136.0f / 255.0f, 1e-6f);
  EXPECT_TRUE(text->SetColorHtml("Orange"));
  const Color before = text->color;
  // These include a wrong digit count, digits that are not hexadecimal, an unknown name and a
  // missing hash sign. A refused value must leave the last good colour in place.
  for (const char* bad : {"#12345", "#GG0000", "", "notacolour", "FF0000"}) {
    EXPECT_FALSE(text->SetColorHtml(bad)) << bad;
    EXPECT_EQ(text->color, before) << bad;
  }
}

TEST_F(UiTest, ScrollListDragsContentAndCancelsTheClick) {
  Object* root = MakeCanvas();
  Object* view = MakeElement(root, "List", {500, 500}, {300, 400});
  view->Add<Image>();
  auto* list = view->Add<ScrollList>();
  Object* content = CreateUiObject(rt(), "Content", view);
  auto* contentRect = content->Get<RectTransform>();
  // The anchors span the viewport's top edge, so a width delta of 0 means as wide as the viewport,
  // and the height is the full 1000. With the pivot at the top, the content hangs down from that
  // edge and overflows below.
  contentRect->anchorMin = {0, 1};
  contentRect->anchorMax = {1, 1};
  contentRect->pivot = {0.5f, 1};
  contentRect->sizeDelta = {0, 1000};
  list->content = contentRect;
  Object* item = MakeElement(content, "Item", {150, 900}, {300, 100});  // near the content's top
  item->Add<Image>();
  int clicks = 0;
  item->Add<Button>()->onClick.AddListener([&] { ++clicks; });
  Step();

  // The item shows at the viewport's top: y = 700 - 100 = 600 on screen.
  input_->PressMouse(0, {500, 600});
  Step();
  input_->MoveMouse({500, 700});  // drag up by 100 px: content moves up
  Step();
  // The content has followed the drag, so the item is still under the pointer at release. Only the
  // drag itself can have cancelled the click.
  input_->ReleaseMouse(0, {500, 700});
  Step();
  EXPECT_EQ(clicks, 0);
  EXPECT_NEAR(list->Offset().y, 100.0f, 1e-3f);
  // The item is now above the viewport, clipped away from the pointer.
  EXPECT_FALSE(ui_->IsOverUI({500, 720}));
  // The item now spans y 650..750 and the viewport ends at y = 700. At 680 the item is still
  // visible and lies in front of the list's own image, while 720 falls in the clipped part.
  const auto hits = ui_->Raycast({500, 680});
  ASSERT_FALSE(hits.empty());
  EXPECT_EQ(&hits.front()->Owner(), item);
  list->SetOffset({0, 5000});
  EXPECT_NEAR(list->Offset().y, 600.0f, 1e-3f);  // 1000 content - 400 viewport
}

}  // namespace
