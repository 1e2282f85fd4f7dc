/*
 * Schedules one delayed check at start that destroys the item unless isPicked is set by then.
 */
#include "equipment/ranged_manager.h"

#include "equipment/pickable.h"

namespace game {

void RangedManager::Start() { Invoke(&RangedManager::DestroyIfNotPicked, kUnpickedLifeSeconds); }

void RangedManager::DestroyIfNotPicked() { DestroyUnlessPicked(*this, isPicked); }

}  // namespace game
