/*
 * Gathers mouse, touch and key events as they arrive and turns them into a state that stays fixed
 * for a whole frame. HandleEvent translates SDL events into the same injection calls that other
 * code can make, and these change only pending state. BeginFrame then latches that state once per
 * frame: buttons and keys, then touches and axes, and last the pointer events for objects in the
 * world. The static reads go through Current() to the latched values and give neutral answers
 * without an input service. The left mouse button also acts as a touch, so touch code sees the
 * mouse too.
 */
#include "platform/input/input.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "platform/input/pointer_handler.h"
#include "platform/log.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"

namespace platform {

namespace {

constexpr int kMouseFinger = 0;  // the left mouse button's touch and pointer id

// Guards the array indexes below; HandleEvent relies on it to drop the -1 it passes for an
// unmapped button.
bool ValidButton(int button) { return button >= 0 && button < Input::kButtonCount; }

}  // namespace

Input::Input(Runtime& runtime) : runtime_(runtime) {
  axes_.push_back({"Horizontal", Key::Left, Key::Right, Key::A, Key::D});
  axes_.push_back({"Vertical", Key::Down, Key::Up, Key::S, Key::W});
}

// ---------------------------------------------------------------- facade

Input* Input::Current() { return Runtime::HasCurrent() ? Runtime::Current().GetService<Input>() : nullptr; }

bool Input::MousePresent() {
  const Input* in = Current();
  return in && in->HasMouse();
}
bool Input::GetMouseButtonDown(int button) {
  const Input* in = Current();
  return in && in->ButtonDown(button);
}
bool Input::GetMouseButton(int button) {
  const Input* in = Current();
  return in && in->ButtonHeld(button);
}
bool Input::GetMouseButtonUp(int button) {
  const Input* in = Current();
  return in && in->ButtonUp(button);
}
Vec2 Input::MousePosition() {
  const Input* in = Current();
  return in ? in->Pointer() : Vec2{0, 0};
}
float Input::MouseScrollDelta() {
  const Input* in = Current();
  return in ? in->Wheel() : 0.0f;
}
int Input::TouchCount() {
  const Input* in = Current();
  return in ? static_cast<int>(in->Touches().size()) : 0;
}
// index is a place in this frame's touch list, not a finger id. Out of range gives a default
// Touch.
Touch Input::GetTouch(int index) {
  const Input* in = Current();
  if (!in || index < 0 || index >= static_cast<int>(in->Touches().size())) return Touch{};
  return in->Touches()[static_cast<std::size_t>(index)];
}
bool Input::GetKey(Key key) {
  const Input* in = Current();
  return in && in->KeyHeld(key);
}
bool Input::GetKeyDown(Key key) {
  const Input* in = Current();
  return in && in->KeyDown(key);
}
bool Input::GetKeyUp(Key key) {
  const Input* in = Current();
  return in && in->KeyUp(key);
}
float Input::GetAxis(const std::string& name) {
  const Input* in = Current();
  return in ? in->Axis(name, false) : 0.0f;
}
float Input::GetAxisRaw(const std::string& name) {
  const Input* in = Current();
  return in ? in->Axis(name, true) : 0.0f;
}

// ---------------------------------------------------------------- instance reads

bool Input::ButtonDown(int button) const { return ValidButton(button) && buttonDown_[static_cast<std::size_t>(button)]; }
bool Input::ButtonHeld(int button) const { return ValidButton(button) && buttonHeld_[static_cast<std::size_t>(button)]; }
bool Input::ButtonUp(int button) const { return ValidButton(button) && buttonUp_[static_cast<std::size_t>(button)]; }

float Input::Axis(const std::string& name, bool raw) const {
  for (const AxisKeys& axis : axes_) {
    if (axis.name == name) return raw ? axis.raw : axis.smoothed;
  }
  // Each unknown name is remembered, so a read repeated every frame warns only once.
  if (std::find(unknownAxesLogged_.begin(), unknownAxesLogged_.end(), name) == unknownAxesLogged_.end()) {
    unknownAxesLogged_.push_back(name);
    Log().warn("input: unknown axis '{}' reads 0", name);
  }
  return 0.0f;
}

// ---------------------------------------------------------------- injection

void Input::MoveMouse(Vec2 position) {
  pendingMouse_ = position;
  // While the left button is held, its touch has to follow the pointer.
  if (pendingButtons_[0].held) TouchMove(kMouseFinger, position);
}

void Input::PressMouse(int button, Vec2 position) {
  if (!ValidButton(button)) return;
  MoveMouse(position);
  ButtonEvents& b = pendingButtons_[static_cast<std::size_t>(button)];
  // A repeated press moves the pointer but makes no second down event.
  if (b.held) return;
  // The edge is kept apart from the held state, so a click that starts and ends between two frames
  // still latches as down and up, with held false.
  b.pressed = true;
  b.held = true;
  if (button == 0) {
    TouchDown(kMouseFinger, position);
    // TouchDown queues no pointer event for the mouse finger, so it is queued here; otherwise the
    // objects would hear nothing or hear it twice.
    pendingPointers_.push_back({kMouseFinger, true, position});
  }
}

void Input::ReleaseMouse(int button, Vec2 position) {
  if (!ValidButton(button)) return;
  MoveMouse(position);
  ButtonEvents& b = pendingButtons_[static_cast<std::size_t>(button)];
  // A release without a press is dropped, so up never comes without an earlier down.
  if (!b.held) return;
  b.released = true;
  b.held = false;
  if (button == 0) {
    TouchUp(kMouseFinger, position);
    pendingPointers_.push_back({kMouseFinger, false, position});
  }
}

// Several wheel events in one frame add up until BeginFrame takes the sum.
void Input::ScrollWheel(float notches) { pendingWheel_ += notches; }

void Input::PressKey(Key key) {
  if (key == Key::None || key == Key::Count) return;
  ButtonEvents& k = pendingKeys_[Index(key)];
  if (k.held) return;  // key repeat
  k.pressed = true;
  k.held = true;
}

void Input::ReleaseKey(Key key) {
  if (key == Key::None || key == Key::Count) return;
  ButtonEvents& k = pendingKeys_[Index(key)];
  if (!k.held) return;
  k.released = true;
  k.held = false;
}

// Skips fingers that have ended but still wait to be reported, so the same id can go down again at
// once: click, release and click in one frame leaves two entries with id 0. The pointer is valid
// only until fingers_ changes.
Input::Finger* Input::FindFinger(int id) {
  for (Finger& f : fingers_) {
    if (f.id == id && !f.ended && !f.canceled) return &f;
  }
  return nullptr;
}

void Input::TouchDown(int fingerId, Vec2 position) {
  if (FindFinger(fingerId)) return;
  Finger f;
  f.id = fingerId;
  f.position = position;
  // Movement is measured from here until the first latch.
  f.lastFramePosition = position;
  f.beganPending = true;
  fingers_.push_back(f);
  if (fingerId != kMouseFinger) {
    pendingPointers_.push_back({fingerId, true, position});
    // On a touch screen the pointer follows the primary (first) touch.
    if (fingers_.front().id == fingerId) pendingMouse_ = position;
  }
}

void Input::TouchMove(int fingerId, Vec2 position) {
  Finger* f = FindFinger(fingerId);
  if (!f) return;
  f->position = position;
  if (fingerId != kMouseFinger && &fingers_.front() == f) pendingMouse_ = position;
}

void Input::TouchUp(int fingerId, Vec2 position) {
  Finger* f = FindFinger(fingerId);
  if (!f) return;
  f->position = position;
  // The finger stays in the list until LatchTouches has reported its end.
  f->ended = true;
  if (fingerId != kMouseFinger) pendingPointers_.push_back({fingerId, false, position});
}

void Input::TouchCancel(int fingerId) {
  Finger* f = FindFinger(fingerId);
  if (!f) return;
  f->canceled = true;
  // A cancel also queues an up, at the last known position, so a pressed object can still get its
  // release.
  if (fingerId != kMouseFinger) pendingPointers_.push_back({fingerId, false, f->position});
}

void Input::ReleaseAll() {
  // The mouse goes first, so its touch ends normally; the TouchCancel below then no longer finds
  // it. Buttons and keys that are not held are ignored and make no up edge.
  for (int b = 0; b < kButtonCount; ++b) ReleaseMouse(b, pendingMouse_);
  for (std::size_t k = 0; k < pendingKeys_.size(); ++k) ReleaseKey(static_cast<Key>(k));
  std::vector<int> ids;
  for (const Finger& f : fingers_) ids.push_back(f.id);
  for (int id : ids) TouchCancel(id);
}

void Input::SetPointerHooks(ScreenToWorldHook screenToWorld, PickObjectHook pickObject) {
  screenToWorld_ = std::move(screenToWorld);
  pickObject_ = std::move(pickObject);
}

// ---------------------------------------------------------------- SDL events

Vec2 Input::WindowToScreen(unsigned windowId, int x, int y) const {
  // Window coordinates (top-left origin, in window points) to drawable pixels, y up.
  float sx = 1.0f, sy = 1.0f;
  // An unknown window keeps the scale at 1. With a window of 800x600 points and a screen of
  // 1600x1200 pixels, the point (50, 100) becomes (100, 1000).
  if (SDL_Window* window = SDL_GetWindowFromID(windowId)) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    if (w > 0 && h > 0) {
      sx = static_cast<float>(runtime_.ScreenWidth()) / static_cast<float>(w);
      sy = static_cast<float>(runtime_.ScreenHeight()) / static_cast<float>(h);
    }
  }
  return {static_cast<float>(x) * sx, static_cast<float>(runtime_.ScreenHeight()) - static_cast<float>(y) * sy};
}

