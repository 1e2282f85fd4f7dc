// Claymore: the directional mine. Placed, it lies inert (its clip player `anim` switched
// off, no polls; an enemy in its circle does nothing). When it first runs it subscribes
// Battle to its own side's battle start, or arms at once while a battle runs. Armed, its lamp
// blinks and it polls every kPollPeriod s from kFirstPoll s on: a Left claymore watches the
// circle at its position + `far` for the Right side's layers (layerPoint_R), a Right one the
// circle at its position - `far` for the Left side's (layerPoint_L), radius `fieldoImpact`.
// The first poll that finds anything sets it off: the shared blast (blast.h) over that
// circle, pushing away from the claymore itself, its blast effect for 1 s and its side's
// second effect for 2 s at its own position, and it goes.
//
// It arms once: a second battle start starts no second round of polls. Without a
// GameManager there is no battle to hear and it never arms. A claymore removed before its
// side's start is skipped by the broadcast (a destroyed owner is never called).
#pragma once

#include <cstdint>
#include <string>

#include "core/template_ref.h"
#include "platform/math.h"
#include "platform/render/clip_player.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace game {

class Claymore : public platform::Component {
 public:
  Claymore() { SkipFrameSteps(); }

  platform::Ref<platform::ClipPlayer> anim;  // the armed lamp; off until Battle
  std::string animClip;                      // the clip Battle starts
  bool isLeft = true;
  std::uint32_t layerPoint_L = 0;  // the Left side's bodies, watched by a Right claymore
  std::uint32_t layerPoint_R = 0;  // the Right side's bodies, watched by a Left claymore
  float fieldoImpact = 0.0f;       // world units, the watched and blasted circle's radius
  int force = 0;                   // push per world unit of distance, and the damage call's force
  TemplateRef effect;              // the blast, 1 s
  TemplateRef effectL, effectR;    // the side's second effect, 2 s
  platform::Vec3 far{0.0f, 0.0f, 0.0f};  // the circle's centre from the claymore (x, y): + Left, - Right

  static constexpr float kFirstPoll = 1.0f;    // seconds from arming to the first poll
  static constexpr float kPollPeriod = 0.2f;   // seconds between polls
  static constexpr float kEffectSeconds = 1.0f;
  static constexpr float kSecondEffectSeconds = 2.0f;

  // Switches `anim` off and listens for its side's battle start (at once in a battle).
  void Start() override;
  // Arms it: the lamp, and the polls; once (a second call changes nothing).
  void Battle();
  // One poll: the side's check, and on a find the blast, the effects and the removal.
  void CheckExplode();
  // Whether the Left claymore's circle holds any of the Right side.
  [[nodiscard]] bool CheckTarget_R() const;
  // Whether the Right claymore's circle holds any of the Left side.
  [[nodiscard]] bool CheckTarget_L() const;
  void Explode();
  // An instance of `effectObj` at the claymore's position, its template's own rotation, no
  // parent, removed after 1 s. An unset effect makes nothing.
  void Spawn_Topping(const TemplateRef& effectObj);
  void Spawn_EffectL();
  void Spawn_EffectR();

  // The watched circle's centre, world units.
  [[nodiscard]] platform::Vec2 Centre() const;

 private:
  bool armed_ = false;
};

}  // namespace game
