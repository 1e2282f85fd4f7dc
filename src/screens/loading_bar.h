// The step the two loading bars (LoadingMana, LoadingHome) share: the progress grows at a
// rate drawn anew every frame, the bar shows it, and a full bar asks for its scene.
#pragma once

namespace platform {
class Image;
}

namespace game {

// The rate the progress grows by, units per second of game time, drawn every frame (both
// bounds included): a bar fills in timeLoad / 2 .. 2 x timeLoad seconds, at an uneven pace.
inline constexpr float kLoadRateMin = 0.5f;
inline constexpr float kLoadRateMax = 2.0f;

// One frame of a bar: draws `speed`; while `currentTime` < `timeLoad` adds frame time x
// speed to it (it may overshoot by one step and keeps it) and sets the fill of `bar` to
// currentTime / timeLoad (the image clamps it to 0..1). Returns whether the fill the image
// holds now reads exactly 1, i.e. whether the bar wants its scene loaded.
[[nodiscard]] bool StepLoadingBar(platform::Image* bar, float timeLoad, float& currentTime, float& speed);

}  // namespace game
