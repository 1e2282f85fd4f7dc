// Input: the mouse, the touches, the keys and the named axes as one frame sees them.
//
// Events arrive between frames (from the window through HandleEvent, or from a test through
// the injection calls) and are latched at the top of the next frame (BeginFrame), so every
// component of a frame reads the same answers. A press and a release that both arrive
// before one frame both register in it: GetMouseButtonDown and GetMouseButtonUp are both
// true and GetMouseButton reads the final state (released).
//
// On the desktop the left mouse button is also the primary touch (finger 0): pressing it
// begins a touch, moving it while held moves the touch, releasing it ends the touch.
// A touch that begins and ends before one frame reports Began in that frame and Ended in
// the next, so both phases are seen. An Ended or Canceled touch is reported for one frame
// and then drops out.
//
// Game code reads everything through the static calls (Input::GetKeyDown(Key::P)); they
// answer "nothing pressed" when the current runtime has no Input service.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/input/key.h"
#include "platform/input/touch.h"
#include "platform/math.h"
#include "platform/scene/ref.h"
#include "platform/scene/service.h"

union SDL_Event;

namespace platform {

class Object;
class Runtime;

// Converts a screen point (pixels from the lower-left corner, y up) to a world point.
using ScreenToWorldHook = std::function<Vec2(Vec2 screenPoint)>;
// The topmost collider object under a world point, or nullptr (see pointer_handler.h).
using PickObjectHook = std::function<Object*(Vec2 worldPoint)>;

class Input : public Service {
 public:
  // Buttons: 0 left, 1 right, 2 middle.
  static constexpr int kButtonCount = 3;
  // How fast a smoothed axis moves toward its raw value, in axis units per real second:
  // from rest to full in 1/3 s, and a reversal from +1 to -1 takes 2/3 s (it never snaps).
  static constexpr float kAxisRate = 3.0f;

  explicit Input(Runtime& runtime);

  // ---- Game-code facade (the current runtime's Input; safe defaults without one)
  [[nodiscard]] static Input* Current();
  [[nodiscard]] static bool MousePresent();
  [[nodiscard]] static bool GetMouseButtonDown(int button);  // went down this frame
  [[nodiscard]] static bool GetMouseButton(int button);      // held at this frame's start
  [[nodiscard]] static bool GetMouseButtonUp(int button);    // went up this frame
  // Pointer position in pixels from the lower-left corner, y up. On a touch screen it
  // follows the primary touch.
  [[nodiscard]] static Vec2 MousePosition();
  // Vertical wheel movement this frame in notches; positive away from the player.
  [[nodiscard]] static float MouseScrollDelta();
  [[nodiscard]] static int TouchCount();
  // The index-th touch of this frame (0 .. TouchCount()-1); out of range gives a default Touch.
  [[nodiscard]] static Touch GetTouch(int index);
  [[nodiscard]] static bool GetKey(Key key);      // held
  [[nodiscard]] static bool GetKeyDown(Key key);  // went down this frame
  [[nodiscard]] static bool GetKeyUp(Key key);    // went up this frame
  // "Horizontal" (Left/A negative, Right/D positive) and "Vertical" (Down/S, Up/W), -1..1.
  // GetAxisRaw is -1, 0 or 1 from the keys held; GetAxis is smoothed (see kAxisRate).
  // An unknown name logs once and reads 0.
  [[nodiscard]] static float GetAxis(const std::string& name);
  [[nodiscard]] static float GetAxisRaw(const std::string& name);

  // ---- The window's events (SdlBackend hands each SDL_Event here)
  void HandleEvent(const SDL_Event& event);

  // ---- Injection (tests, and HandleEvent itself). Positions in pixels, lower-left origin.
  void MoveMouse(Vec2 position);
  void PressMouse(int button, Vec2 position);
  void ReleaseMouse(int button, Vec2 position);
  void ScrollWheel(float notches);
  void PressKey(Key key);
  void ReleaseKey(Key key);
  // Real fingers; ids 1 and up (0 is the mouse's left button).
  void TouchDown(int fingerId, Vec2 position);
  void TouchMove(int fingerId, Vec2 position);
  void TouchUp(int fingerId, Vec2 position);
  void TouchCancel(int fingerId);
  void SetMousePresent(bool present) { mousePresent_ = present; }
  // Lets go of every key and button and cancels every touch (the window lost focus).
  void ReleaseAll();

