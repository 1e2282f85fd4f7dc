// RewardPreview: what the reward pop-up's video unlocks, on the pop-up's card: one picture
// per premium item, shown while that item is pressed and still locked, centred in a row.
// It follows the books every frame, since a locked button opens the pop-up before it marks
// its press.
#pragma once

#include <vector>

#include "core/reward_books.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"
#include "platform/ui/rect_transform.h"

namespace game {

class RewardPreview : public platform::Component {
 public:
  struct Slot {
    RewardItem item;
    platform::Ref<platform::Object> picture;  // the item's picture in its well
  };
  std::vector<Slot> slots;
  float slotPitch = 0.0f;  // canvas units from one shown slot's centre to the next

  void Update() override;
};

}  // namespace game
