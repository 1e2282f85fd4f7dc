// IFreezable: a fighter as the melee weapons see it. A weapon in src/equipment finds it on
// the struck body part's parents, reads the fighter's side for the contact rule and freezes
// it when the weapon is an ice weapon; CharacterController implements it.
#pragma once

namespace game {

class IFreezable {
 public:
  virtual ~IFreezable() = default;
  // Freezes the fighter for a while: its attack loop, walking and firing stop, then resume.
  virtual void ICE_Attack() = 0;
  // Whether the fighter fights for the Left (green) side.
  [[nodiscard]] virtual bool IsPlayerLeft() const = 0;
};

}  // namespace game
