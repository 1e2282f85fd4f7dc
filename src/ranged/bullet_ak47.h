// Bullet_Ak47: the common projectile of the guns (and the flame jet). It does not move the
// bullet: the gun gives its body the launch velocity, or makes the jet a child of the
// muzzle. On contact it draws a damage from [damage_Min, damage_Max) for what it struck,
// passes its push on half of its hits on a body part (lowered by 3000 for good each time the
// struck fighter wears armor), shows its impact, explosion or electric effect and removes
// itself by the rules of its kind flags. It tests no side: the bullet layers keep it off its
// own side.
//
// Removal: a plain bullet goes 4 s after it appears or at the end of the frame of its first
// collision; a flame jet (isFlame) stays on contact; a machine bullet (isMachine) goes 3 s
// after its first collision; a magic bullet turns its circle collider into a trigger and
// goes 3 s after a collision; any bullet that meets a pet's or a mount's hit-box goes at once.
#pragma once

#include <cstdint>

#include "core/template_ref.h"
#include "platform/math.h"
#include "platform/physics/edge_collider.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace platform {
class Object;
}

namespace game {

class Bullet_Ak47 : public platform::Component {
 public:
  std::int32_t damage = 0;      // the last damage roll
  std::int32_t damage_Min = 0;  // health points, included
  std::int32_t damage_Max = 0;  // health points, excluded
  std::int32_t force = 0;       // push handed to a struck body part, physics force units
  bool isFlame = false;         // flame jet: no lifetime timer, stays on contact
  platform::Ref<platform::EdgeCollider> edgeCollider;  // switched on by Elictric
  TemplateRef effect;           // impact effect, where it touches something tagged kTagGround
  TemplateRef effectRock;       // explosion effect
  bool isMachine = false;       // no lifetime timer, removed 3 s after a contact
  bool isMagic = false;         // after a contact its circle collider is a trigger, removed 3 s later
  bool isRocket = false;        // explodes on a body part or a machine
  bool isTesla = false;         // switches on the struck body part's electric effect
  bool isToilet = false;        // explodes at every contact

  // Random integers of the rolls, [min, max); platform::Random unless a test injects one.
  using RangeDraw = int (*)(int minInclusive, int maxExclusive);
  RangeDraw drawRange = nullptr;

  static constexpr float kLifeSeconds = 4.0f;         // a plain bullet that touches nothing
  static constexpr float kLingerSeconds = 3.0f;       // machine and magic bullets after a contact
  static constexpr float kEffectSeconds = 1.0f;       // an effect shown by SpawnEffect
  static constexpr std::int32_t kArmorReduction = 3000;  // push lost on an armored fighter

  void OnEnable() override;
  void OnContactEnter(const platform::Contact& contact) override;
  void OnTriggerEnter(const platform::Contact& contact) override;

  // An instance of `effectObj` at `position` (world units, no rotation), removed 1 s later.
  void SpawnEffect(const TemplateRef& effectObj, const platform::Vec3& position);
  // Switches edgeCollider on (for a call bound on a bullet template).
  void Elictric();

 private:
  int Draw(int minInclusive, int maxExclusive) const;
  int RollDamage();
  void DestroyNow();
  void HitBodyPart(platform::Object& part, const platform::Vec3& point);
};

}  // namespace game
