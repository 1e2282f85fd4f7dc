/*
 * Builds the settings pop-up as a tree of UI objects and answers its buttons. CreatePanelSettings
 * puts the component on the root, hangs a frame, a window, labels and four buttons below it, and
 * leaves the root hidden. When the root becomes active, OnEnable reads the stored sound setting
 * and picks which sound button shows. A press then travels through the button's onClick to a
 * handler on that same component, which flips the setting or hides the root again.
 */
#include "core/panel_settings.h"

#include <string>

#include "core/game_data.h"
#include "platform/log.h"
#include "platform/render/texture.h"
#include "platform/scene/runtime.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace game {

void PanelSettings::OnEnable() { ShowSoundButton(GameData::Sound()); }

// The two buttons get opposite states from one flag, so with both links set exactly one of them is
// active. Each link is tested on its own, so one empty link does not stop the other button from
// being switched.
void PanelSettings::ShowSoundButton(bool soundOn) {
  if (platform::Object* on = btnSoundOn.Get()) on->SetActive(soundOn);
  if (platform::Object* off = btnSoundOff.Get()) off->SetActive(!soundOn);
}

// Handles the button that is visible while sound is on, so a press means "turn it off": the OFF
// button takes its place and false is stored.
void PanelSettings::Btn_SoundOn() {
  ShowSoundButton(false);
  GameData::SetSound(false);
}

void PanelSettings::Btn_SoundOff() {
  ShowSoundButton(true);
  GameData::SetSound(true);
}

void PanelSettings::Btn_Exit() {
  // An empty std::function throws when called, hence the test; without a connected step the pop-up
  // still closes and the loading panel still shows.
  if (panelGameExit) panelGameExit();
  Owner().SetActive(false);
  if (platform::Object* loading = panelLoadHome.Get()) loading->SetActive(true);
}

void PanelSettings::Btn_ExitPoup() { Owner().SetActive(false); }

namespace {

using platform::Color;
using platform::Object;
using platform::Vec2;

// The pop-up's look: canvas units on a 1920x1080 layout.
struct Look {
  Color backdrop = Color::FromBytes(0, 0, 0, 150);       // dims the arena behind
  Color window = Color::FromBytes(38, 46, 66);           // the pop-up's body
  Color frame = Color::FromBytes(236, 190, 72);          // its gold border
  Color title = Color::FromBytes(255, 226, 140);
  Color label = Color::FromBytes(235, 235, 240);
  Color soundOn = Color::FromBytes(76, 175, 80);         // green: sound is on
  Color soundOff = Color::FromBytes(150, 150, 158);      // grey: sound is off
  Color exit = Color::FromBytes(214, 64, 56);            // red: leaves the arena
  Color close = Color::FromBytes(90, 98, 120);
  Color buttonText = Color::FromBytes(255, 255, 255);
  Vec2 windowSize{760, 560};
  float border = 8;
  int titleSize = 64;
  int labelSize = 44;
  int buttonTextSize = 40;
};

Object* Element(platform::Runtime& rt, const std::string& name, Object* parent, Vec2 position, Vec2 size) {
  Object* o = platform::CreateUiObject(rt, name, parent);
  auto* rect = o->Get<platform::RectTransform>();
  rect->anchoredPosition = position;  // from the parent's centre
  rect->sizeDelta = size;
  return o;
}

platform::Image* Fill(Object* o, const Color& color, bool catchesPointer) {
  auto* image = o->Add<platform::Image>();
  image->color = color;
  image->raycastTarget = catchesPointer;
  return image;
}

platform::Text* Label(platform::Runtime& rt, Object* parent, const std::string& text, int size, const Color& color,
                      Vec2 position, Vec2 box) {
  Object* o = Element(rt, "Text", parent, position, box);
  auto* label = o->Add<platform::Text>();
  label->SetText(text);
  label->fontSize = size;
  label->color = color;
  label->wrap = false;
  return label;
}

// A coloured button with its caption, bound to `handler` on the pop-up.
Object* MakeButton(platform::Runtime& rt, Object* parent, const std::string& name, const std::string& caption,
                   const Color& color, Vec2 position, Vec2 size, PanelSettings* panel, void (PanelSettings::*handler)(),
                   const Look& look) {
  Object* o = Element(rt, name, parent, position, size);
  // The button's own image has to catch the pointer, because it is the surface that gets pressed.
  Fill(o, color, true);
  auto* button = o->Add<platform::Button>();
  button->onClick.Bind(panel, handler);
  Label(rt, o, caption, look.buttonTextSize, look.buttonText, {0, 0}, size);
  return o;
}

}  // namespace

PanelSettings* CreatePanelSettings(platform::Runtime& rt, Object* parent) {
  const Look look;
  Object* root = platform::CreateUiObject(rt, "PanelSettings", parent);
  root->Get<platform::RectTransform>()->Stretch();
  Fill(root, look.backdrop, true);  // taps on the arena behind do not get through
  // The component must exist before the buttons are made, since each one binds its handler to this
  // pointer.
  auto* panel = root->Add<PanelSettings>();

  // The border is added on both sides: 760x560 with a border of 8 gives a frame of 776x576. The
  // window sits centred on it, which leaves 8 units of gold showing all round.
  const Vec2 framed = look.windowSize + Vec2(2 * look.border, 2 * look.border);
  Object* frame = Element(rt, "Frame", root, {0, 0}, framed);
  Fill(frame, look.frame, true);
  Object* window = Element(rt, "Window", frame, {0, 0}, look.windowSize);
  Fill(window, look.window, true);

  // Positions count from the window's centre, so its top edge is at 560 / 2 = 280; the title lands
  // at y 200 and the close button at (330, 230).
  const float top = look.windowSize.y / 2;
  Label(rt, window, "Settings", look.titleSize, look.title, {0, top - 80}, {600, 90});
  Label(rt, window, "Sound", look.labelSize, look.label, {-150, 60}, {300, 80});
  // Both sound buttons share one position and size, so swapping them looks like a single switch
  // changing its caption and colour.
  panel->btnSoundOn = MakeButton(rt, window, "BtnSoundOn", "ON", look.soundOn, {150, 60}, {220, 96}, panel,
                                 &PanelSettings::Btn_SoundOn, look);
  panel->btnSoundOff = MakeButton(rt, window, "BtnSoundOff", "OFF", look.soundOff, {150, 60}, {220, 96}, panel,
                                  &PanelSettings::Btn_SoundOff, look);
  MakeButton(rt, window, "BtnExit", "Exit to home", look.exit, {0, -130}, {440, 110}, panel, &PanelSettings::Btn_Exit,
             look);
  MakeButton(rt, window, "BtnClose", "X", look.close, {look.windowSize.x / 2 - 50, top - 50}, {80, 80}, panel,
             &PanelSettings::Btn_ExitPoup, look);

  root->SetActive(false);  // shown by the gameplay panel's Settings button
  return panel;
}

}  // namespace game
