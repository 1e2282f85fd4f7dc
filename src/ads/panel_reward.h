// PanelReward: the reward unlock pop-up of the premium items. A locked premium item's button
// opens it and marks the item pressed; Watch plays a rewarded video (or shows the
// no-internet notice when offline), and a paid video unlocks every pressed item for the rest
// of the stay in the gameplay scene: marker off, then lock off, in the order LightBlue,
// LightRed, Tesla, Star, Dragon; then the pop-up closes and one analytics event is logged.
// The presses stay set, so the next paid video unlocks them again (which changes nothing).
// Close hides the pop-up and forgets the presses.
//
// The locks and presses are the gameplay scene's books (IRewardBooks, GameController);
// every step needs them and the ad service, and does nothing (logged) without them.
#pragma once

#include "core/reward_books.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"

namespace game {

class PanelReward : public platform::Component {
 public:
  platform::Ref<platform::Object> lockLigh_Red;   // padlock of the LightRed melee weapon
  platform::Ref<platform::Object> lockLigh_Blue;  // padlock of the LightBlue melee weapon
  platform::Ref<platform::Object> lockTesla;      // padlock of the Tesla ranged weapon
  platform::Ref<platform::Object> lockStar;       // padlock of the Star armor set
  platform::Ref<platform::Object> lockDragon;     // the Dragon is free: left empty
  platform::Ref<platform::Object> panelNotInternet;  // the no-internet notice

  // The watch button: offline, the notice shows and the pop-up stays; otherwise a rewarded
  // video with RewardItemVideo as its result.
  void WatchVideo();
  // The video's result: false changes nothing; true unlocks every pressed item and closes.
  void RewardItemVideo(bool success);
  // The close button: the pop-up hides and the presses are forgotten.
  void Btn_OffPopup();

  // The padlock of one reward item.
  [[nodiscard]] platform::Ref<platform::Object>& LockMarker(RewardItem item);
};

}  // namespace game
