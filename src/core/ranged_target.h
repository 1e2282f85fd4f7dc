// IRangedTarget: a fighter as the projectiles see it. A bullet in src/ranged finds it on the
// struck body part's parents, reads whether the fighter wears armor (its push is lowered
// then) and switches on the struck part's electric effect when it is a tesla bullet; a dual
// gun finds it on its hand's parents and reads the fighter's facing. CharacterController
// implements it.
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
};

}  // namespace game
