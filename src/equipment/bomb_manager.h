// BombManager: the component of a placed bomb. The fighter that takes it up wears the
// catalogue bomb body on its torso.
#pragma once

#include "core/item_markers.h"
#include "core/item_types.h"
#include "platform/scene/component.h"

namespace game {

class BombManager : public platform::Component, public IItemBomb {
 public:
  ItemTypeBomb item = ItemTypeBomb::Bomb;  // the bomb kind
  bool isPicked = false;                   // a fighter took it up

  // The unpicked-item check, due kUnpickedLifeSeconds after start.
  void Start() override;

 private:
  void DestroyIfNotPicked();
};

}  // namespace game
