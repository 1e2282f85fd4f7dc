// BzkBullet: the homing steering of a rocket. 0.1 s after it starts (StartAttack) it steers
// every physics step while it has a target: first toward points offset from the target
// toward +x and upward, in four bands of its phase counter (which grows by 40 a second),
// then holding the last point, and from the step after the counter passes 40 straight at
// the target. Each steered step eases the rotation toward the aim and sets the velocity to
// speed2 along the aim, so gravity does not bend the course.
//
// No routine sets `target`: a rocket without one flies on its launch velocity.
#pragma once

#include <optional>

#include "platform/math.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"

namespace game {

class BzkBullet : public platform::Component {
 public:
  platform::Ref<platform::Object> target;  // what it homes on; never written by any routine
  float speed = 5.0f;                      // turn rate: the rotation eases by speed x step length a step
  float speed2 = 5.0f;                     // flight speed, world units per second
  bool isActive = false;                   // the counter passed 40: straight at the target
  platform::Ref<platform::RigidBody> rb;   // its own body, looked up when it starts
  platform::Vec2 direction{0, 0};          // flight direction of the last step
  platform::Vec3 tar{0, 0, 0};             // the aim point of the band phase
  platform::Quat rot{1, 0, 0, 0};          // the facing the body eases toward
  bool Attack = false;                     // steering on (StartAttack, 0.1 s after the start)
  bool isLeft = false;                     // the template's side; nothing reads it
  float time = 0.0f;                       // phase counter

  static constexpr float kAttackDelay = 0.1f;    // seconds from the start to StartAttack
  static constexpr float kCounterRate = 40.0f;   // counter growth per second
  static constexpr float kHomingCounter = 40.0f; // past it, the next step homes on the target

  // The band's offset from the target for a counter value (every bound exclusive), or none:
  // at most 1, exactly 4, 8 or 12, and 16 or more keep the aim point.
  [[nodiscard]] static std::optional<platform::Vec2> BandOffset(float counter);

  void Start() override;
  void FixedUpdate() override;

 private:
  void StartAttack() { Attack = true; }
};

}  // namespace game
