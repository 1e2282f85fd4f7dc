// BGManager: the arena's background. Only the step the gameplay panel calls is here; the
// background itself comes with the screens work, and until then the step does nothing.
#pragma once

namespace game {

class BGManager {
 public:
  // The scene's background manager, or nullptr while the scene has none (always, for now).
  static BGManager* Instance() { return nullptr; }
  // The background follows the campaign level that is now current.
  void NextLevel() {}
};

}  // namespace game
