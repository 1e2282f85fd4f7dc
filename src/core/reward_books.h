// IRewardBooks: the gameplay scene's reward state as the reward pop-ups reach it from below:
// the lock and press flags of the premium items, the forgetting of the presses, the count of
// coin videos watched in this scene and the coin label. GameController implements it; the
// pop-ups find the scene's one with Find and do nothing when there is none (outside the
// gameplay scene, or once it was left).
#pragma once

#include <cstdint>

#include "platform/scene/runtime.h"

namespace game {

// The items a rewarded video unlocks, in the order the reward pop-up visits them.
enum class RewardItem { LightBlue, LightRed, Tesla, Star, Dragon };
inline constexpr RewardItem kRewardItems[] = {RewardItem::LightBlue, RewardItem::LightRed, RewardItem::Tesla,
                                              RewardItem::Star, RewardItem::Dragon};

class IRewardBooks {
 public:
  virtual ~IRewardBooks() = default;
  // The item's lock flag (true while locked) and its press flag (its button was pressed while
  // locked), for reading and writing.
  [[nodiscard]] virtual bool& RewardLock(RewardItem item) = 0;
  [[nodiscard]] virtual bool& RewardPress(RewardItem item) = 0;
  // The reward pop-up was closed without a video: the four presses are forgotten.
  virtual void ResetPress_ItemVideo() = 0;
  // Coin videos rewarded in this scene, 0 to 2.
  [[nodiscard]] virtual std::int32_t& NumWatched() = 0;
  // The coin label shows the stored coin balance.
  virtual void UpdateCoin() = 0;

  // The live books of the current scene, or nullptr outside the gameplay scene.
  [[nodiscard]] static IRewardBooks* Find(const platform::Runtime& runtime) {
    return runtime.FindFirst<IRewardBooks>();
  }
};

}  // namespace game