// Gives each SDL finger a small id of its own. Without create, an unknown finger gives -1, so
// moves and releases whose start was not seen, or was forgotten on focus loss, are dropped.
int Input::FingerIdFor(long long sdlFingerId, bool create) {
  auto it = sdlFingers_.find(sdlFingerId);
  if (it != sdlFingers_.end()) return it->second;
  if (!create) return -1;
  const int id = nextFingerId_++;
  sdlFingers_[sdlFingerId] = id;
  return id;
}

void Input::HandleEvent(const SDL_Event& event) {
  const auto screenW = static_cast<float>(runtime_.ScreenWidth());
  const auto screenH = static_cast<float>(runtime_.ScreenHeight());
  switch (event.type) {
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;  // fingers are handled as touches
      MoveMouse(WindowToScreen(event.motion.windowID, event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.which == SDL_TOUCH_MOUSEID) break;
      // Buttons are numbered left 0, right 1, middle 2, unlike SDL's order. Others stay -1 and are
      // ignored, pointer move included.
      int button = -1;
      if (event.button.button == SDL_BUTTON_LEFT) button = 0;
      if (event.button.button == SDL_BUTTON_RIGHT) button = 1;
      if (event.button.button == SDL_BUTTON_MIDDLE) button = 2;
      const Vec2 at = WindowToScreen(event.button.windowID, event.button.x, event.button.y);
      if (event.type == SDL_MOUSEBUTTONDOWN) {
        PressMouse(button, at);
      } else {
        ReleaseMouse(button, at);
      }
      break;
    }
    case SDL_MOUSEWHEEL: {
      if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
      const float notches = event.wheel.preciseY;
      // A flipped wheel reports the opposite sign, so it is negated to keep one direction
      // throughout.
      ScrollWheel(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -notches : notches);
      break;
    }
    case SDL_FINGERDOWN:
      // SDL gives finger positions as fractions of the window with y down: y 0.25 on a screen 1000
      // high becomes 750.
      TouchDown(FingerIdFor(static_cast<long long>(event.tfinger.fingerId), true),
                {event.tfinger.x * screenW, (1.0f - event.tfinger.y) * screenH});
      break;
    case SDL_FINGERMOTION: {
      const int id = FingerIdFor(static_cast<long long>(event.tfinger.fingerId), false);
      if (id > 0) TouchMove(id, {event.tfinger.x * screenW, (1.0f - event.tfinger.y) * screenH});
      break;
    }
    case SDL_FINGERUP: {
      const int id = FingerIdFor(static_cast<long long>(event.tfinger.fingerId), false);
      if (id > 0) TouchUp(id, {event.tfinger.x * screenW, (1.0f - event.tfinger.y) * screenH});
      // Forgotten only after TouchUp has used the id; the next touch gets a new one even if SDL
      // reuses its own.
      sdlFingers_.erase(static_cast<long long>(event.tfinger.fingerId));
      break;
    }
    case SDL_KEYDOWN:
      PressKey(KeyFromSdl(event.key.keysym.sym));
      break;
    case SDL_KEYUP:
      ReleaseKey(KeyFromSdl(event.key.keysym.sym));
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // Releases made while another window has the focus may not arrive here, which would leave
        // keys and buttons held.
        ReleaseAll();
        sdlFingers_.clear();
      }
      break;
    default:
      break;
  }
}

