// How a fighter takes up and holds each ranged weapon kind: the per-kind table of the ranged
// pick-up, beside the melee one (melee_grip.h).
#pragma once

#include <array>

#include "core/item_types.h"

namespace platform {
class Object;
}

namespace game {

struct RangedGrip {
  // TwoHands and OneHand are the grip kinds GrapRanged_Point takes (1 and 2).
  enum class Hold { TwoHands = 1, OneHand = 2, DualPistols, DualMachineGuns, Book };
  ItemTypeRanged kind;
  Hold hold;
  float limitX2;                  // ranged reach, world units
  float gravity;                  // gravity scale left on the weapon's body
  std::array<float, 3> walkSpeed; // walk-clip speed: Android, Bambo, Ragdoll and Bone; negative: kept
  bool shield;                    // a shield bearer may take it (the one list of these kinds)
  float armMass;                  // kg of UpHandRight and LowerHandRight; negative: kept
  bool colliderOffFirst;          // the box collider goes off before the grip
  bool mirrored;                  // one hand: local scale by facing at the attach step
  bool colliderOffAtAttach;       // one hand: the box collider goes off at the attach step
  bool alongForearm;              // one hand: held along the forearm, pointing where it points
  int regrips;                    // re-grips right after the grip (each one more fixed joint)
};

// The row of a kind; Cross's row for a number outside the kinds.
[[nodiscard]] const RangedGrip& RangedGripOf(ItemTypeRanged kind);

// Gives `part` (a fighter's body part object) its electric effect: a child, inactive until a
// tesla bolt lights it. Returns the effect object.
platform::Object* AddElectricEffect(platform::Object& part);

}  // namespace game
