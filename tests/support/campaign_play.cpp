/*
 * Turns a shopping list of level buys into clicks and taps on a running gameplay scene, then runs
 * the battle to a banner. The input goes through the one PlayDriver made in the constructor, so it
 * also lands in that driver's recording. Placement comes first and the battle after it, on the
 * same scene. Tap positions are computed from counts alone; nothing asks the scene where a fighter
 * ended up.
 */
#include "support/campaign_play.h"

#include <algorithm>
#include <array>
#include <string>

#include "sandbox/catalogue_pages.h"
#include "sandbox/game_controller.h"
#include "sandbox/item_table.h"

namespace testing_support {
namespace {

// The catalogue's tabs by panel page.
constexpr std::array<const char*, 6> kTabs = {"TabFighters", "TabMelee",    "TabRanged",
                                              "TabEquipment", "TabMachines", "TabCreatures"};

constexpr float kFront = 3.0f;         // the first fighter from the middle
constexpr float kFarthest = 21.0f;     // the last one, at most
constexpr float kFarthestBefore = 16.5f;  // ... when something stands behind the fighters
constexpr float kMaxSpacing = 3.0f;
constexpr float kTapHeight = 0.5f;     // fighters and items drop onto the floor from here
constexpr float kBehindX = 20.5f;      // the first machine or creature behind them
constexpr float kBehindSpacing = 4.0f;
constexpr float kBehindHeight = 2.5f;

// Both passes of PlaceLeft ask this, so the room kept free by the fighters and the choice of tap
// row agree.
bool StandsBehind(game::Placement placement) {
  return placement == game::Placement::Machine || placement == game::Placement::Mount ||
         placement == game::Placement::Pet;
}

}  // namespace

const char* TabOf(game::ItemId item) { return kTabs[game::PanelPageOf(game::RowOf(item).page)]; }

CampaignPlay::CampaignPlay(platform::Runtime& runtime, int levelIndex, std::uint64_t seed) {
  Recording start;
  start.seed = seed;
  start.tutorial = 1;
  start.campaignLevel = levelIndex;
  play_ = std::make_unique<PlayDriver>(runtime, start);
}

// Rounds to the nearest frame, since the cast alone would cut off: 0.5 seconds gives 30 frames.
void CampaignPlay::Wait(float seconds) { play_->Step(static_cast<int>(seconds / PlayDriver::kFrame + 0.5f)); }

platform::Vec2 CampaignPlay::FighterSpot(int index, int fighters, bool behind) {
  const float farthest = behind ? kFarthestBefore : kFarthest;
  // Three units apart until the row would pass its far end, then squeezed to fit. Ten fighters get
  // 18 / 9 = 2 units and end at x -21; with something behind them, 13.5 / 9 = 1.5 and end at
  // -16.5. A lone fighter skips the division by zero.
  const float spacing =
      fighters > 1 ? std::min(kMaxSpacing, (farthest - kFront) / static_cast<float>(fighters - 1)) : 0.0f;
  return {-(kFront + spacing * static_cast<float>(index)), kTapHeight};
}

void CampaignPlay::Tap(platform::Vec2 world) {
  play_->Press(world);
  play_->Step(2);
  play_->Release(world);
  play_->Step(2);
}

bool CampaignPlay::PlaceLeft(std::span<const game::LevelBuy> buys) {
  // The spacing depends on the whole line-up, so the totals must be known before the first tap.
  int fighters = 0;
  bool behind = false;
  for (const game::LevelBuy& buy : buys) {
    const game::Placement placement = game::RowOf(buy.item).placement;
    if (placement == game::Placement::Fighter) fighters += buy.count;
    behind = behind || StandsBehind(placement);
  }
  // Each fighter buy starts a squad; the items listed after it go onto its fighters, the
  // n-th piece of a kind onto its n-th fighter.
  int placedFighters = 0;
  int squadFirst = 0, squadSize = 0;
  std::array<int, 16> nextOfPlacement{};
  int behindPlaced = 0;
  for (const game::LevelBuy& buy : buys) {
    // The tab goes first because Click refuses a button that is not active. Pieces tapped before a
    // failure stay placed.
    if (!play_->Click(TabOf(buy.item)) || !play_->Click(std::string(game::RowOf(buy.item).handler))) return false;
    const game::Placement placement = game::RowOf(buy.item).placement;
    if (placement == game::Placement::Fighter) {
      squadFirst = placedFighters;
      squadSize = buy.count;
      nextOfPlacement.fill(0);
    }
    for (int n = 0; n < buy.count; ++n) {
      if (placement == game::Placement::Fighter) {
        Tap(FighterSpot(placedFighters++, fighters, behind));
      } else if (StandsBehind(placement)) {
        Tap({-(kBehindX + kBehindSpacing * static_cast<float>(behindPlaced++)), kBehindHeight});
      } else {
        int& next = nextOfPlacement[static_cast<std::size_t>(placement)];
        // The remainder binds before the sum: with squadFirst 3 and squadSize 2, three swords go
        // to fighters 3, 4 and 3. The max keeps the divisor above zero when no fighter has been
        // bought yet.
        Tap(FighterSpot(squadFirst + next++ % std::max(squadSize, 1), fighters, behind));
      }
    }
  }
  return true;
}

CampaignOutcome CampaignPlay::Battle(float limitSeconds) {
  game::GameController* books = game::GameController::Instance();
  CampaignOutcome outcome;
  if (!books || !play_->Click("BtnBattle")) return outcome;
  const int limit = static_cast<int>(limitSeconds / PlayDriver::kFrame);
  for (int frame = 0; frame < limit; ++frame) {
    // Read before stepping, so a banner already up ends the battle at 0 seconds.
    outcome.greenShown = books->panelGreenWin->ActiveSelf();
    outcome.redShown = books->panelRedWin->ActiveSelf();
    if (outcome.greenShown || outcome.redShown) break;
    play_->Step();
    outcome.battleSeconds += PlayDriver::kFrame;
  }
  return outcome;
}

}  // namespace testing_support
