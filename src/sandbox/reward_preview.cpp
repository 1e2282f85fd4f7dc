/*
 * Each frame first switches the live pictures on or off from the books' press and lock state, then
 * lays out the visible ones in slot order.
 */
#include "sandbox/reward_preview.h"

namespace game {

void RewardPreview::Update() {
  IRewardBooks* books = IRewardBooks::Find(GetRuntime());
  std::vector<platform::Object*> shown;
  for (const Slot& slot : slots) {
    platform::Object* picture = slot.picture.Get();
    if (!picture) continue;
    const bool unlocks = books && books->RewardPress(slot.item) && books->RewardLock(slot.item);
    if (picture->ActiveSelf() != unlocks) picture->SetActive(unlocks);
    if (unlocks) shown.push_back(picture);
  }
  // Three shown at a pitch of 170 sit at -170, 0 and 170; an empty row counts as 0 because the
  // unsigned size minus one would wrap.
  const float first = -0.5f * slotPitch * static_cast<float>(shown.empty() ? 0 : shown.size() - 1);
  for (std::size_t i = 0; i < shown.size(); ++i) {
    if (auto* rect = shown[i]->Get<platform::RectTransform>()) {
      rect->anchoredPosition.x = first + slotPitch * static_cast<float>(i);
    }
  }
}

}  // namespace game
