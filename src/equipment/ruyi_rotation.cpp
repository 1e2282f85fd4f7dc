#include "equipment/ruyi_rotation.h"

#include "platform/time.h"
#include "sandbox/game_manager.h"

namespace game {

void RuyiRotation::Start() {
  GameManager* game = GameManager::Instance();
  if (!game) return;
  // The broadcasts skip the handler once this part is gone; nothing to unsubscribe.
  game->m_StartAction_L.Add(this, &RuyiRotation::Battle);
  game->m_StartAction_R.Add(this, &RuyiRotation::Battle);
  if (game->isBattle) isRot = true;
}

void RuyiRotation::Update() {
  if (!isRot) return;
  Owner().GetTransform().RotateZ(speed * platform::Time::DeltaTime());
}

void RuyiRotation::Battle() { isRot = true; }

}  // namespace game