// ---------------------------------------------------------------- the frame

bool Input::PointerPosition(int pointerId, Vec2& position) const {
  // Reads the latched touches, so a pointer whose end is reported this frame already counts as
  // gone. position is left alone when nothing is found.
  for (const Touch& t : touches_) {
    if (t.fingerId == pointerId && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) {
      position = t.position;
      return true;
    }
  }
  return false;
}

void Input::BeginFrame() {
  const std::int64_t frame = runtime_.GetClock().frameCount;
  // A second latch in the same frame would wipe the down and up edges, since the pending ones are
  // already cleared.
  if (frame == latchedFrame_) return;
  latchedFrame_ = frame;
  mousePosition_ = pendingMouse_;
  wheel_ = pendingWheel_;
  pendingWheel_ = 0.0f;
  for (std::size_t b = 0; b < pendingButtons_.size(); ++b) {
    ButtonEvents& e = pendingButtons_[b];
    buttonDown_[b] = e.pressed;
    buttonUp_[b] = e.released;
    buttonHeld_[b] = e.held;
    // Only the edges are cleared; held lasts until a release.
    e.pressed = e.released = false;
  }
  for (std::size_t k = 0; k < pendingKeys_.size(); ++k) {
    ButtonEvents& e = pendingKeys_[k];
    keyDown_[k] = e.pressed;
    keyUp_[k] = e.released;
    keyHeld_[k] = e.held;
    e.pressed = e.released = false;
  }
  LatchTouches();
  // Needs keyHeld_ from the loop above. Unscaled time keeps the axes moving when game time is
  // slowed or stopped.
  LatchAxes(runtime_.GetClock().unscaledDeltaTime);
  // Comes last, so handlers that read the input see this frame's values.
  DeliverPointerEvents();
}

