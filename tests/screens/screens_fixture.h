// The screens' tests: the whole game registered on a headless runtime, frames of 1/64 s (a
// power of two, so the fake clock lands on 3 s and 4 s exactly), and a look-up of shown
// elements by name.
#pragma once

#include <stdexcept>
#include <string>

#include "app/game_setup.h"
#include "platform/input/input.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"
#include "platform/ui/rect_transform.h"
#include "support/runtime_fixture.h"

namespace screens_test {

class ScreensTest : public testing_support::RuntimeTest {
 protected:
  ScreensTest() {
    InstallEngine();
    game::RegisterGame(rt());
  }

  static constexpr float kTick = 1.0f / 64.0f;
  void Tick(int frames = 1) {
    for (int i = 0; i < frames; ++i) rt().Frame(kTick);
  }

  // A shown object by name; the test stops when none is shown.
  platform::Object& Shown(const std::string& name) {
    platform::Object* found = rt().FindByName(name);
    if (!found) throw std::runtime_error("nothing shown named " + name);
    return *found;
  }
  // A press and a release over the middle of interface element `element`, a frame apart,
  // through the input service as a player's click comes.
  void ClickElement(const platform::Object& element) {
    platform::Vec2 corners[4];
    element.Get<platform::RectTransform>()->ScreenCorners(corners);
    const platform::Vec2 at = (corners[0] + corners[2]) * 0.5f;
    auto& input = *rt().GetService<platform::Input>();
    input.PressMouse(0, at);
    Tick();
    input.ReleaseMouse(0, at);
    Tick();
  }
  // Any object by name, shown or hidden; nullptr when there is none.
  platform::Object* Named(const std::string& name) const {
    for (const auto& o : rt().Objects()) {
      if (o->Name() == name && !o->IsDestroyRequested()) return o.get();
    }
    return nullptr;
  }
  const platform::Runtime& rt() const { return *runtime_; }
  platform::Runtime& rt() { return *runtime_; }
};

// The signed turn from angle `from` to angle `to` (degrees), in (-180, 180].
inline float TurnBetween(float from, float to) {
  float turn = to - from;
  while (turn > 180.0f) turn -= 360.0f;
  while (turn <= -180.0f) turn += 360.0f;
  return turn;
}

}  // namespace screens_test
