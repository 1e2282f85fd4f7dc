/*
 * Scales the turn by frame time: a 0.02 s frame turns it -10 degrees.
 */
#include "screens/rotation_wheel.h"

#include "platform/scene/object.h"
#include "platform/time.h"

namespace game {

void RotationWheel::Update() { Owner().GetTransform().RotateZ(platform::Time::DeltaTime() * -kDegreesPerSecond); }

}  // namespace game