void Input::LatchTouches() {
  // Drops the fingers whose end or cancel was reported at the previous latch, so that phase is
  // visible for one frame.
  fingers_.erase(std::remove_if(fingers_.begin(), fingers_.end(), [](const Finger& f) { return f.reported; }),
                 fingers_.end());
  touches_.clear();
  for (Finger& f : fingers_) {
    Touch t;
    t.fingerId = f.id;
    t.position = f.position;
    t.deltaPosition = f.position - f.lastFramePosition;
    // A tap that begins and ends between two frames reads Began now and Ended at the next latch,
    // so neither phase is lost.
    if (f.beganPending) {
      t.phase = TouchPhase::Began;
      t.deltaPosition = {0, 0};
      f.beganPending = false;  // an end that came with it is reported next frame
    } else if (f.canceled) {
      t.phase = TouchPhase::Canceled;
      f.reported = true;
    } else if (f.ended) {
      t.phase = TouchPhase::Ended;
      f.reported = true;
    } else {
      t.phase = t.deltaPosition == Vec2{0, 0} ? TouchPhase::Stationary : TouchPhase::Moved;
    }
    // The next delta starts here, also after Began, whose own delta is forced to zero.
    f.lastFramePosition = f.position;
    touches_.push_back(t);
  }
}

void Input::LatchAxes(float realSeconds) {
  // A negative time would move the axis away from its target, hence the floor at 0.
  const float step = kAxisRate * std::max(0.0f, realSeconds);
  for (AxisKeys& axis : axes_) {
    const bool neg = keyHeld_[Index(axis.negative)] || keyHeld_[Index(axis.altNegative)];
    const bool pos = keyHeld_[Index(axis.positive)] || keyHeld_[Index(axis.altPositive)];
    // Opposite keys held together cancel out: 1 - 1 = 0.
    axis.raw = static_cast<float>(pos) - static_cast<float>(neg);
    // Move toward the raw value at a fixed rate; a reversal glides through 0.
    if (axis.smoothed < axis.raw) {
      // Clamping stops the value from passing its target. With a step of 0.25, a press takes four
      // frames from 0 to 1, and a full reversal from -1 takes eight.
      axis.smoothed = std::min(axis.raw, axis.smoothed + step);
    } else {
      axis.smoothed = std::max(axis.raw, axis.smoothed - step);
    }
  }
}

