// The toilets' bullets, Left and Right (core/toilet_shot.h names them): common bullets that
// burst at every contact.
#pragma once

namespace platform {
class Runtime;
}

namespace game {

void RegisterToiletShotTemplates(platform::Runtime& runtime);

}  // namespace game
