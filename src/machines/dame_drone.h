// DameDrone: the strike of a drone or a walking robot. It sits on the unit's root beside its
// MachineManager and acts only when a solid contact with another body begins, on that
// body's own object. Four tests, each on its own and with a damage draw of its own:
//  1. a fighter's body part: damage from [damage_Min, damage_Max), the push `force` on half
//     the hits (draws 0 and 2 of four), lowered by 3000 for good first when the fighter wears
//     armor; the unit goes;
//  2.-4. a war machine, a mount, a pet: the unit goes first, then the drawn damage.
// In rocket form (isRocket) every hit also leaves effectRock at the contact point for 1 s.
// It tests no side: the units' layers meet only the other side. Anything without a damage
// interface (the ground) leaves it as it was. Removing the root removes the whole unit, and
// its MachineManager lowers the side's count once.
#pragma once

#include "core/template_ref.h"
#include "platform/math.h"
#include "platform/physics/edge_collider.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace platform {
class Object;
struct Contact;
}  // namespace platform

namespace game {

class DameDrone : public platform::Component {
 public:
  DameDrone() { SkipFrameSteps(); }

  int damage = 0;      // the damage of the current hit, drawn anew before each use
  int damage_Min = 0;  // health points, included
  int damage_Max = 0;  // health points, excluded (an empty range gives damage_Min)
  int force = 0;       // push handed to a struck body part; an armored fighter lowers it for good
  platform::Ref<platform::EdgeCollider> edgeCollider;  // the zap, off until Elictric
  TemplateRef effectRock;  // the rocket form's burst
  bool isRocket = false;   // every hit leaves effectRock at the contact point

  // Random integers of the draws, [min, max); platform::Random unless a test injects one.
  using RangeDraw = int (*)(int minInclusive, int maxExclusive);
  RangeDraw drawRange = nullptr;

  static constexpr int kArmorReduction = 3000;  // push lost on each hit of an armored fighter
  static constexpr float kEffectSeconds = 1.0f; // a SpawnEffect copy's life

  void OnContactEnter(const platform::Contact& contact) override;

  // An instance of `effectObj` at `position` (world units, no rotation), removed 1 s later.
  void SpawnEffect(const TemplateRef& effectObj, const platform::Vec3& position);
  // Switches edgeCollider on (the zap clip's event).
  void Elictric();

  // Registers Elictric as the clip event "Elictric" (once, at start-up).
  static void RegisterClipEvents();

 private:
  [[nodiscard]] int Draw(int minInclusive, int maxExclusive) const;
  int DrawDamage();
  void HitBodyPart(platform::Object& part, const platform::Vec3& point);
  void Burst(const platform::Vec3& point);
  void RemoveUnit();
};

}  // namespace game