void Input::DeliverPointerEvents() {
  framePointers_.clear();
  // Taking the whole queue lets a handler inject new events without disturbing this loop; they
  // wait for the next frame. It also means that events arriving while the frame is held are
  // dropped, not delivered late.
  framePointers_.swap(pendingPointers_);
  // Held behind a full-screen ad: the colliders under the pointer hear nothing.
  if (runtime_.FrameHeld()) return;
  for (const PointerEvent& e : framePointers_) {
    if (e.down) {
      // Clears a press whose release was dropped, so an old target cannot receive this pointer's
      // next up.
      pressedObjects_.erase(e.pointerId);
      if (!pickObject_) continue;
      const Vec2 world = screenToWorld_ ? screenToWorld_(e.screen) : e.screen;
      Object* hit = pickObject_(world);
      // An object that is inactive or due for destruction swallows the press; nothing behind it is
      // tried.
      if (!hit || hit->IsDestroyDue(runtime_.GetClock().time) || !hit->ActiveInHierarchy()) continue;
      // Remembered before the handlers run, because the up goes to the object that was pressed,
      // wherever the pointer is by then.
      pressedObjects_[e.pointerId] = Ref<Object>(hit);
      for (PointerHandler* handler : hit->GetAll<PointerHandler>()) {
        auto* component = dynamic_cast<Component*>(handler);
        // Handlers that are not components, have not woken or are disabled are skipped, here and
        // on release.
        if (component && component->HasWoken() && component->IsActiveAndEnabled()) handler->OnPointerDown();
      }
    } else {
      auto it = pressedObjects_.find(e.pointerId);
      if (it == pressedObjects_.end()) continue;
      // Copied out because the erase below invalidates the iterator. Erasing first also ensures
      // that one press gives at most one round of up calls.
      Ref<Object> target = it->second;
      pressedObjects_.erase(it);
      Object* object = target.Get();
      // The object may have gone since the press.
      if (!object) continue;
      for (PointerHandler* handler : object->GetAll<PointerHandler>()) {
        auto* component = dynamic_cast<Component*>(handler);
        if (component && component->HasWoken() && component->IsActiveAndEnabled()) handler->OnPointerUp();
      }
    }
  }
}

}  // namespace platform
