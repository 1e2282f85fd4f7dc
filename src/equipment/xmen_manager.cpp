/*
 * Schedules one check at start that destroys the head unless isPicked is set by then.
 */
#include "equipment/xmen_manager.h"

#include "equipment/pickable.h"

namespace game {

void XMenManager::Start() { Invoke(&XMenManager::DestroyIfNotPicked, kUnpickedLifeSeconds); }

void XMenManager::DestroyIfNotPicked() { DestroyUnlessPicked(*this, isPicked); }

}  // namespace game
