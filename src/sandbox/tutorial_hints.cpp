#include "sandbox/tutorial_hints.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/time.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_log.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_list.h"
#include "platform/ui/text.h"
#include "sandbox/game_controller.h"

namespace game {
namespace {

using platform::Color;
using platform::Object;
using platform::Ref;
using platform::Vec2;

// ---- Look of a hint (canvas units of the 1920 x 1080 layout)
const Color kBubbleYellow = Color::FromBytes(255, 214, 64);
const Color kBubbleGreen = Color::FromBytes(60, 170, 72);
const Color kBubbleRed = Color::FromBytes(206, 58, 50);
const Color kBubbleEdge = Color::FromBytes(24, 28, 40, 235);  // the dark rim around a bubble
const Color kInkDark = Color::FromBytes(28, 30, 44);
const Color kInkLight = Color::FromBytes(255, 255, 255);
constexpr int kFont = 44;
constexpr float kCharWidth = 0.56f;  // average glyph width, fraction of the font size
constexpr float kPaddingX = 48.0f;   // text to bubble edge, both sides together
constexpr float kBubbleHeight = 92.0f;
constexpr float kRim = 5.0f;         // width of the dark rim
constexpr int kArrowFont = 72;
constexpr float kArrowHeight = 64.0f;
constexpr float kArrowTuck = 10.0f;  // the arrow's box reaches this far under the bubble
constexpr float kStemWidth = 14.0f;  // the arrow's stem across a panel
// Where a hint that points at an arena half rests: fraction of the canvas.
constexpr Vec2 kOverLeftHalf{0.25f, 0.52f};
constexpr Vec2 kOverRightHalf{0.75f, 0.52f};
constexpr Vec2 kOverArena{0.5f, 0.52f};

using ButtonArray = std::vector<Ref<platform::Button>> GameController::*;

// One hint of the chain: what it says, how it looks, what it points at.
struct HintPlan {
  Ref<Object> GameController::*field;  // where GameController keeps it
  const char* name;                    // scene object name
  const char* text;                    // the line the player reads
  Color bubble;
  Color ink;
  ButtonArray array;                   // the button it points at: this array's ...
  std::size_t index;                   // ... entry; array null: the Battle button or the arena
  bool pointsAtBattle;
  Vec2 restingAnchor;                  // without a target
};

const std::array<HintPlan, 10>& HintSpecs() {
  static const std::array<HintPlan, 10> specs{{
      {&GameController::hint1, "Hint1", "Pick a fighter", kBubbleYellow, kInkDark, &GameController::btnItemCharacter,
       0, false, kOverArena},
      {&GameController::hint2, "Hint2", "Tap the green side", kBubbleGreen, kInkLight, nullptr, 0, false,
       kOverLeftHalf},
      {&GameController::hint3, "Hint3", "Now tap the red side", kBubbleRed, kInkLight, nullptr, 0, false,
       kOverRightHalf},
      {&GameController::hint4a, "Hint4a", "Open the weapons", kBubbleYellow, kInkDark, &GameController::btnChose, 1,
       false, kOverArena},
      {&GameController::hint4b, "Hint4b", "Pick the sword", kBubbleYellow, kInkDark, &GameController::btnItemItemStabb,
       2, false, kOverArena},
      {&GameController::hint4c, "Hint4c", "Tap a side to drop the sword", kBubbleYellow, kInkDark, nullptr, 0, false,
       kOverLeftHalf},
      {&GameController::hint5a, "Hint5a", "Now the guns", kBubbleYellow, kInkDark, &GameController::btnChose, 2, false,
       kOverArena},
      {&GameController::hint5b, "Hint5b", "Pick the pistol", kBubbleYellow, kInkDark,
       &GameController::btnItemItemRanger, 5, false, kOverArena},
      {&GameController::hint5c, "Hint5c", "Tap a side to drop the pistol", kBubbleYellow, kInkDark, nullptr, 0, false,
       kOverRightHalf},
      {&GameController::hint6, "Hint6", "Press Battle!", kBubbleYellow, kInkDark, nullptr, 0, true, kOverArena},
  }};
  return specs;
}

// A shown interface element a hint may point at, or nullptr.
std::function<Object*()> TargetOf(const HintPlan& plan, GameController& books) {
  if (!plan.array && !plan.pointsAtBattle) return {};
  Ref<GameController> owner(&books);
  return [owner, array = plan.array, index = plan.index]() -> Object* {
    const GameController* live = owner.Get();
    if (!live) return nullptr;
    platform::Button* button = nullptr;
    if (!array) {
      button = live->btnBattle.Get();
    } else if (index < (live->*array).size()) {
      button = (live->*array)[index].Get();
    }
    if (!button || !button->Owner().ActiveInHierarchy()) return nullptr;
    return &button->Owner();
  };
}

Object* Box(platform::Runtime& rt, const char* name, Object* parent, Vec2 size, const Color& color) {
  Object* box = platform::CreateUiObject(rt, name, parent);
  box->Get<platform::RectTransform>()->sizeDelta = size;
  auto* image = box->Add<platform::Image>();
  image->color = color;
  image->raycastTarget = false;  // presses go through to what lies below
  return box;
}

platform::Text* Line(platform::Runtime& rt, Object* parent, const std::string& text, int size, const Color& ink) {
  Object* o = platform::CreateUiObject(rt, "Text", parent);
  o->Get<platform::RectTransform>()->Stretch();
  auto* label = o->Add<platform::Text>();
  label->SetText(text);
  label->fontSize = size;
  label->color = ink;
  label->wrap = false;
  return label;
}

// An element's box in canvas units: lower-left and upper-right corners.
struct CanvasBox {
  Vec2 lo, hi;
};
CanvasBox BoxOf(const platform::RectTransform& rect, float scale) {
  const auto [lo, hi] = rect.ScreenBounds();
  return {lo / scale, hi / scale};
}

// The panel `element` sits in: its ancestor right under the canvas (itself when it sits on
// the canvas directly).
const Object& PanelOf(const Object& element) {
  const Object* panel = &element;
  for (const Object* up = element.Parent(); up && !up->Get<platform::Canvas>(); up = up->Parent()) panel = up;
  return *panel;
}

// The nearest shown scroll list around `element`, or nullptr.
platform::ScrollList* ScrollListOf(const Object& element) {
  for (const Object* up = element.Parent(); up; up = up->Parent()) {
    if (up->Get<platform::Canvas>()) return nullptr;
    platform::ScrollList* list = up->Get<platform::ScrollList>();
    if (list && list->IsActiveAndEnabled()) return list;
  }
  return nullptr;
}

const char* FacingWord(TutorialHint::Facing facing) {
  switch (facing) {
    case TutorialHint::Facing::Down: return "down";
    case TutorialHint::Facing::Up: return "up";
    case TutorialHint::Facing::Left: return "left";
    case TutorialHint::Facing::Right: return "right";
  }
  return "down";
}

}  // namespace

Object* BuildPointer(platform::Runtime& rt, Object* canvas, const std::string& name, const std::string& text,
                     const PointerLook& look, std::function<Object*()> target) {
  const float width = static_cast<float>(text.size()) * kFont * kCharWidth + kPaddingX;
  Object* root = platform::CreateUiObject(rt, name, canvas);
  Object* rim = Box(rt, "Bubble", root, {width + 2 * kRim, kBubbleHeight + 2 * kRim}, kBubbleEdge);
  Object* face = Box(rt, "Face", rim, {width, kBubbleHeight}, look.bubble);
  Line(rt, face, text, kFont, look.ink);
  Object* arrowObject = platform::CreateUiObject(rt, "Arrow", root);
  arrowObject->Get<platform::RectTransform>()->sizeDelta = {kArrowHeight, kArrowHeight};
  Box(rt, "Stem", arrowObject, {kStemWidth, 0.0f}, look.bubble);
  Object* tipObject = platform::CreateUiObject(rt, "Tip", arrowObject);
  tipObject->Get<platform::RectTransform>()->sizeDelta = {kArrowHeight, kArrowHeight};
  tipObject->Add<platform::LoggedRect>()->label = name + ".Tip";
  platform::Text* arrow = Line(rt, tipObject, "\u25BC", kArrowFont, look.bubble);

  auto* hint = root->Add<TutorialHint>();
  hint->target = std::move(target);
  hint->restingAnchor = look.restingAnchor;
  hint->bubble = rim;
  hint->arrow = arrow;
  hint->arrowBox = arrowObject;
  hint->tip = tipObject;
  hint->bubbleBox = {width + 2 * kRim, kBubbleHeight + 2 * kRim};
  hint->arrowHeight = kArrowHeight;
  root->SetActive(false);
  return root;
}

void TutorialHint::OnEnable() {
  revealNow_ = true;
  outOfViewSince_ = -1.0;
  Place();
}

void TutorialHint::KeepInView(Object& pointedAt) {
  platform::ScrollList* list = ScrollListOf(pointedAt);
  const auto* rect = pointedAt.Get<platform::RectTransform>();
  if (!list || !rect) return;
  if (list->Shows(*rect)) {
    revealNow_ = false;
    outOfViewSince_ = -1.0;
    return;
  }
  const double now = platform::Time::UnscaledNow();
  if (outOfViewSince_ < 0.0) outOfViewSince_ = now;
  if (revealNow_ || now - outOfViewSince_ >= kRevealDelay) {
    list->Reveal(*rect, kEdgeMargin);
    revealNow_ = false;
    outOfViewSince_ = -1.0;
  }
}

void TutorialHint::Report(const Object* pointedAt) {
  const std::string now = pointedAt ? std::string("points ") + FacingWord(facing_) + " at " + pointedAt->Name()
                                    : std::string("points down at the arena");
  if (now == reported_) return;
  reported_ = now;
  platform::Log().info("tutorial hint {} {}", Owner().Name(), now);
}

void TutorialHint::Place() {
  auto* rect = Owner().Get<platform::RectTransform>();
  const platform::Canvas* canvas = rect ? rect->GetCanvas() : nullptr;
  if (!canvas) return;
  const Vec2 canvasSize = canvas->Size();
  const float scale = canvas->ScaleFactor();
  const float bob = std::abs(kBobAmplitude * static_cast<float>(std::sin(platform::Time::UnscaledNow() * kBobSpeed)));

  Object* pointedAt = target ? target() : nullptr;
  const auto* targetRect = pointedAt ? pointedAt->Get<platform::RectTransform>() : nullptr;
  if (!targetRect || scale <= 0.0f) {
    Arrange(Facing::Down, arrowHeight);
    rect->anchorMin = rect->anchorMax = restingAnchor;
    rect->pivot = {0.5f, 0.0f};
    rect->anchoredPosition = {0.0f, 0.0f};
    Bob(bob);
    Report(nullptr);
    return;
  }
  KeepInView(*pointedAt);
  const CanvasBox box = BoxOf(*targetRect, scale);
  const auto* panelRect = PanelOf(*pointedAt).Get<platform::RectTransform>();
  const CanvasBox panel = panelRect ? BoxOf(*panelRect, scale) : box;
  const Vec2 centre = (box.lo + box.hi) * 0.5f;
  // Above the panel where there is room, else below it, the arrow reaching across the panel
  // to the target; else beside the target towards the screen's middle.
  Facing facing = Facing::Down;
  float reach = panel.hi.y - box.hi.y + arrowHeight;
  if (panel.hi.y + kGap + arrowHeight + bubbleBox.y > canvasSize.y - kEdgeMargin) {
    if (panel.lo.y - kGap - arrowHeight - bubbleBox.y >= kEdgeMargin) {
      facing = Facing::Up;
      reach = box.lo.y - panel.lo.y + arrowHeight;
    } else {
      const bool towardsLeft = centre.x > canvasSize.x / 2;
      const float wide = bubbleBox.x + arrowHeight;
      const bool roomBeside = towardsLeft ? box.lo.x - kGap - wide >= kEdgeMargin
                                          : box.hi.x + kGap + wide <= canvasSize.x - kEdgeMargin;
      facing = roomBeside ? (towardsLeft ? Facing::Right : Facing::Left) : Facing::Up;
      reach = arrowHeight;
    }
  }
  Arrange(facing, reach);
  Report(pointedAt);
  rect->anchorMin = rect->anchorMax = {0.0f, 0.0f};
  const bool vertical = facing == Facing::Down || facing == Facing::Up;
  if (vertical) {
    const float halfWidth = rect->sizeDelta.x / 2;
    const float minX = halfWidth + kEdgeMargin;
    const float x = std::clamp(centre.x, minX, std::max(minX, canvasSize.x - halfWidth - kEdgeMargin));
    const bool down = facing == Facing::Down;
    rect->pivot = {0.5f, down ? 0.0f : 1.0f};
    rect->anchoredPosition = {x, down ? box.hi.y + kGap : box.lo.y - kGap};
    Bob(bob);
    // The bubble stays on screen; the arrow still points at the target's middle.
    if (Object* arrowObject = arrowBox.Get()) {
      const float most = std::max(0.0f, halfWidth - arrowHeight / 2);
      arrowObject->Get<platform::RectTransform>()->anchoredPosition.x = std::clamp(centre.x - x, -most, most);
    }
    return;
  }
  const bool right = facing == Facing::Right;
  const float halfHeight = rect->sizeDelta.y / 2;
  const float minY = halfHeight + kEdgeMargin;
  const float y = std::clamp(centre.y, minY, std::max(minY, canvasSize.y - halfHeight - kEdgeMargin));
  rect->pivot = {right ? 1.0f : 0.0f, 0.5f};
  rect->anchoredPosition = {right ? box.lo.x - kGap : box.hi.x + kGap, y};
  Bob(bob);
}

void TutorialHint::Bob(float amount) {
  // Only the glyph moves: the hint's boxes stay put, so what they point at stays readable.
  platform::Text* glyph = arrow.Get();
  if (!glyph) return;
  const Vec2 towards[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};  // Down, Up, Left, Right
  glyph->Owner().Get<platform::RectTransform>()->anchoredPosition = towards[static_cast<int>(facing_)] * amount;
}

void TutorialHint::Arrange(Facing facing, float reach) {
  // The arrow on the side that faces the target, the bubble on the other; the tip at the
  // arrow's far end and the stem from the bubble to the tip's middle.
  struct Layout {
    Vec2 bubbleEnd, arrowEnd, tuck;
    const char* glyph;
  };
  static const Layout layouts[] = {
      {{0.5f, 1.0f}, {0.5f, 0.0f}, {0.0f, kArrowTuck}, "\u25BC"},   // Down
      {{0.5f, 0.0f}, {0.5f, 1.0f}, {0.0f, -kArrowTuck}, "\u25B2"},  // Up
      {{1.0f, 0.5f}, {0.0f, 0.5f}, {kArrowTuck, 0.0f}, "\u25C0"},   // Left
      {{0.0f, 0.5f}, {1.0f, 0.5f}, {-kArrowTuck, 0.0f}, "\u25B6"},  // Right
  };
  const Layout& layout = layouts[static_cast<int>(facing)];
  const bool vertical = facing == Facing::Down || facing == Facing::Up;
  reach = std::max(reach, arrowHeight);
  if (auto* rect = Owner().Get<platform::RectTransform>()) {
    rect->sizeDelta = vertical ? Vec2{bubbleBox.x, bubbleBox.y + reach} : Vec2{bubbleBox.x + reach, bubbleBox.y};
  }
  if (Object* box = bubble.Get()) {
    auto* boxRect = box->Get<platform::RectTransform>();
    boxRect->anchorMin = boxRect->anchorMax = boxRect->pivot = layout.bubbleEnd;
    boxRect->anchoredPosition = {0.0f, 0.0f};
  }
  if (Object* box = arrowBox.Get()) {
    auto* arrowRect = box->Get<platform::RectTransform>();
    arrowRect->anchorMin = arrowRect->anchorMax = arrowRect->pivot = layout.arrowEnd;
    arrowRect->sizeDelta = vertical ? Vec2{arrowHeight, reach} : Vec2{reach, arrowHeight};
    // The glyph has room around it in its box: tuck it up against the bubble.
    arrowRect->anchoredPosition = layout.tuck;
    if (Object* stem = box->FindChild("Stem")) {
      auto* stemRect = stem->Get<platform::RectTransform>();
      const float length = reach - arrowHeight / 2;
      stem->SetActive(reach > arrowHeight + 1.0f);
      stemRect->anchorMin = stemRect->anchorMax = stemRect->pivot = {1.0f - layout.arrowEnd.x, 1.0f - layout.arrowEnd.y};
      stemRect->anchoredPosition = {0.0f, 0.0f};
      stemRect->sizeDelta = vertical ? Vec2{kStemWidth, length} : Vec2{length, kStemWidth};
    }
  }
  if (Object* glyphBox = tip.Get()) {
    auto* tipRect = glyphBox->Get<platform::RectTransform>();
    tipRect->anchorMin = tipRect->anchorMax = tipRect->pivot = layout.arrowEnd;
    tipRect->anchoredPosition = {0.0f, 0.0f};
  }
  if (facing == facing_) return;
  facing_ = facing;
  if (platform::Text* glyph = arrow.Get()) glyph->SetText(layout.glyph);
}

void BuildTutorialHints(platform::Runtime& rt, Object* canvas, GameController& books) {
  for (const HintPlan& plan : HintSpecs()) {
    books.*plan.field = BuildPointer(rt, canvas, plan.name, plan.text, {plan.bubble, plan.ink, plan.restingAnchor},
                                     TargetOf(plan, books));
  }
}

}  // namespace game
