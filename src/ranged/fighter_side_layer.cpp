/*
 * Looks the opposing layer up by name at each call, so a negative index must be rejected before
 * comparing.
 */
#include "ranged/fighter_side_layer.h"

#include "platform/scene/object.h"
#include "platform/scene/runtime.h"

namespace game {

bool OnOpposingFighterLayer(const platform::Object& struck, bool isLeft, const FighterLayerNames& names) {
  const int opposing = struck.GetRuntime().LayerIndex(isLeft ? names.right : names.left);
  return opposing >= 0 && struck.Layer() == opposing;
}

}  // namespace game
