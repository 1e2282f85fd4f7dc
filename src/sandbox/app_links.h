// The few things the sandbox play reads and plays through the app core: the mode and the
// interstitial switch of the switchboard, the stored player values, and the two button
// sounds. Each link keeps the rule for an absent service: without the switchboard a
// mode-dependent step does nothing; without the sound service nothing sounds.
#pragma once

#include <cstdint>
#include <optional>

namespace game::app_links {

// The mode: true in campaign, false in sandbox; empty while no switchboard exists.
[[nodiscard]] std::optional<bool> CampaignMode();
// True while the first-play tutorial is due (stored value 0).
[[nodiscard]] bool TutorialDue();
// The stored campaign coin balance.
[[nodiscard]] std::int32_t StoredCoin();
// The stored new-items marker: 0 until the first gameplay start, then 1.
[[nodiscard]] std::int32_t StoredTextNew();
void StoreTextNew(std::int32_t value);
// Interstitials allowed (true) or held back by the capping timer (false).
void SetInterstitialsAllowed(bool allowed);
// The button click and the battle start sounds.
void PlayButtonClick();
void PlayBattleStart();

}  // namespace game::app_links
