// IRangedTarget: a fighter as the projectiles and the magic book see it. A bullet in
// src/ranged finds it on the struck body part's parents, reads whether the fighter wears
// armor (its push is lowered then) and switches on the struck part's electric effect when it
// is a tesla bullet; a dual gun finds it on its hand's parents and reads the fighter's facing;
// the magic book finds it on a tagged fighter's root, reads whether that fighter holds a book
// itself, shows or hides its magic effect and asks it to change sides.
// CharacterController implements it.
#pragma once

namespace platform {
class Object;
}

namespace game {

class IRangedTarget {
 public:
  virtual ~IRangedTarget() = default;
  // Whether the fighter has put on an armor set (never cleared while it lives).
  [[nodiscard]] virtual bool IsArmored() const = 0;
  // Shows the electric effect of `part`, one of the fighter's body part objects, when the
  // part has one; it stays on.
  virtual void Electrify(platform::Object& part) = 0;
  // The fighter's facing flag HaveL: true while it faces left (its nearest enemy lies at or
  // left of its Body1). A dual gun reads it at every shot; a target without a facing faces right.
  [[nodiscard]] virtual bool FacesLeft() const { return false; }

  // ---- What the magic book calls (a target that is no fighter holds no book and ignores
  // the rest)
  // Whether the fighter has activated a book of its own (isBookMagic).
  [[nodiscard]] virtual bool IsBookHolder() const { return false; }
  // Shows (true) or hides the fighter's magic effect (Effect1).
  virtual void ShowMagicEffect(bool shown) { (void)shown; }
  // Asks a Right fighter to join the Left side 3 s from now.
  virtual void Magic_Right() {}
  // Asks a Left fighter to join the Right side 3 s from now.
  virtual void Magic_Left() {}
};

}  // namespace game
