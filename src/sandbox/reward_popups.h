// The gameplay scene's reward pop-ups, built on the gameplay canvas between the catalogue and
// the settings pop-up:
//  - "PanelReward": the premium items' unlock pop-up (a dimmed screen, a card with the
//    pressed items' pictures, Watch with its play mark, Close), linked as
//    GameController::panelReward, with the four premium buttons' padlocks as its markers;
//  - "PanelRewardCoin": the coins-for-video pop-up of campaign play (the amount, Watch,
//    Close), linked as PanelGameplay::panelCoinReward;
//  - "PanelNotInternet": the no-internet notice both pop-ups show, their sibling, above
//    them, hiding itself a second after each showing.
// All three start hidden.
#pragma once

namespace platform {
class Object;
class Runtime;
}  // namespace platform

namespace game {

class GameController;
class PanelGameplay;

// Builds the three under `canvas` (after the catalogue, so they draw over it) and links them.
void BuildRewardPopups(platform::Runtime& rt, platform::Object* canvas, GameController& books, PanelGameplay& panel);

}  // namespace game
