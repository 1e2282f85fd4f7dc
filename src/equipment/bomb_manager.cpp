/*
 * Gives a placed bomb one delayed check, which reads isPicked when it fires, not when it is
 * scheduled.
 */
#include "equipment/bomb_manager.h"

#include "equipment/pickable.h"

namespace game {

void BombManager::Start() { Invoke(&BombManager::DestroyIfNotPicked, kUnpickedLifeSeconds); }

void BombManager::DestroyIfNotPicked() { DestroyUnlessPicked(*this, isPicked); }

}  // namespace game
