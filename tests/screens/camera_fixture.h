// A camera driven by its gestures, headless on a 1920 x 1080 screen: an orthographic camera
// of size 5 at the origin with a CameraController on it, an interface panel over the lower
// left corner, every gesture written into a journal, and presses, drags, wheels and
// touches put in through the input service the way a player's are.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "screens/camera_controller.h"
#include "support/runtime_fixture.h"

namespace screens_test {

class CameraTest : public testing_support::RuntimeTest {
 protected:
  static constexpr int kWidth = 1920;
  static constexpr int kHeight = 1080;
  static constexpr float kStartSize = 5.0f;

  CameraTest() {
    InstallEngine();
    rt().SetScreenSize(kWidth, kHeight);
  }

  // The camera and its controller; `mouse` false puts the controller on the touch path
  // (no mouse when it starts). The first frame starts it.
  void Build(bool mouse = true) {
    input().SetMousePresent(mouse);
    platform::Object* object = rt().CreateObject("Main Camera");
    object->SetTag("MainCamera");
    object->GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    camera = object->Add<platform::Camera>();
    camera->orthographicSize = kStartSize;
    control = object->Add<game::CameraController>();
    control->cam = camera;
    BuildPanel();
    Listen();
    Step();
  }

  // ---- Input, as a player's
  platform::Input& input() { return *rt().GetService<platform::Input>(); }
  // Frames that cover `seconds` of game time: whole frames, then the rest as one short frame.
  void Pass(float seconds) {
    const int whole = static_cast<int>(std::floor(seconds / kFrame + 1e-3f));
    float rest = seconds - static_cast<float>(whole) * kFrame;
    if (rest < 1e-5f) rest = 0.0f;
    for (int i = 0; i < whole; ++i) rt().Frame(kFrame);
    if (rest > 0.0f) rt().Frame(rest);
  }
  // A left-button press at `from` held `seconds`, the pointer moved to `to` on the way and
  // released there (the release lands in the frame that ends the hold).
  void Click(platform::Vec2 from, float seconds, platform::Vec2 to) {
    input().MoveMouse(from);
    input().PressMouse(0, from);
    Step();
    Pass(seconds - kFrame);
    input().MoveMouse(to);
    input().ReleaseMouse(0, to);
    Step();
  }
  // One finger down at `from`, held `seconds`, moved to `to` and lifted there.
  void Touch(platform::Vec2 from, float seconds, platform::Vec2 to) {
    input().TouchDown(1, from);
    Step();
    Pass(seconds - kFrame);
    input().TouchMove(1, to);
    input().TouchUp(1, to);
    Step();
  }
  // Two fingers down at `a` and `b` in one frame, moved to `a2` and `b2` in the next.
  void TwoFingers(platform::Vec2 a, platform::Vec2 b, platform::Vec2 a2, platform::Vec2 b2) {
    input().TouchDown(1, a);
    input().TouchDown(2, b);
    Step();
    input().TouchMove(1, a2);
    input().TouchMove(2, b2);
    Step();
  }
  void Wheel(float notches, platform::Vec2 at) {
    input().MoveMouse(at);
    input().ScrollWheel(notches);
    Step();
  }
  // A left-button drag from `from` by `by` pixels in `steps` frames, released at the end.
  void Drag(platform::Vec2 from, platform::Vec2 by, int steps = 4) {
    input().MoveMouse(from);
    input().PressMouse(0, from);
    Step();
    for (int i = 1; i <= steps; ++i) {
      input().MoveMouse(from + by * (static_cast<float>(i) / static_cast<float>(steps)));
      Step();
    }
    input().ReleaseMouse(0, from + by);
    Step();
  }

  // ---- What the camera shows
  [[nodiscard]] platform::Vec3 CameraAt() const { return camera->GetTransform().Position(); }
  [[nodiscard]] platform::Vec3 WorldUnder(platform::Vec2 screen) const { return camera->ScreenToWorld({screen.x, screen.y, 0}); }
  // World units per screen pixel at the camera's size now.
  [[nodiscard]] float WorldPerPixel() const { return 2.0f * camera->orthographicSize / static_cast<float>(kHeight); }

  // The panel's centre and a point just right of it, outside (screen pixels).
  [[nodiscard]] platform::Vec2 OverPanel() const { return (panelLo + panelHi) * 0.5f; }
  [[nodiscard]] platform::Vec2 RightOfPanel(float pixels) const { return {panelHi.x + pixels, OverPanel().y}; }
  // Far from the panel.
  static constexpr platform::Vec2 kOpen{1200.0f, 700.0f};

  platform::Camera* camera = nullptr;
  game::CameraController* control = nullptr;
  std::vector<std::string> journal;            // "start", "tap", "end", "swipe", "pinch", in order
  std::vector<platform::Vec2> ends;            // onEndTouch positions
  std::vector<std::pair<float, float>> pinches;  // onPinch arguments
  platform::Vec2 panelLo{0, 0}, panelHi{0, 0};

 private:
  void BuildPanel() {
    platform::Object* canvasObject = platform::CreateUiObject(rt(), "Canvas", nullptr);
    canvasObject->Add<platform::Canvas>();
    platform::Object* panel = platform::CreateUiObject(rt(), "Panel", canvasObject);
    auto* rect = panel->Get<platform::RectTransform>();
    rect->anchorMin = rect->anchorMax = rect->pivot = {0.0f, 0.0f};
    rect->sizeDelta = {300.0f, 200.0f};
    panel->Add<platform::Image>();
    platform::Vec2 corners[4];
    rect->ScreenCorners(corners);
    panelLo = {std::min(corners[0].x, corners[2].x), std::min(corners[0].y, corners[2].y)};
    panelHi = {std::max(corners[0].x, corners[2].x), std::max(corners[0].y, corners[2].y)};
  }
  void Listen() {
    control->onStartTouch.Add([this](platform::Vec2) { journal.emplace_back("start"); });
    control->onTap.Add([this](platform::Vec2) { journal.emplace_back("tap"); });
    control->onEndTouch.Add([this](platform::Vec2 at) {
      journal.emplace_back("end");
      ends.push_back(at);
    });
    control->onSwipe.Add([this](platform::Vec2) { journal.emplace_back("swipe"); });
    control->onPinch.Add([this](float previous, float current) {
      journal.emplace_back("pinch");
      pinches.emplace_back(previous, current);
    });
  }
};

}  // namespace screens_test
