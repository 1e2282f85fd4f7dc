// A campaign level played the way a player plays it, headless: the gameplay scene in
// campaign mode at the level, reached in order (the levels before it won), its line-up
// standing on the Right; a Left placement made through the catalogue's tabs, item buttons
// and taps on the Left half, paid from the level's coins; Battle; frames until a win banner.
//
// Where the taps land: the fighters from the middle outward, 3 world units from it to at
// most 21 (16.5 when a machine or creature is bought, which stands behind them), inside the
// arena's start framing. Each fighter buy starts a squad, and the items listed after it
// (melee, ranged, armor, shield, head, bomb) drop onto its fighters, the n-th piece of a kind
// onto the n-th fighter, so each takes up its own.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "campaign/templates.h"
#include "platform/math.h"
#include "support/play_driver.h"

namespace testing_support {

struct CampaignOutcome {
  bool greenShown = false;  // the Left won
  bool redShown = false;    // the Right won
  float battleSeconds = 0;  // from Battle to the banner (or the limit)
};

class CampaignPlay {
 public:
  // Loads the gameplay scene at campaign level `levelIndex` (0 is level 1) with `seed`.
  CampaignPlay(platform::Runtime& runtime, int levelIndex, std::uint64_t seed);

  PlayDriver& Driver() { return *play_; }
  // Runs frames covering `seconds`.
  void Wait(float seconds);
  // Places `buys` on the Left, in order, each through its tab, its button and one tap per
  // piece. False (and the rest left out) when a tab or button cannot be pressed.
  bool PlaceLeft(std::span<const game::LevelBuy> buys);
  // Where the `index`-th fighter of a placement of `fighters` taps (`behind`: the placement
  // also buys a machine or creature).
  [[nodiscard]] static platform::Vec2 FighterSpot(int index, int fighters, bool behind);
  // Presses Battle, then plays until a win banner shows or `limitSeconds` have passed.
  CampaignOutcome Battle(float limitSeconds);

 private:
  void Tap(platform::Vec2 world);

  std::unique_ptr<PlayDriver> play_;
};

// The catalogue tab that opens the page of `item`'s button ("TabMelee").
[[nodiscard]] const char* TabOf(game::ItemId item);

}  // namespace testing_support
