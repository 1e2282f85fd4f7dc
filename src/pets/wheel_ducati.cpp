/*
 * Advances the wheel's z angle by speed times the frame's elapsed seconds.
 */
#include "pets/wheel_ducati.h"

#include "platform/scene/object.h"
#include "platform/time.h"

namespace game {

void WheelDucati::Update() { GetTransform().RotateZ(static_cast<float>(speed) * platform::Time::DeltaTime()); }

}  // namespace game
