// RangedManager: the component of a placed ranged weapon or throwable. The fighter reads its
// kind to grip and pose it; while the weapon is held, the holder writes `isStop` (it can no
// longer fire) and `direction` (its facing sign), which the weapon's gun reads at each shot.
#pragma once

#include <cstdint>

#include "core/item_markers.h"
#include "core/item_types.h"
#include "platform/scene/component.h"

namespace game {

class RangedManager : public platform::Component, public IItemRanged {
 public:
  ItemTypeRanged itemTypeRanged = ItemTypeRanged::Cross;  // the weapon kind
  bool isPicked = false;        // a fighter took it up (another fighter walking to it gives up)
  bool isStop = false;          // the holder died, broke an arm or was frozen; never cleared
  std::int32_t direction = 0;   // the holder's facing sign: +1, or -1 after turning to an enemy behind

  // The unpicked-item check, due kUnpickedLifeSeconds after start.
  void Start() override;

 private:
  void DestroyIfNotPicked();
};

}  // namespace game
