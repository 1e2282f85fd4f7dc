// The app core's switchboard, stored values and sound service are not part of this build
// yet, so every link acts as its service being absent: no mode (mode steps do nothing),
// nothing stored (values read 0), no sound. The app core work points these at RootManager,
// GameData and AudioManager.
#include "sandbox/app_links.h"

namespace game::app_links {

std::optional<bool> CampaignMode() { return std::nullopt; }
bool TutorialDue() { return true; }
std::int32_t StoredCoin() { return 0; }
std::int32_t StoredTextNew() { return 0; }
void StoreTextNew(std::int32_t value) { (void)value; }
void SetInterstitialsAllowed(bool allowed) { (void)allowed; }
void PlayButtonClick() {}
void PlayBattleStart() {}

}  // namespace game::app_links
