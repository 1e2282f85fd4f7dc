/*
 * Answers what lies under a point, turns each frame's pointer events into button presses, clicks
 * and scrolling, and passes active canvases to the drawer. Raycast walks the drawing order
 * backwards, so the first hit is the topmost graphic, and the press, release and wheel handlers
 * act on that one alone. A pointer's Press lives in presses_ from its down event until its up
 * event or a held frame. BeginFrame handles those events before drags and the wheel.
 */
#include "platform/ui/ui_service.h"

#include <algorithm>

#include "platform/input/input.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_list.h"
#include "platform/ui/ui_drawer.h"

namespace platform {

namespace {

// A point outside an enclosing scroll list's viewport is clipped away.
bool InsideScrollViewports(const Graphic& graphic, Vec2 screen) {
  for (const Object* o = graphic.Owner().Parent(); o; o = o->Parent()) {
    if (o->Get<Canvas>()) break;
    const ScrollList* list = o->Get<ScrollList>();
    if (!list || !list->IsActiveAndEnabled()) continue;
    const RectTransform* view = o->Get<RectTransform>();
    // One miss is enough: inside nested lists the point has to lie in every active viewport.
    if (view && !view->ContainsScreenPoint(screen)) return false;
  }
  return true;
}

}  // namespace

UiService::UiService(Runtime& runtime) : runtime_(runtime), drawer_(std::make_unique<UiDrawer>()) {}

// Defined here because the header just declares UiDrawer, and unique_ptr needs the full type to
// delete it.
UiService::~UiService() = default;

std::vector<Canvas*> UiService::ActiveCanvases() const {
  std::vector<Canvas*> canvases;
  for (Canvas* c : runtime_.FindAll<Canvas>()) {
    if (c->IsActiveAndEnabled()) canvases.push_back(c);
  }
  // Behind-world canvases sort first whatever their sortOrder; the stable sort keeps equal
  // canvases in the order FindAll gave.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) {
                     if (a->behindWorld != b->behindWorld) return a->behindWorld;
                     return a->sortOrder < b->sortOrder;
                   });
  return canvases;
}

std::vector<Graphic*> UiService::Raycast(Vec2 screenPoint) const {
  std::vector<Graphic*> hits;
  const std::vector<Canvas*> canvases = ActiveCanvases();
  for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
    const std::vector<Graphic*> graphics = (*c)->Owner().GetAllInChildren<Graphic>();
    for (auto g = graphics.rbegin(); g != graphics.rend(); ++g) {
      Graphic* graphic = *g;
      if (!graphic->raycastTarget || !graphic->IsActiveAndEnabled()) continue;
      const RectTransform* rect = graphic->Rect();
      if (!rect || !rect->ContainsScreenPoint(screenPoint)) continue;
      if (!InsideScrollViewports(*graphic, screenPoint)) continue;
      hits.push_back(graphic);
    }
  }
  return hits;
}

bool UiService::PointerOverUI() const {
  const Input* input = runtime_.GetService<Input>();
  if (!input) return false;
  if (input->HasMouse() && IsOverUI(input->Pointer())) return true;
  for (const Touch& t : input->Touches()) {
    if (IsOverUI(t.position)) return true;
  }
  return false;
}

void UiService::BeginFrame() {
  Input* input = runtime_.GetService<Input>();
  if (!input) return;
  input->BeginFrame();  // latches once a frame, whichever service runs first
  if (runtime_.FrameHeld()) {
    // Held behind a full-screen ad: no press reaches a button, and one begun before lets go.
    for (auto& [pointerId, press] : presses_) {
      if (Button* button = press.button.Get()) button->SetPressed(false);
    }
    // An up event that comes after the hold finds no entry, so HandlePointerUp ignores it and
    // nothing clicks.
    presses_.clear();
    return;
  }
  const std::vector<Input::PointerEvent> events = input->FramePointerEvents();
  for (const Input::PointerEvent& e : events) {
    if (e.down) {
      HandlePointerDown(e.pointerId, e.screen);
    } else {
      HandlePointerUp(e.pointerId, e.screen);
    }
  }
  UpdateDrags();
  ScrollWithWheel();
}

