// Where worn pieces sit, in world units from the centre of the part that carries them.
#pragma once

#include "core/item_types.h"
#include "platform/math.h"

namespace game {

// A special head on Head: the laser head 0.1 up, the speaker head 0.8 up, the camera head
// 0.5 up and 0.5 toward the wearer's side's enemy (right for Left, left for Right), whatever
// the facing.
[[nodiscard]] platform::Vec3 HeadPieceOffset(ItemTypeXMen kind, bool leftSide);
// The bomb body on Body2: 0.3 toward the way the wearer faces.
[[nodiscard]] platform::Vec3 BombBodyOffset(bool faceRight);

}  // namespace game
