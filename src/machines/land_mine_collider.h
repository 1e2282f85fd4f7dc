// LandMineCollider: the land mine. When a solid contact with a fighter's body part begins
// (an IDamageable on the touching body's own object) the part takes `damage` and `force`,
// that fighter's middle torso (Body2) is thrown by kThrow along the mine's own up axis (a
// tilted mine throws at a slant), the mine leaves `effect` where it lay and goes. Anything
// else (ground, weapons, projectiles, machines, mounts, pets) leaves it armed. It tests no
// side and no battle: it is armed from the moment it is placed.
//
// It goes off once: two parts touching it in one physics step (both feet) would otherwise
// strike twice, with a double throw and two effects; later contacts before its removal are
// ignored. A part with no fighter above it, or a fighter without a Body2, takes the damage
// and is not thrown.
#pragma once

#include "core/template_ref.h"
#include "platform/scene/component.h"

namespace platform {
class Object;
class RigidBody;
struct Contact;
}  // namespace platform

namespace game {

class LandMineCollider : public platform::Component {
 public:
  LandMineCollider() { SkipFrameSteps(); }

  int damage = 10;  // health points the touching part loses
  int force = 0;    // push handed to the touching part
  TemplateRef effect;  // left where the mine lay; its template removes itself

  static constexpr float kThrow = 20000.0f;  // force on Body2 for one physics step

  void OnContactEnter(const platform::Contact& contact) override;

  // An instance of `effectObj` at the mine's position, with its template's own rotation;
  // not parented, not kept, not removed by the mine. An unset effect makes nothing.
  void Spawn_Topping(const TemplateRef& effectObj);

  [[nodiscard]] bool HasGoneOff() const { return goneOff_; }

  // The rigid body of the middle torso of the fighter that owns `part`, or nullptr.
  [[nodiscard]] static platform::RigidBody* MiddleTorsoOf(const platform::Object& part);

 private:
  bool goneOff_ = false;
};

}  // namespace game
