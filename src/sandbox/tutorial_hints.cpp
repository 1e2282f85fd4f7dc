#include "sandbox/tutorial_hints.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "platform/time.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "sandbox/game_controller.h"
#include "sandbox/tutorial_win_hook.h"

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
       kOverArena},
      {&GameController::hint5a, "Hint5a", "Now the guns", kBubbleYellow, kInkDark, &GameController::btnChose, 2, false,
       kOverArena},
      {&GameController::hint5b, "Hint5b", "Pick the pistol", kBubbleYellow, kInkDark,
       &GameController::btnItemItemRanger, 5, false, kOverArena},
      {&GameController::hint5c, "Hint5c", "Tap a side to drop the pistol", kBubbleYellow, kInkDark, nullptr, 0, false,
       kOverArena},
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

platform::Text* Line(platform::Runtime& rt, Object* parent, const char* text, int size, const Color& ink) {
  Object* o = platform::CreateUiObject(rt, "Text", parent);
  o->Get<platform::RectTransform>()->Stretch();
  auto* label = o->Add<platform::Text>();
  label->SetText(text);
  label->fontSize = size;
  label->color = ink;
  label->wrap = false;
  return label;
}

void BuildHint(platform::Runtime& rt, Object* canvas, GameController& books, const HintPlan& plan) {
  const float width = static_cast<float>(std::string(plan.text).size()) * kFont * kCharWidth + kPaddingX;
  Object* root = platform::CreateUiObject(rt, plan.name, canvas);
  Object* rim = Box(rt, "Bubble", root, {width + 2 * kRim, kBubbleHeight + 2 * kRim}, kBubbleEdge);
  Object* face = Box(rt, "Face", rim, {width, kBubbleHeight}, plan.bubble);
  Line(rt, face, plan.text, kFont, plan.ink);
  Object* arrowObject = platform::CreateUiObject(rt, "Arrow", root);
  arrowObject->Get<platform::RectTransform>()->sizeDelta = {kArrowHeight, kArrowHeight};
  platform::Text* arrow = Line(rt, arrowObject, "\u25BC", kArrowFont, plan.bubble);

  auto* hint = root->Add<TutorialHint>();
  hint->target = TargetOf(plan, books);
  hint->restingAnchor = plan.restingAnchor;
  hint->bubble = rim;
  hint->arrow = arrow;
  hint->arrowBox = arrowObject;
  hint->bubbleBox = {width + 2 * kRim, kBubbleHeight + 2 * kRim};
  hint->arrowHeight = kArrowHeight;
  root->SetActive(false);
  books.*plan.field = root;
}

}  // namespace

