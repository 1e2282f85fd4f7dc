// XMenManager: the component of a placed special head. The fighter that takes it up wears
// the head of `item` in place of its own.
#pragma once

#include "core/item_markers.h"
#include "core/item_types.h"
#include "platform/scene/component.h"

namespace game {

class XMenManager : public platform::Component, public IItemXMen {
 public:
  ItemTypeXMen item = ItemTypeXMen::XmenBlast;  // the head kind
  bool isPicked = false;                        // a fighter took it up

  // The unpicked-item check, due kUnpickedLifeSeconds after start.
  void Start() override;

 private:
  void DestroyIfNotPicked();
};

}  // namespace game
