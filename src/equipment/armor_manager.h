// ArmorManager: the component of a placed armor set. Its trigger gives the first body part
// that enters it (of either side) the set's strength once, on every part of that part's
// fighter; the fighter that takes the set up puts on the catalogue pieces of `item`.
#pragma once

#include <cstdint>

#include "core/item_markers.h"
#include "core/item_types.h"
#include "platform/scene/component.h"

namespace game {

class ArmorManager : public platform::Component, public IItemArmor {
 public:
  ItemTypeArmor item = ItemTypeArmor::MilitaryArmor;  // the set; chooses the pieces put on
  std::int32_t healthy = 0;                            // health the set gives once, to every part
  bool isPicked = false;                               // a fighter took it up
  std::int32_t i = 0;                                  // grant guard: 1 once the strength was given

  // The unpicked-item check, due kUnpickedLifeSeconds after start.
  void Start() override;
  // The grant: the first body part entering the trigger gets `healthy`.
  void OnTriggerEnter(const platform::Contact& contact) override;

 private:
  void DestroyIfNotPicked();
};

}  // namespace game