void UiService::HandlePointerDown(int pointerId, Vec2 screen) {
  Press press;
  press.start = press.last = screen;
  const std::vector<Graphic*> hits = Raycast(screen);
  if (!hits.empty()) {
    // The topmost graphic alone decides: a panel over a button takes the press, while an image
    // inside a button passes it to the button above it in the hierarchy.
    const Object& hit = hits.front()->Owner();
    Button* button = hit.GetInParent<Button>();
    if (button && button->Interactable() && button->IsActiveAndEnabled()) {
      press.button = button;
      button->SetPressed(true);
    }
    ScrollList* list = hit.GetInParent<ScrollList>();
    if (list && list->IsActiveAndEnabled()) press.scroll = list;
  }
  presses_[pointerId] = press;
}

void UiService::HandlePointerUp(int pointerId, Vec2 screen) {
  auto it = presses_.find(pointerId);
  if (it == presses_.end()) return;
  const Press press = it->second;
  presses_.erase(it);
  Button* button = press.button.Get();
  if (!button) return;
  // Let go before the returns below, so the button does not stay pressed when the release turns
  // out not to be a click.
  button->SetPressed(false);
  if (press.dragging) return;
  // A quick swipe can end before UpdateDrags sees it move, so dragging is still false; a release
  // 15 pixels from the start is caught here and does not click.
  if (press.scroll && glm::length(screen - press.start) > ScrollList::kDragStartPixels) return;
  const std::vector<Graphic*> hits = Raycast(screen);
  if (hits.empty() || hits.front()->Owner().GetInParent<Button>() != button) return;
  button->Click();  // may hide its own panel or destroy itself: nothing is touched after
}

void UiService::UpdateDrags() {
  const Input* input = runtime_.GetService<Input>();
  for (auto& [pointerId, press] : presses_) {
    ScrollList* list = press.scroll.Get();
    Vec2 position;
    if (!list || !input->PointerPosition(pointerId, position)) continue;
    if (!press.dragging && glm::length(position - press.start) > ScrollList::kDragStartPixels) {
      // Stays set until release, even if the pointer comes back near its start, and the button is
      // dropped so the release cannot click.
      press.dragging = true;
      if (Button* button = press.button.Get()) button->SetPressed(false);
      press.button = nullptr;
    }
    if (!press.dragging) continue;
    const Canvas* canvas = list->Owner().GetInParent<Canvas>();
    const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    // At the first step last still equals start, so the content catches up with the threshold
    // distance too: 15 pixels at scale 1.5 move it 10 canvas units.
    list->ScrollBy((position - press.last) / scale);
    press.last = position;
  }
}

void UiService::ScrollWithWheel() {
  const Input* input = runtime_.GetService<Input>();
  const float wheel = input->Wheel();
  if (wheel == 0.0f || !input->HasMouse()) return;
  const std::vector<Graphic*> hits = Raycast(input->Pointer());
  if (hits.empty()) return;
  ScrollList* list = hits.front()->Owner().GetInParent<ScrollList>();
  if (!list || !list->IsActiveAndEnabled() || !list->scrollsWithWheel) return;
  // Wheel away from the player shows earlier items.
  if (list->vertical) {
    // A wheel value of 1 takes 60 off the vertical offset, towards the top; the horizontal branch
    // has the other sign because ScrollBy subtracts x but adds y.
    list->ScrollBy({0, -wheel * ScrollList::kWheelStep});
  } else {
    list->ScrollBy({wheel * ScrollList::kWheelStep, 0});
  }
}

namespace {

std::vector<Canvas*> CanvasesBehindWorld(std::vector<Canvas*> canvases, bool behind) {
  std::erase_if(canvases, [behind](const Canvas* c) { return c->behindWorld != behind; });
  return canvases;
}

}  // namespace

void UiService::Draw(DrawContext& context) { drawer_->Draw(context, CanvasesBehindWorld(ActiveCanvases(), false)); }

void UiService::DrawBehindWorld(DrawContext& context) {
  std::vector<Canvas*> behind = CanvasesBehindWorld(ActiveCanvases(), true);
  if (!behind.empty()) drawer_->Draw(context, behind);
}

// The drawer stays usable: its next Draw builds the textures again.
void UiService::ReleaseGpu() { drawer_->Release(); }

bool PointerOverUI() {
  if (!Runtime::HasCurrent()) return false;
  const UiService* ui = Runtime::Current().GetService<UiService>();
  return ui && ui->PointerOverUI();
}

}  // namespace platform
