// The twelve parts of a fighter, numbered as every fighter table counts them. Body1 is the
// upper torso (the arms hang from it), Body3 the lower torso (the legs hang from it); values 4
// to 11 are the limbs, and a limb is a left one when its value is 4, 6, 8 or 10.
#pragma once

#include <cstdint>

namespace game {

enum class BodyPart : std::int32_t {
  Head = 0,
  Body1 = 1,
  Body2 = 2,
  Body3 = 3,
  UpHandLeft = 4,
  UpHandRight = 5,
  LowerHandLeft = 6,
  LowerHandRight = 7,
  UpLegLeft = 8,
  UpLegRight = 9,
  LowerLegLeft = 10,
  LowerLegRight = 11,
};
inline constexpr int kBodyPartCount = 12;

}  // namespace game
