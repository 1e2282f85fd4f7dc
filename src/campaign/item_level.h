// ItemLevel: one button of the campaign level list on the home screen. Each time the list
// shows, the button takes its lock from the stored unlocked level (open while its level is
// at most GameData::LevelUnlock), and the level 1 button selects itself. A press puts the
// home screen's marker over the button and stores its level as the one Play starts.
#pragma once

#include <cstdint>

#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"

namespace platform {
class Button;
}

namespace game {

class ItemLevel : public platform::Component {
 public:
  std::int32_t Index = 0;                      // this button's level, 0 for level 1
  platform::Ref<platform::Object> lockObj;     // the lock overlay, shown while the level is locked
  platform::Ref<platform::Button> btnPress;    // the button itself, pressable only while open

  // The list shows: the lock, then level 1 selects itself.
  void OnEnable() override;
  // The press handler: a click, the marker over `target` (a new one; the old ones go), and
  // GameData::LevelCurrent = Index. Without the home screen the level is still stored.
  void SelectItem(platform::Object* target);

 private:
  void CheckLock();
};

}  // namespace game
