// ArrowBallisa: the ballista's bolt. Not flown by physics: every frame it places itself on a
// parabola from its launch point (`player`) to its target, both read anew each frame, moving
// `speed` units a second along x, with a peak `launchHeight` above the straight line
// between them at the midpoint, and turns its nose along the step. Its target gone, it goes
// at once; its launch point gone, it stays where it is.
//
// A collision with a mount sticks it to the mount's bone2, with a fighter's body part, a war
// machine or a creature's hit-box to the struck object (every matching row acts; the last
// re-parenting stands); it then becomes a trigger and flies no more. It deals no damage.
//
// A launch point and a target at the same x (|dist| below 0.001) close in level at the
// target's height: the blend factor is 1 and the arc 0, so nothing divides by zero.
#pragma once

#include <string>

#include "platform/math.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"

namespace game {

class ArrowBallisa : public platform::Component {
 public:
  platform::Ref<platform::Object> player;  // the launch point (set by the launcher)
  platform::Ref<platform::Object> target;  // what it flies to (set by the launcher)
  float speed = 10.0f;                     // horizontal speed, world units per second
  float launchHeight = 2.0f;               // peak height above the line; a whole number from 2 to 24 after start
  platform::Vec3 movePosition{0, 0, 0};    // this frame's position
  float playerX = 0.0f;
  float targetX = 0.0f;
  float nextX = 0.0f;
  float dist = 0.0f;                       // targetX - playerX
  float baseY = 0.0f;                      // the line's y at nextX
  float height = 0.0f;                     // the arc above the line at nextX
  std::string str;                         // read by nothing
  bool isRun = false;                      // stuck: the flight does nothing

  static constexpr int kLowestPeak = 2;   // launchHeight is drawn from [2, 25)
  static constexpr int kPeakBound = 25;
  static constexpr float kSameX = 0.001f; // |dist| below this: launch point and target at one x

  // Facing along r (degrees atan2(r.y, r.x) about z).
  [[nodiscard]] static platform::Quat LookAtTarget(platform::Vec2 r);

  void Start() override;
  void Update() override;
  void OnContactEnter(const platform::Contact& contact) override;

 private:
  // Sticks to `parent` (nullptr: where it is) and becomes a trigger.
  void StickTo(platform::Object* parent);
};

}  // namespace game