void TutorialHint::Place() {
  auto* rect = Owner().Get<platform::RectTransform>();
  const platform::Canvas* canvas = rect ? rect->GetCanvas() : nullptr;
  if (!canvas) return;
  const Vec2 canvasSize = canvas->Size();
  const float scale = canvas->ScaleFactor();
  const float bob = std::abs(kBobAmplitude * static_cast<float>(std::sin(platform::Time::UnscaledNow() * kBobSpeed)));
  const float bubbleWidth = bubbleBox.x;

  Object* pointedAt = target ? target() : nullptr;
  const auto* targetRect = pointedAt ? pointedAt->Get<platform::RectTransform>() : nullptr;
  if (!targetRect || scale <= 0.0f) {
    Arrange(Facing::Down);
    rect->anchorMin = rect->anchorMax = restingAnchor;
    rect->pivot = {0.5f, 0.0f};
    rect->anchoredPosition = {0.0f, bob};
    return;
  }
  // The target's box in canvas units.
  Vec2 corners[4];
  targetRect->ScreenCorners(corners);
  Vec2 lo = corners[0] / scale, hi = corners[0] / scale;
  for (const Vec2& corner : corners) {
    lo = glm::min(lo, corner / scale);
    hi = glm::max(hi, corner / scale);
  }
  const Vec2 centre = (lo + hi) * 0.5f;
  const float tall = bubbleBox.y + arrowHeight;  // a hint above or below its target
  const float wide = bubbleWidth + arrowHeight;  // a hint beside its target
  // Above the target where there is room, else beside it towards the screen's middle (tabs
  // along an edge), else below it.
  Facing facing = Facing::Down;
  if (hi.y + kGap + tall > canvasSize.y - kEdgeMargin) {
    const bool towardsLeft = centre.x > canvasSize.x / 2;
    const bool roomBeside = towardsLeft ? lo.x - kGap - wide >= kEdgeMargin
                                        : hi.x + kGap + wide <= canvasSize.x - kEdgeMargin;
    facing = roomBeside ? (towardsLeft ? Facing::Right : Facing::Left) : Facing::Up;
  }
  Arrange(facing);
  rect->anchorMin = rect->anchorMax = {0.0f, 0.0f};
  const bool vertical = facing == Facing::Down || facing == Facing::Up;
  if (vertical) {
    const float halfWidth = rect->sizeDelta.x / 2;
    const float minX = halfWidth + kEdgeMargin;
    const float x = std::clamp(centre.x, minX, std::max(minX, canvasSize.x - halfWidth - kEdgeMargin));
    const bool down = facing == Facing::Down;
    rect->pivot = {0.5f, down ? 0.0f : 1.0f};
    rect->anchoredPosition = {x, down ? hi.y + kGap + bob : lo.y - kGap - bob};
    // The bubble stays on screen; the arrow still points at the target's middle.
    if (Object* box = arrowBox.Get()) {
      const float reach = std::max(0.0f, halfWidth - arrowHeight / 2);
      box->Get<platform::RectTransform>()->anchoredPosition.x = std::clamp(centre.x - x, -reach, reach);
    }
    return;
  }
  const bool right = facing == Facing::Right;
  const float halfHeight = rect->sizeDelta.y / 2;
  const float minY = halfHeight + kEdgeMargin;
  const float y = std::clamp(centre.y, minY, std::max(minY, canvasSize.y - halfHeight - kEdgeMargin));
  rect->pivot = {right ? 1.0f : 0.0f, 0.5f};
  rect->anchoredPosition = {right ? lo.x - kGap - bob : hi.x + kGap + bob, y};
}

void TutorialHint::Arrange(Facing facing) {
  // The arrow on the side that faces the target, the bubble on the other.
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
  if (auto* rect = Owner().Get<platform::RectTransform>()) {
    rect->sizeDelta = vertical ? Vec2{bubbleBox.x, bubbleBox.y + arrowHeight} : Vec2{bubbleBox.x + arrowHeight, bubbleBox.y};
  }
  if (Object* box = bubble.Get()) {
    auto* boxRect = box->Get<platform::RectTransform>();
    boxRect->anchorMin = boxRect->anchorMax = boxRect->pivot = layout.bubbleEnd;
    boxRect->anchoredPosition = {0.0f, 0.0f};
  }
  if (Object* box = arrowBox.Get()) {
    auto* arrowRect = box->Get<platform::RectTransform>();
    arrowRect->anchorMin = arrowRect->anchorMax = arrowRect->pivot = layout.arrowEnd;
    // The glyph has room around it in its box: tuck it up against the bubble.
    arrowRect->anchoredPosition = layout.tuck;
  }
  if (facing == facing_) return;
  facing_ = facing;
  if (platform::Text* glyph = arrow.Get()) glyph->SetText(layout.glyph);
}

void BuildTutorialHints(platform::Runtime& rt, Object* canvas, GameController& books) {
  for (const HintPlan& plan : HintSpecs()) BuildHint(rt, canvas, books, plan);
  // The first win panel shown ends the tutorial.
  for (const Ref<Object>* panel : {&books.panelGreenWin, &books.panelRedWin}) {
    if (Object* live = panel->Get()) live->Add<TutorialWinHook>();
  }
}

}  // namespace game
