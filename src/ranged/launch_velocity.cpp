/*
 * Requires a body before launching: on false the object has been handed to Destroy, so the caller
 * must stop using it.
 */
#include "ranged/launch_velocity.h"

#include "platform/log.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"

namespace game {

bool SetLaunchVelocity(platform::Object& made, const TemplateRef& shot, platform::Vec2 velocity,
                       const std::string& launcher, bool& reported) {
  auto* body = made.Get<platform::RigidBody>();
  if (!body) {
    // The caller keeps this flag, so repeated launches log once while each bodiless object is
    // still removed.
    if (!reported) {
      platform::Log().error("{}: {} has no rigid body; it is not launched", launcher, shot.Name());
      reported = true;
    }
    made.GetRuntime().Destroy(&made);
    return false;
  }
  body->SetVelocity(velocity);
  return true;
}

}  // namespace game
