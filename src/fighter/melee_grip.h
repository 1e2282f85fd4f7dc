// How a fighter holds each melee weapon kind: the per-kind table of the melee pick-up, and
// the layers and rotations of held things.
#pragma once

#include <array>

#include "core/item_types.h"
#include "platform/math.h"

namespace game {

// The tag a weapon held in both hands carries.
inline constexpr const char* kTagHeldWeapon = "HeldWeapon";

// One row of the melee pick-up table. A negative number means "kept as it was".
struct MeleeGrip {
  enum class Hold { None, OneHand, TwoHands, PiecesWood, PiecesBlade, PiecesRuyi };
  // Plain: no turn; Mirrored: local scale by facing; Flipped: mirrored, then Euler (180, 0, z);
  // Solid: the collider stays solid.
  enum class Held { Plain, Mirrored, Flipped, Solid };
  ItemTypeStabbing kind;
  Hold hold;
  float gravity;                    // gravity scale of the weapon's body
  float armMass;                    // kg, UpHandRight and LowerHandRight
  float limitX1;                    // melee reach, world units
  float speedStabbing;              // swing delay, seconds
  std::array<float, 3> walkSpeed;   // walk-clip speed: Android, Bambo, Ragdoll and Bone
  Held held;
};

// The row of a kind; Point_2's row for a number outside the kinds.
[[nodiscard]] const MeleeGrip& MeleeGripOf(ItemTypeStabbing kind);

// Layer of a gripped weapon for a side.
[[nodiscard]] int HeldItemLayer(bool leftSide);
// Layer of a hand piece by side and facing.
[[nodiscard]] int HandPieceLayer(bool leftSide, bool faceRight);
// Rotation of a hand piece: Euler (0, 0, -90) facing right, (180, 0, 90) facing left.
[[nodiscard]] platform::Quat HandPieceRotation(bool faceRight);

}  // namespace game
