// The last step of every launch: the new projectile's body takes its launch velocity. A
// template without a 2D rigid body cannot be launched: the launcher logs it once (through
// `reported`) and the object is removed.
#pragma once

#include <string>

#include "core/template_ref.h"
#include "platform/math.h"

namespace platform {
class Object;
}

namespace game {

// Sets the velocity of `made`, just built from `shot` by `launcher`; false when it has no body.
bool SetLaunchVelocity(platform::Object& made, const TemplateRef& shot, platform::Vec2 velocity,
                       const std::string& launcher, bool& reported);

}  // namespace game
