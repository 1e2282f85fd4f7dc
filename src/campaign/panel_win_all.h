// PanelWinAll: the component of both win banners of the gameplay scene. The first showing
// in a scene ends the first-play tutorial. In sandbox play a banner hides itself Time
// seconds after each showing; in the campaign it stays until Next Level or Reset, and the
// green one shows its campaign text with the Next Level button, which advances the stored
// current level (not past the last), raises the unlocked level once the current one has
// reached it, and has the gameplay panel bring the next level.
#pragma once

#include <cstdint>

#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"

namespace game {

class PanelGameplay;
struct WinBannerParts;

class PanelWinAll : public platform::Component {
 public:
  // How long a sandbox banner stays, seconds: long enough to read it, short enough that
  // the next round's placing is not held up.
  static constexpr std::int32_t kSandboxSeconds = 3;

  std::int32_t Time = kSandboxSeconds;        // seconds a sandbox showing lasts
  bool isGreen = false;                       // the Left side's banner
  platform::Ref<platform::Object> txtSan;     // the text shown in sandbox play
  platform::Ref<platform::Object> txtCam;     // the text shown in the campaign
  platform::Ref<PanelGameplay> gamePlay;      // the panel that loads the next level

  // The first showing in the scene: the tutorial is done.
  void Start() override;
  // Each showing: in sandbox play OffPanel in Time seconds; the green banner's texts by mode.
  void OnEnable() override;
  // A banner hidden before its time (Reset) forgets its pending OffPanel, so its next
  // showing lasts the full Time.
  void OnDisable() override;
  // Hides the banner.
  void OffPanel();
  // The Next Level button.
  void Btn_NextLevel();
};

// Puts a PanelWinAll on a win banner the gameplay scene built, set from its parts, and binds
// its Next Level button (the gameplay scene's banner hook).
void AttachPanelWinAll(const WinBannerParts& parts);

}  // namespace game
