/*
 * Removes the owner object, and with it every component, unless the caller's flag says it was
 * taken.
 */
#include "equipment/pickable.h"

#include "platform/scene/component.h"
#include "platform/scene/runtime.h"

namespace game {

void DestroyUnlessPicked(platform::Component& item, bool isPicked) {
  if (isPicked) return;
  item.GetRuntime().Destroy(&item.Owner());
}

}  // namespace game
