// "keyboard-test": a Left Ragdoll on a plain floor, tried out from the keyboard through
// Movement (--scene keyboard-test). The arrow keys walk it by pushing its legs, G plays the
// test punch, K mirrors it and L sets it straight, P joins the rifle lying beside it to both
// forearms and O takes it off; the two buttons put the axe into the right forearm and take
// it out. A line on screen names the keys. The rifle and the axe are plain props, not
// catalogue items: no fighter takes them up and they never time out.
#pragma once

namespace platform {
class Runtime;
}

namespace game {

inline constexpr const char* kKeyboardTestScene = "keyboard-test";

void RegisterKeyboardTestScene(platform::Runtime& runtime);

}  // namespace game