  // ---- Pointer delivery to colliders (see pointer_handler.h); wired by the app.
  void SetPointerHooks(ScreenToWorldHook screenToWorld, PickObjectHook pickObject);

  // A press or release of one pointer, in arrival order (pointer 0 is the left mouse
  // button, others are finger ids).
  struct PointerEvent {
    int pointerId = 0;
    bool down = false;
    Vec2 screen{0, 0};  // pixels, lower-left origin
  };
  // This frame's pointer presses and releases, in order (the interface reads them).
  [[nodiscard]] const std::vector<PointerEvent>& FramePointerEvents() const { return framePointers_; }
  // Current position of a pointer that is down (mouse or finger), if it is.
  [[nodiscard]] bool PointerPosition(int pointerId, Vec2& position) const;

  // ---- Instance reads (the static facade forwards here)
  [[nodiscard]] bool ButtonDown(int button) const;
  [[nodiscard]] bool ButtonHeld(int button) const;
  [[nodiscard]] bool ButtonUp(int button) const;
  [[nodiscard]] Vec2 Pointer() const { return mousePosition_; }
  [[nodiscard]] float Wheel() const { return wheel_; }
  [[nodiscard]] const std::vector<Touch>& Touches() const { return touches_; }
  [[nodiscard]] bool KeyHeld(Key key) const { return keyHeld_[Index(key)]; }
  [[nodiscard]] bool KeyDown(Key key) const { return keyDown_[Index(key)]; }
  [[nodiscard]] bool KeyUp(Key key) const { return keyUp_[Index(key)]; }
  [[nodiscard]] float Axis(const std::string& name, bool raw) const;
  [[nodiscard]] bool HasMouse() const { return mousePresent_; }

  // Latches the events that arrived since the last frame and delivers pointer presses.
  // Runs once per frame; a second call in the same frame does nothing (the interface calls
  // it to be sure input is latched before it reads).
  void BeginFrame() override;

 private:
  struct ButtonEvents {
    bool pressed = false;   // a press arrived since the last latch
    bool released = false;  // a release arrived since the last latch
    bool held = false;      // state after the last event
  };
  struct Finger {
    int id = 0;
    Vec2 position{0, 0};
    Vec2 lastFramePosition{0, 0};
    bool beganPending = false;  // not yet reported as Began
    bool ended = false;         // lifted; reported as Ended once Began was seen
    bool canceled = false;
    bool reported = false;      // its last phase went out; drop it at the next latch
  };
  struct AxisKeys {
    std::string name;
    Key negative, positive, altNegative, altPositive;
    float raw = 0.0f;
    float smoothed = 0.0f;
  };

  static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }
  Finger* FindFinger(int id);
  void LatchTouches();
  void LatchAxes(float realSeconds);
  void DeliverPointerEvents();
  [[nodiscard]] Vec2 WindowToScreen(unsigned windowId, int x, int y) const;
  int FingerIdFor(long long sdlFingerId, bool create);

  Runtime& runtime_;
  bool mousePresent_ = true;
  Vec2 pendingMouse_{0, 0};
  float pendingWheel_ = 0.0f;
  std::array<ButtonEvents, kButtonCount> pendingButtons_{};
  std::array<ButtonEvents, static_cast<std::size_t>(Key::Count)> pendingKeys_{};
  std::vector<Finger> fingers_;
  std::vector<PointerEvent> pendingPointers_;
  std::vector<PointerEvent> framePointers_;
  std::int64_t latchedFrame_ = -1;

  Vec2 mousePosition_{0, 0};
  float wheel_ = 0.0f;
  std::array<bool, kButtonCount> buttonDown_{}, buttonHeld_{}, buttonUp_{};
  std::array<bool, static_cast<std::size_t>(Key::Count)> keyDown_{}, keyHeld_{}, keyUp_{};
  std::vector<Touch> touches_;
  std::vector<AxisKeys> axes_;
  mutable std::vector<std::string> unknownAxesLogged_;

  ScreenToWorldHook screenToWorld_;
  PickObjectHook pickObject_;
  std::map<int, Ref<Object>> pressedObjects_;  // pointer id -> object that got its press
  std::map<long long, int> sdlFingers_;        // SDL finger id -> our finger id
  int nextFingerId_ = 1;
};

}  // namespace platform
