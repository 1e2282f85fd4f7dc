// BombAttack: the bomb that sets itself off, worn on a fighter's middle torso (the bomb body
// pieces bomb_Body_L / _R). From kFirstPoll s after it first runs it polls every
// kPollPeriod s, battle or not, for the other side within the fixed kTriggerRadius of its
// position: a Left bomb on layerPoint_R, a Right bomb on layerPoint. The first find sets it
// off: the shared blast (blast.h) of radius `fieldoImpact` sweeps layerPoint, then
// layerPoint_R, so it hurts both sides, its wearer too; its effect shows for 1 s and it goes.
// Nothing touching it does anything: only the poll sets it off.
#pragma once

#include <cstdint>

#include "core/template_ref.h"
#include "platform/scene/component.h"

namespace game {

class BombAttack : public platform::Component {
 public:
  BombAttack() { SkipFrameSteps(); }

  bool isLeft = true;
  TemplateRef effect;              // the blast, 1 s
  std::uint32_t layerPoint = 0;    // the Left side's bodies: set off a Right bomb; swept first
  std::uint32_t layerPoint_R = 0;  // the Right side's bodies: set off a Left bomb; swept second
  float fieldoImpact = 0.0f;       // world units, the blast's radius
  int force = 0;                   // push per world unit of distance, and the damage call's force

  static constexpr float kTriggerRadius = 3.0f;  // world units, whatever the blast's radius
  static constexpr float kFirstPoll = 1.0f;      // seconds from its first run to the first poll
  static constexpr float kPollPeriod = 0.2f;     // seconds between polls
  static constexpr float kEffectSeconds = 1.0f;

  // Starts the polls.
  void Start() override;
  // One poll: the side's check, and on a find the blast, the effect and the removal.
  void CheckExplode();
  // Whether a Right bomb has any of the Left side within kTriggerRadius.
  [[nodiscard]] bool CheckTarget_L() const;
  // Whether a Left bomb has any of the Right side within kTriggerRadius.
  [[nodiscard]] bool CheckTarget_R() const;
  void Explode();
  // An instance of `effectObj` at the bomb's position, its template's own rotation, no
  // parent, removed after 1 s. An unset effect makes nothing.
  void Spawn_Topping(const TemplateRef& effectObj);
};

}  // namespace game
