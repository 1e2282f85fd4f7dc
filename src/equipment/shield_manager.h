// ShieldManager: the component of a placed shield. The first body part (of either side)
// that collides with it gets the shield's strength once, on every part of its fighter; the
// fighter that takes it up holds the catalogue shield of `item` on its left forearm.
#pragma once

#include <cstdint>

#include "core/item_markers.h"
#include "core/item_types.h"
#include "platform/scene/component.h"

namespace game {

class ShieldManager : public platform::Component, public IItemShield {
 public:
  ItemTypeShield item = ItemTypeShield::Shield_Iron;  // the shield kind
  std::int32_t healthy = 0;                            // health the shield gives once, to every part
  std::int32_t i = 0;                                  // grant guard: 1 once the strength was given
  bool isPicked = false;                               // a fighter took it up

  // The unpicked-item check, due kUnpickedLifeSeconds after start.
  void Start() override;
  // The grant: the first body part colliding with the shield gets `healthy`.
  void OnContactEnter(const platform::Contact& contact) override;

 private:
  void DestroyIfNotPicked();
};

}  // namespace game
