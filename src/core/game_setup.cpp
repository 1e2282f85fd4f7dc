#include "core/game_setup.h"

#include "platform/scene/runtime.h"

namespace game {

void RegisterGame(platform::Runtime& runtime) {
  // Until the screens arrive, the splash scene is a single named object.
  if (!runtime.HasScene(kFirstScene)) {
    runtime.RegisterScene(kFirstScene, [](platform::Runtime& rt) { rt.CreateObject("Splash"); });
  }
}

}  // namespace game
