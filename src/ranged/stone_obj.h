// StoneObj: the part of a thrown thing that hurts. On every contact with a body part of the
// other side's fighters it rolls a damage from [damage_Min, damage_Max) and hands it with its
// push to the part's IDamageable; as a javelin head (isJava) it then stops, turns kinematic,
// makes its box collider a trigger and rides the struck part as its child. Its object is
// removed 4 s after the start, or 1 s after a contact with anything on the opposing fighter
// layer if that comes sooner (later contacts never put the removal off). Anything else it
// strikes (the ground, its own side, an unknown layer) it leaves alone.
#pragma once

#include <cstdint>

#include "platform/physics/rigid_body.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "ranged/fighter_side_layer.h"

namespace game {

class StoneObj : public platform::Component {
 public:
  std::int32_t damage = 0;       // the latest roll
  std::int32_t damage_Min = 0;   // health points, included
  std::int32_t damage_Max = 0;   // health points, excluded (equal bounds give that value)
  std::int32_t force = 0;        // push handed with every hit, physics force units
  bool isLeft = false;           // thrown by the Left side (hurts the Right side's fighters)
  platform::Ref<platform::RigidBody> rb;  // its own body, looked up at the start
  bool isJava = false;           // a javelin head: sticks into the part it hurts
  FighterLayerNames layers;      // the two sides' fighter layer names

  static constexpr float kLifeSeconds = 4.0f;       // removed this long after the start
  static constexpr float kAfterHitSeconds = 1.0f;   // or this long after an opposing contact

  void Start() override;
  void OnContactEnter(const platform::Contact& contact) override;

 private:
  // Stops the javelin head in `part` and hangs it on the part.
  void StickInto(platform::Object& part);
};

}  // namespace game
