// The two magic objects every fighter template carries, both inactive, both children of its
// middle torso so they move with the body:
//   bookMagic  the fighter's own open book, floating before its chest, with its BookMagic
//              (isLeft by the template's side); taking up a book item shows it
//   Effect1    the violet glow around a fighter whom an enemy book has taken hold of
#pragma once

namespace platform {
class Object;
}

namespace game {

class CharacterController;

void AddMagicObjects(CharacterController& fighter, platform::Object& torso, bool left);

}  // namespace game
