/*
 * Stays idle until its side's start action, or a battle already running, arms it; then it polls a
 * circle ahead of it for the other side. The first find runs the blast, the common effect and the
 * side's own effect, and removes the claymore. Poll and blast share one circle and one layer mask,
 * so its own side is not searched.
 */
#include "machines/claymore.h"

#include "machines/blast.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"
#include "sandbox/game_manager.h"

namespace game {

void Claymore::Start() {
  if (platform::ClipPlayer* clips = anim.Get()) clips->SetEnabled(false);
  GameManager* game = GameManager::Instance();
  if (!game) return;
  (isLeft ? game->m_StartAction_L : game->m_StartAction_R).Add(this, &Claymore::Battle);
  // Covers a claymore placed after the battle began, which has missed the start action.
  if (game->isBattle) Battle();
}

void Claymore::Battle() {
  // Armed once: a second start would poll twice a period and could blast twice in a frame.
  if (armed_) return;
  armed_ = true;
  if (platform::ClipPlayer* clips = anim.Get()) {
    clips->SetEnabled(true);
    if (!animClip.empty()) clips->Play(animClip);
  }
  InvokeRepeating(&Claymore::CheckExplode, kFirstPoll, kPollPeriod);
}

platform::Vec2 Claymore::Centre() const {
  const platform::Vec2 at = GetTransform().Position2D();
  const platform::Vec2 offset(far.x, far.y);
  // With far (5, 0) and radius 5 at x 10, a Left one watches x 10 to 20 and a Right one 0 to 10.
  return isLeft ? at + offset : at - offset;
}

bool Claymore::CheckTarget_R() const { return AnyInCircle(Centre(), fieldoImpact, layerPoint_R); }

bool Claymore::CheckTarget_L() const { return AnyInCircle(Centre(), fieldoImpact, layerPoint_L); }

void Claymore::CheckExplode() {
  if (!(isLeft ? CheckTarget_R() : CheckTarget_L())) return;
  Explode();
  Spawn_Topping(effect);
  if (isLeft) {
    Spawn_EffectL();
  } else {
    Spawn_EffectR();
  }
  GetRuntime().Destroy(&Owner());
}

void Claymore::Explode() {
  // The push is measured from the claymore, not from the circle's centre, so struck parts are
  // thrown away from it.
  Blast(GetTransform().Position2D(), Centre(), fieldoImpact, isLeft ? layerPoint_R : layerPoint_L, force);
}

void Claymore::Spawn_Topping(const TemplateRef& effectObj) {
  ShowEffect(effectObj, GetTransform().Position(), kEffectSeconds);
}

void Claymore::Spawn_EffectL() { ShowEffect(effectL, GetTransform().Position(), kSecondEffectSeconds); }

void Claymore::Spawn_EffectR() { ShowEffect(effectR, GetTransform().Position(), kSecondEffectSeconds); }

}  // namespace game
