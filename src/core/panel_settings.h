// PanelSettings: the settings pop-up of the gameplay scene: the sound switch (one of two
// buttons shows, the one for the current setting), Exit (back to the home screen) and a
// close button. The gameplay panel's Settings button shows it (and plays the click); its own
// buttons play no sound. Showing it pauses nothing behind it.
//
// Its links are set by the scene; a step whose link is empty does nothing.
#pragma once

#include <functional>

#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"

namespace platform {
class Runtime;
}

namespace game {

class PanelSettings : public platform::Component {
 public:
  platform::Ref<platform::Object> btnSoundOn;     // shown while sound is on; pressing it turns sound off
  platform::Ref<platform::Object> btnSoundOff;    // shown while sound is off; pressing it turns sound on
  platform::Ref<platform::Object> panelLoadHome;  // the home-loading panel, shown by Exit
  // The gameplay panel's exit step (`PanelGameplay::Btn_Exit`: click, item panel open, battle
  // over, both sides cleared), connected by the gameplay scene; Exit runs it first.
  std::function<void()> panelGameExit;

  // The show step: each time the pop-up becomes active, the sound button for GameData::Sound.
  void OnEnable() override;

  // Turns sound off (stored at once); swaps the buttons. Touches no playing sound.
  void Btn_SoundOn();
  // Turns sound on (stored at once); swaps the buttons.
  void Btn_SoundOff();
  // Runs the gameplay panel's exit step, hides the pop-up, shows the home-loading panel.
  void Btn_Exit();
  // Hides the pop-up; nothing else changes.
  void Btn_ExitPoup();

 private:
  void ShowSoundButton(bool soundOn);
};

// Builds the pop-up, hidden, under `parent` (a canvas or a panel): a dimmed backdrop that
// catches the pointer, a window with a title, the sound row, Exit and a close button, every
// button bound to its handler. The scene then connects panelGameExit and sets panelLoadHome.
PanelSettings* CreatePanelSettings(platform::Runtime& runtime, platform::Object* parent);

}  // namespace game
