/*
 * Start raises the flag that Update reads every frame, and OnContactEnter lowers it with nothing
 * raising it again.
 */
#include "ranged/move_hatche.h"

#include "core/damageable.h"
#include "platform/physics/contact.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"
#include "platform/time.h"

namespace game {

void MoveHatche::Start() {
  isMove = true;
  GetRuntime().Destroy(&Owner(), kLifeSeconds);
}

void MoveHatche::Update() {
  if (isMove) GetTransform().RotateZ(speed * platform::Time::DeltaTime());
}

void MoveHatche::OnContactEnter(const platform::Contact& contact) {
  if (!contact.object) return;
  const platform::Object& struck = *contact.object;
  // A struck object on the opposing layer that has no IDamageable leaves the spin running.
  if (OnOpposingFighterLayer(struck, isLeft, layers) && struck.Get<IDamageable>()) isMove = false;
}

}  // namespace game
