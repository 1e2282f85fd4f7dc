/*
 * Polls a circle around the bomb for the other side and, on the first find, blasts both sides,
 * shows the effect and removes its own object.
 */
#include "machines/bomb_attack.h"

#include "machines/blast.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"

namespace game {

void BombAttack::Start() { InvokeRepeating(&BombAttack::CheckExplode, kFirstPoll, kPollPeriod); }

bool BombAttack::CheckTarget_L() const { return AnyInCircle(GetTransform().Position2D(), kTriggerRadius, layerPoint); }

bool BombAttack::CheckTarget_R() const {
  return AnyInCircle(GetTransform().Position2D(), kTriggerRadius, layerPoint_R);
}

void BombAttack::CheckExplode() {
  if (!(isLeft ? CheckTarget_R() : CheckTarget_L())) return;
  Explode();
  Spawn_Topping(effect);
  // Last, because the blast and the effect read this object's position; removal is also what ends
  // the polls.
  GetRuntime().Destroy(&Owner());
}

void BombAttack::Explode() {
  const platform::Vec2 at = GetTransform().Position2D();
  Blast(at, at, fieldoImpact, layerPoint, force);
  Blast(at, at, fieldoImpact, layerPoint_R, force);
}

void BombAttack::Spawn_Topping(const TemplateRef& effectObj) {
  ShowEffect(effectObj, GetTransform().Position(), kEffectSeconds);
}

}  // namespace game
