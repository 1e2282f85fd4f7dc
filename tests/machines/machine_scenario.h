// The gameplay scene for the machines' scenarios, played through the buttons a player
// presses: a placement by tab, button and tap, and a fighter's health over its parts.
#pragma once

#include "fighter/blance.h"
#include "fighter/character_controller.h"
#include "sandbox/gameplay_fixture.h"

namespace machines_test {

class MachineScenario : public sandbox_test::GameplayTest {
 protected:
  void SetUp() override {
    LoadGameplay();
    StepSeconds(0.5f);
  }

  // Opens `tab`, brings `button` into view, presses it and taps `at` (world units); returns
  // the newest object on the tapped side's roster, or nullptr.
  platform::Object* PlaceFrom(const char* tab, const char* button, platform::Vec2 at) {
    Click(ButtonNamed(tab));
    platform::Object& pressed = ButtonNamed(button);
    DragIntoView(pressed);
    Click(pressed);
    Tap(at);
    const auto& roster = controller->Roster(at.x < 0.0f ? game::Side::Left : game::Side::Right);
    return roster.empty() ? nullptr : roster.back().Get();
  }

  // The health of every part the fighter still has.
  static float Health(const game::CharacterController& fighter) {
    float sum = 0;
    for (const auto& part : fighter.body) {
      if (part) sum += part->Get<game::Blance>()->healthy;
    }
    return sum;
  }
};

}  // namespace machines_test
