// The words of the reward pop-ups, in one place (their analytics event names are ad
// settings: AdsConfig::itemUnlockedEvent and coinVideoEvent).
#pragma once

#include <array>

namespace game::reward_texts {

// The reward unlock pop-up.
inline constexpr const char* kUnlockTitle = "Premium item";
inline constexpr const char* kUnlockBody = "Watch a short video to unlock it until you leave the arena";
inline constexpr const char* kUnlockWatch = "Watch";

// The coins-for-video pop-up: the amount label's prefix per coin video already watched (0,
// 1, 2), followed by the amount in plain digits.
inline constexpr const char* kCoinTitle = "Free coins";
inline constexpr std::array<const char*, 3> kCoinPrefix = {"First video pays ", "Second video pays ",
                                                           "Next videos pay "};
inline constexpr const char* kCoinWatch = "Watch";

// Both pop-ups.
inline constexpr const char* kClose = "Close";
inline constexpr const char* kNotInternet = "No internet connection";

}  // namespace game::reward_texts
